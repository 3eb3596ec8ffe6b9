#pragma once
// The numbers the main window's captions show, read back from the caption
// texts: the reference the typed numbers (ShownNumbers) are checked against,
// so that a writer that forgets the number beside its caption is caught, and
// the way a test states a number as the window shows it ("5.2 м/с", "270°",
// "VRB", "").
#include <QString>
#include <QStringView>

#include <gtest/gtest.h>

#include <string>

#include "platform/numtext.h"
#include "station/model/main_window_labels.h"

namespace testing_support {

// The number at the start of `caption` (blanks skipped, the unit behind it
// ignored: "5.3 м/с" is 5.3, "270°" 270); none when no digit stands in it
// ("", "   ", "VRB", " - нет").
inline ostrel::ShownNumber ShownOf(QStringView caption) {
  for (const QChar c : caption) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return zv::Val(caption);
  }
  return std::nullopt;
}

inline ostrel::ShownNumber ShownOf(const char* utf8) { return ShownOf(QString::fromUtf8(utf8)); }

// L_RVRS: the RVR after a leading "M" ("M200" is 200); none for any other
// form.
inline ostrel::ShownNumber RvrBelowOf(QStringView caption) {
  const QString c = caption.toString().trimmed();
  if (!c.startsWith(QLatin1Char('M'), Qt::CaseInsensitive)) return std::nullopt;
  return zv::Val(QStringView(c).mid(1));
}

// L_DRVR: "ув.120" is 120, "ум.120" is -120, " - нет" and " " none.
inline ostrel::ShownNumber RvrChangeOf(QStringView caption) {
  const ostrel::ShownNumber size = ShownOf(caption.mid(3));
  if (!size) return std::nullopt;
  return caption.startsWith(QStringLiteral("ув"), Qt::CaseInsensitive) ? *size : -*size;
}

// L_RVR(point): "550", "BLW 200", ">2200", "M150", "////M" and "////" as
// the form and metres they show; "" none.
inline ostrel::ShownRvr PointRvrOf(QStringView caption) {
  using Form = ostrel::ShownRvr::Form;
  const QString c = caption.toString().trimmed();
  const auto metres = [](QStringView t) { return static_cast<int>(zv::Val(t)); };
  if (c.isEmpty()) return {};
  if (c == QStringLiteral("////M") || c == QStringLiteral("////")) return {Form::NotKnown, 0};
  if (c.startsWith(QStringLiteral("BLW "))) return {Form::Below, metres(QStringView(c).mid(4))};
  if (c.startsWith(QLatin1Char('>'))) return {Form::Above, metres(QStringView(c).mid(1))};
  if (c.startsWith(QLatin1Char('M'))) return {Form::BelowLimit, metres(QStringView(c).mid(1))};
  return {Form::Metres, metres(c)};
}

// L_HNDL(1), (2): " 1200  BKN" is 1200 and "BKN": the leading number, then
// the code after it without its blanks.
inline ostrel::ShownCloudLayer CloudLayerOf(QStringView caption) {
  ostrel::ShownCloudLayer layer;
  layer.Height = zv::Val(caption);
  qsizetype i = 0;
  const qsizetype n = caption.size();
  while (i < n && caption[i] == QLatin1Char(' ')) ++i;
  if (i < n && (caption[i] == QLatin1Char('-') || caption[i] == QLatin1Char('+'))) ++i;
  while (i < n && (caption[i].isDigit() || caption[i] == QLatin1Char('.') || caption[i] == QLatin1Char(' '))) ++i;
  layer.Code = caption.mid(i).toString().trimmed();
  return layer;
}

