// The observer's cloud and weather entries on any text typed into their
// boxes: no crash or hang; a weather entry taken fits its 18-character field
// and is a group the keys can make (taken again unchanged), and one refused
// says why and changes nothing; a cloud entry taken has codes the lists give
// and heights the records hold, and one refused carries no journal line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "station/model/cloud_entry_form.h"
#include "station/reports/cloud_entry.h"
#include "station/reports/weather_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  for (WeatherEntryMode mode : {WeatherEntryMode::Present, WeatherEntryMode::Recent}) {
    const WeatherEntryAccept w = AcceptWeatherEntry(mode, text, {});
    if (w.Accepted == !w.Notice.isEmpty()) std::abort();
    if (!w.Accepted) {
      if (!w.Messages.Items.empty()) std::abort();
      continue;
    }
    const QString taken = mode == WeatherEntryMode::Present ? w.WeatherCode.trimmed() : w.Label.Caption;
    if (taken.size() > 18 || (mode == WeatherEntryMode::Present && w.WeatherCode.size() != 18)) std::abort();
    if (!IsWeatherGroup(taken, mode)) std::abort();
    if (!AcceptWeatherEntry(mode, taken, {}).Accepted) std::abort();
  }

  // The text split at its characters "|" over the boxes of the three
  // layers: code, height, code, height, code, height.
  const QStringList parts = text.split(u'|');
  CloudEntryForm form;
  for (int i = 0; i < 6 && i < parts.size(); ++i) {
    CloudLayerForm& l = form.Layer(i / 2 + 1);
    (i % 2 == 0 ? l.Code : l.Height) = parts[i];
  }
  form.ManualHeight = size > 0 && (data[0] & 1) != 0;
  const CloudEntryAccept c = AcceptCloudEntry(form, {});
  if (c.Accepted == !c.Notice.isEmpty()) std::abort();
  if (!c.Accepted) {
    if (!c.Messages.Items.empty()) std::abort();
    return 0;
  }
  if (!IsCloudCode(c.CloudAmount1, 1)) std::abort();
  for (std::size_t i = 0; i < 2; ++i) {
    if (!IsCloudCode(c.CloudAmountUpper[i], static_cast<int>(i) + 2)) std::abort();
    const float h = c.CloudHeightUpper[i];
    if (!c.CloudAmountUpper[i].isEmpty() && !(h >= 50 && h <= 32767)) std::abort();
  }
  if (c.ManualHeight && !(*c.ManualHeight <= 30000)) std::abort();
  // The layers taken run from the lowest up.
  float below = c.ManualHeight.value_or(0.0F);
  for (std::size_t i = 0; i < 2; ++i) {
    if (c.CloudAmountUpper[i].isEmpty()) continue;
    if (c.CloudHeightUpper[i] < below) std::abort();
    below = c.CloudHeightUpper[i];
  }
  return 0;
}
