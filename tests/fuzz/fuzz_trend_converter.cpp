// The TREND converter on any text the observer (or a forecaster's reply) may
// bring: no crash or hang, and the result keeps its shape: empty only for an
// empty TREND, else "TREND" and the groups, without blanks at its ends; a
// message only names a group, and an empty TREND has none. The keypad's
// editing rule on the same text never leaves the caret outside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "common/keypad_editing.h"
#include "common/trend_converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const zv::TrendConverter converter(zv::ObserverTrendVocabulary());
  const QString trend = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const zv::TrendConversion c = converter.ConvertTrendToMetReport(trend);
  if (trend.isEmpty() != c.Text.isEmpty()) std::abort();
  if (!c.Text.isEmpty() && (!c.Text.startsWith(QStringLiteral("TREND")) || c.Text.endsWith(u' '))) std::abort();
  if (trend.isEmpty() && !c.Error.isEmpty()) std::abort();
  if (!c.Error.isEmpty() && !c.Error.contains(u'"')) std::abort();
  // A TREND without a faulty group converts the same typed in lower case.
  if (c.Error.isEmpty() && converter.ConvertTrendToMetReport(trend.toLower()) != c) {
    if (trend.toLower().toUpper() == trend.toUpper()) std::abort();
  }

  if (size >= 2) {
    zv::KeypadText box{trend, static_cast<int>(data[0]) - 8, static_cast<int>(data[1]) - 8};
    zv::InsertAtCaret(box, QStringLiteral("NOSIG"));
    if (box.SelStart < 0 || box.SelStart > box.Text.size() || box.SelLength != 0) std::abort();
    zv::KeypadBackspace(box);
    if (box.SelStart < 0 || box.SelStart > box.Text.size() || box.SelLength != 0) std::abort();
  }
  return 0;
}