// Every number of ShownNumbers, read from the captions of `l`.
inline ostrel::ShownNumbers ShownNumbersOfCaptions(const ostrel::MainWindowLabels& l) {
  ostrel::ShownNumbers s;
  for (int end = 1; end <= 2; ++end) {
    const auto e = static_cast<std::size_t>(end - 1);
    s.MeanSpeed[e] = ShownOf(l.L_Vsr2m(end).Caption);
    s.MeanDirection[e] = ShownOf(l.L_Fsr2m(end).Caption);
    s.Qfe[e] = ShownOf(l.L_QFE(end).Caption);
    s.UpperCloud[e] = CloudLayerOf(l.L_HNDL(end).Caption);
  }
  for (int point = 0; point <= 2; ++point) s.PointRvr[static_cast<std::size_t>(point)] = PointRvrOf(l.L_RVR(point).Caption);
  s.Direction10m = ShownOf(l.L_Fsr10m.Caption);
  s.Speed10m = ShownOf(l.L_Vsr10m.Caption);
  s.Gust10m = ShownOf(l.L_VMax10m.Caption);
  s.RvrBelow10m = RvrBelowOf(l.L_RVRS.Caption);
  s.RvrChange10m = RvrChangeOf(l.L_DRVR.Caption);
  s.Temperature = ShownOf(l.L_ITV(0).Caption);
  s.DewPoint = ShownOf(l.L_TROSY.Caption);
  s.Qnh = ShownOf(l.L_QNH.Caption);
  return s;
}

// Every number the reports read of `l` stands beside its caption: each
// field of l.Shown is what its caption shows. The message names the fields
// that differ, with the caption.
inline testing::AssertionResult ShownMatchesCaptions(const ostrel::MainWindowLabels& l) {
  const ostrel::ShownNumbers want = ShownNumbersOfCaptions(l);
  const ostrel::ShownNumbers& have = l.Shown;
  std::string faults;
  const auto text = [](const ostrel::ShownNumber& n) { return n ? std::to_string(*n) : std::string("none"); };
  const auto check = [&](const char* name, const ostrel::ShownNumber& h, const ostrel::ShownNumber& w,
                         const QString& caption) {
    if (h != w) faults += std::string(name) + " is " + text(h) + ", its caption \"" + caption.toStdString() + "\" shows " + text(w) + "; ";
  };
  for (int end = 1; end <= 2; ++end) {
    const auto e = static_cast<std::size_t>(end - 1);
    check(end == 1 ? "MeanSpeed[0]" : "MeanSpeed[1]", have.MeanSpeed[e], want.MeanSpeed[e], l.L_Vsr2m(end).Caption);
    check(end == 1 ? "MeanDirection[0]" : "MeanDirection[1]", have.MeanDirection[e], want.MeanDirection[e],
          l.L_Fsr2m(end).Caption);
    check(end == 1 ? "Qfe[0]" : "Qfe[1]", have.Qfe[e], want.Qfe[e], l.L_QFE(end).Caption);
    if (have.UpperCloud[e] != want.UpperCloud[e]) {
      faults += std::string("UpperCloud[") + std::to_string(e) + "] is " + std::to_string(have.UpperCloud[e].Height) +
                " " + have.UpperCloud[e].Code.toStdString() + ", its caption \"" +
                l.L_HNDL(end).Caption.toStdString() + "\" shows another; ";
    }
  }
  for (int point = 0; point <= 2; ++point) {
    const auto p = static_cast<std::size_t>(point);
    if (have.PointRvr[p] != want.PointRvr[p]) {
      faults += std::string("PointRvr[") + std::to_string(point) + "] is form " +
                std::to_string(static_cast<int>(have.PointRvr[p].Is)) + " " + std::to_string(have.PointRvr[p].Metres) +
                ", its caption \"" + l.L_RVR(point).Caption.toStdString() + "\" shows another; ";
    }
  }
  check("Direction10m", have.Direction10m, want.Direction10m, l.L_Fsr10m.Caption);
  check("Speed10m", have.Speed10m, want.Speed10m, l.L_Vsr10m.Caption);
  check("Gust10m", have.Gust10m, want.Gust10m, l.L_VMax10m.Caption);
  check("RvrBelow10m", have.RvrBelow10m, want.RvrBelow10m, l.L_RVRS.Caption);
  check("RvrChange10m", have.RvrChange10m, want.RvrChange10m, l.L_DRVR.Caption);
  check("Temperature", have.Temperature, want.Temperature, l.L_ITV(0).Caption);
  check("DewPoint", have.DewPoint, want.DewPoint, l.L_TROSY.Caption);
  check("Qnh", have.Qnh, want.Qnh, l.L_QNH.Caption);
  if (faults.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << faults;
}

}  // namespace testing_support
