/*
 * Turns the runway-state dialog's choices into the METAR runway-state code and group.
 * BuildRunwayStateCode either returns a whole-runway code or joins the leading characters of the
 * chosen deposit and extent items with the depth and friction codes. Each box must hold either
 * "//" or a lone number. IsRunwayStateCode checks a typed code against the same forms, and
 * AcceptRunwayState trims it, checks it, builds the group with RunwayStateGroup and journals it. A
 * refusal comes back as a notice in the result.
 */
#include "station/reports/runway_state.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "common/notice_text.h"
#include "platform/numtext.h"
#include "station/reports/report_text.h"

namespace ostrel {

// The first character of each item is what BuildRunwayStateCode copies into the code, so every
// item must start with its code character.
const char16_t* const kRunwayDepositItems[11] = {
    u"0  - Чистая и сухая (CLRD)",
    u"1  - Влажная",
    u"2  - Мокрая или с лужами",
    u"3  - Иней или наморозь (<1мм)",
    u"4  - Сухой снег",
    u"5  - Мокрый снег",
    u"6  - Талый снег",
    u"7  - Лед",
    u"8  - Накатанный снег",
    u"9  - Ребристая пов-ть",
    u"/  - ВПП ЗАКРЫТА",
};

const char16_t* const kRunwayExtentItems[5] = {
    u"1  - Менее 10 %",
    u"2  - От 11 до 25 %",
    u"5  - От 25 до 50 %",
    u"9  - От 51 до 100 %",
    u"/   - Не сообщаеся (уборка)",
};

namespace {

const QString kClear = QStringLiteral("CLRD//");
const QString kClosed = QStringLiteral("//99//");
const QString kSnowClosed = QStringLiteral("SNOCLO");
const QString kRunwayNoValue = QStringLiteral("//");

// The number a box holds, when it holds one and nothing else (blanks at both
// ends aside): "40", "0.28", "-5", ".5".
std::optional<double> RunwayBoxNumber(const QString& text) {
  // Static, so the pattern is compiled once: an optional sign, then digits with an optional point
  // and fraction, or a point and digits. "40." passes; "1,5", "4e2", "." and "" do not.
  static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
  const QString t = TrimBlanks(text);
  if (!number.match(t).hasMatch()) return std::nullopt;
  // The sign is dropped, so "-5" is read as 5.
  return std::fabs(zv::Val(t));
}

QString RunwayTwoDigits(int n) { return zv::FormatNumber(n, u"00"); }

bool IsCodeDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString RunwayStateOptionCode(RunwayStateOption option) {
  switch (option) {
    case RunwayStateOption::Clear:
      return kClear;
    case RunwayStateOption::ClosedUntilCleared:
      return kClosed;
    case RunwayStateOption::SnowClosed:
      return kSnowClosed;
    case RunwayStateOption::Detailed:
    case RunwayStateOption::None:
      break;
  }
  return {};
}

QString RunwayDepthCode(double millimetres) {
  // Depths above 400 mm count as 400 (limited first, so no number is too
  // large to round).
  const double limited = std::min(std::fabs(millimetres), 400.0);
  // Up to 90 the whole millimetres are the code, padded to two digits: 7.4 mm gives "07".
  const int mm = static_cast<int>(zv::RoundHalfEven(limited));
  if (mm <= 90) return RunwayTwoDigits(mm);
  // Above 90 mm the depth goes to centimetres first, then to 5-cm steps: 130 mm is 13 cm and 2.6
  // steps, so "93"; 400 mm is 40 cm and 8 steps, so "98".
  const int cm = static_cast<int>(zv::RoundHalfEven(mm / 10.0));
  return QStringLiteral("9") + QString::number(static_cast<int>(zv::RoundHalfEven(cm / 5.0)));
}

QString RunwayFrictionCode(double hundredths) {
  // Capped at 99 before rounding, so 120 gives "99".
  const double limited = std::min(std::fabs(hundredths), 99.0);
  return RunwayTwoDigits(static_cast<int>(zv::RoundHalfEven(limited)));
}

QString TidyFrictionText(const QString& text) {
  const QString t = TrimBlanks(text);
  // A lone "." would be refused by the number test, so it is emptied.
  return t == QLatin1String(".") ? QString() : t;
}

RunwayStateBuild BuildRunwayStateCode(RunwayStateOption option, int depositItem, int extentItem,
                                      const QString& depthText, const QString& frictionText) {
  RunwayStateBuild build;
  // These two options carry their fixed code and never read the lists or boxes.
  if (option == RunwayStateOption::Clear || option == RunwayStateOption::ClosedUntilCleared) {
    build.Code = RunwayStateOptionCode(option);
    return build;
  }
  // Every other case (detailed, SNOCLO or no option) builds the detailed code.
  if (depositItem < 0 || depositItem >= static_cast<int>(std::size(kRunwayDepositItems)) || extentItem < 0 ||
      extentItem >= static_cast<int>(std::size(kRunwayExtentItems))) {
    build.Notice = QString::fromUtf16(kRunwayListItemMissing);
    return build;
  }
  QString code;
  // Example: deposit item 4 and extent item 2 give "45"; depth "40" adds "40", friction "35" adds
  // "35", so the code is "454035".
  code += QString::fromUtf16(kRunwayDepositItems[depositItem]).at(0);
  code += QString::fromUtf16(kRunwayExtentItems[extentItem]).at(0);
  if (TrimBlanks(depthText) == kRunwayNoValue) {
    code += kRunwayNoValue;
  } else if (const std::optional<double> depth = RunwayBoxNumber(depthText)) {
    code += RunwayDepthCode(*depth);
  } else {
    // Depth is checked before friction, so when both boxes are bad only the depth notice comes
    // back.
    build.Notice = QString::fromUtf16(kRunwayDepthNotNumber);
    return build;
  }
  if (TrimBlanks(frictionText) == kRunwayNoValue) {
    code += kRunwayNoValue;
  } else if (const std::optional<double> friction = RunwayBoxNumber(frictionText)) {
    code += RunwayFrictionCode(*friction);
  } else {
    build.Notice = QString::fromUtf16(kRunwayFrictionNotNumber);
    return build;
  }
  build.Code = code;
  return build;
}

bool IsRunwayStateCode(const QString& code) {
  // The empty code passes, so accepting it clears the group: RunwayStateGroup gives "".
  if (code.isEmpty() || code == kClear || code == kClosed || code == kSnowClosed) return true;
  if (code.size() != 6) return false;
  const QChar deposit = code.at(0);
  const QChar extent = code.at(1);
  const QString depth = code.mid(2, 2);
  const QString friction = code.mid(4, 2);
  if (!IsCodeDigit(deposit) && deposit != u'/') return false;
  if (!QStringView(u"1259/").contains(extent)) return false;
  if (depth != kRunwayNoValue) {
    if (!IsCodeDigit(depth.at(0)) || !IsCodeDigit(depth.at(1))) return false;
    const int d = depth.toInt();
    // 91 is the only two-digit depth refused; 00-90 and 92-99 pass.
    if (d == 91) return false;
  }
  if (friction != kRunwayNoValue && (!IsCodeDigit(friction.at(0)) || !IsCodeDigit(friction.at(1)))) return false;
  return true;
}

QString RunwayStateGroup(const QString& code, const QString& courseDesignator) {
  if (code.isEmpty()) return {};
  // SNOCLO gets no designator; any other code, e.g. "454035" with designator "24", gives
  // "R24/454035".
  if (code == kSnowClosed) return QStringLiteral("R/") + kSnowClosed;
  return QLatin1Char('R') + courseDesignator + QLatin1Char('/') + code;
}

RunwayStateAccept AcceptRunwayState(const QString& typedCode, const QString& courseDesignator) {
  RunwayStateAccept accept;
  // The trimmed code is what gets checked, stored, shown and journalled.
  const QString code = TrimBlanks(typedCode);
  if (!IsRunwayStateCode(code)) {
    accept.Notice = QString::fromUtf16(kRunwayCodeRefused) + code + zv::LineBreak + QString::fromUtf16(kRunwayCodeForms);
    return accept;
  }
  accept.Accepted = true;
  accept.RunwayStateCode = code;
  accept.Caption = RunwayStateGroup(code, courseDesignator);
  accept.Messages.Journal(QString::fromUtf16(kRunwayCodeJournal) + accept.Caption);
  return accept;
}

}  // namespace ostrel
