#include "common/link/link_trust.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/link/forecaster_reply.h"
#include "common/link/journal_quote.h"
#include "common/link/observer_data_frame.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace zv {
namespace {

using F = ObserverDataField;

// The forms of the fields, as the observer's workstation writes them: the
// captions of its main window (each form of a caption has its one writer
// there) and the numbers it formats for the link.
//   a number:            figures, with a decimal part and a sign where the
//                        value can have them
//   °                    the degree sign (cp1251 0xB0)
//   м/с, м/c             the 2-minute mean speed ends in a Cyrillic es, the
//                        meters' other speeds in a Latin c; the observer's
//                        manual wind writes the mean in a Latin c and the
//                        crosswind in a Cyrillic es
const QString kNumber = QStringLiteral(R"((?:\d+(?:\.\d+)?|\.\d+))");
const QString kSigned = QStringLiteral("-?") + kNumber;
const QString kDirection = QStringLiteral("(?:-?\\d{3,}\u00B0?)?");  // "150°"; "150" for VRB; "-1000"
const QString kSectorEdge = QStringLiteral("(?:-?\\d{3,}\u00B0)?");
const QString kMeanSpeed = QStringLiteral("(?:-?\\d+\\.\\d \u043C/[\u0441c])?");
const QString kSpeed = QStringLiteral("(?:-?\\d+\\.\\d \u043C/c)?");
const QString kCrosswind = QStringLiteral(
    "(?:-?\\d+\\.\\d \u043C/[\u0441c] (?:\u0421\u043B\u0435\u0432\u0430|\u0421\u043F\u0440\u0430\u0432\u0430))?");
const QString kCloudBase = QStringLiteral("(?:-?\\d+|[<>]") + kNumber + QStringLiteral(")?");
const QString kCloudAmount = QStringLiteral("(?:FEW|SCT|BKN|OVC)(?:CB|TCU)?");
const QString kFirstCloudGroup = QStringLiteral(" *(?:SKC|NSC|NSD|VV|") + kCloudAmount + QStringLiteral(")? *");
const QString kUpperCloudGroup = QStringLiteral("(?: +-?") + kNumber + QStringLiteral(" +") + kCloudAmount +
                                 QStringLiteral(")?");
const QString kMor = QStringLiteral("(?:") + kSigned + QStringLiteral("|[M>]") + kNumber + QStringLiteral("|////M?)?");
const QString kRvr = QStringLiteral("(?:") + kSigned + QStringLiteral("|[M>]") + kNumber +
                     QStringLiteral("|////M?|BLW (?:200|50))?");
const QString kWeatherGroup = QStringLiteral("(?:[+-]|VC)?[A-Z]{2,}");
const QString kWeather = QStringLiteral(" *(?:") + kWeatherGroup + QStringLiteral("(?: +") + kWeatherGroup +
                         QStringLiteral(")*)? *");
const QString kRunwayState = QStringLiteral("(?:R(?:\\d{2}[LCR]?)?/[0-9A-Z/]{6})?");
const QString kTenths = QStringLiteral("(?:-?\\d+\\.\\d)?");
const QString kWhole = QStringLiteral("(?:-?\\d+)?");
const QString kHpa = QStringLiteral("-?\\d{3,}\\.\\d");
const QString kMm = QStringLiteral("-?\\d+\\.\\d");

// The present-weather caption is the code padded or cut to 18 characters.
constexpr qsizetype kWeatherWidth = 18;
// mm Hg per hPa, and how far the millimetres may stand from the hPa shown:
// QNH's come from the unrounded hPa (half a tenth of hPa and half a tenth
// of the rounding), QFE's from the hPa shown.
constexpr double kMmPerHpa = 0.75006;
constexpr double kMmTolerance = 0.1 + 1e-9;

const std::array<QRegularExpression, kObserverDataFieldCount>& FieldForms() {
  static const std::array<QRegularExpression, kObserverDataFieldCount> forms = [] {
    const QString wind[7] = {kDirection, kMeanSpeed, kSpeed, kSectorEdge, kSectorEdge, kCrosswind, kSpeed};
    std::vector<QString> p;
    p.push_back(QStringLiteral(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)"));
    p.push_back(QStringLiteral(R"(\d{3})"));
    for (int end = 0; end < 2; ++end) p.insert(p.end(), std::begin(wind), std::end(wind));
    p.insert(p.end(), {kCloudBase, kCloudBase, kFirstCloudGroup, kUpperCloudGroup, kUpperCloudGroup, kMor, kMor, kMor,
                       kRvr, kRvr, kRvr, kWeather, kRunwayState, kTenths, kWhole, kTenths, kHpa, kMm, kHpa, kMm,
                       kHpa, kMm});
    std::array<QRegularExpression, kObserverDataFieldCount> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = QRegularExpression(QRegularExpression::anchoredPattern(p.at(i)));
      out[i].optimize();
    }
    return out;
  }();
  return forms;
}

// A byte a text box of the observer's workstation can put into a text: a
// character of code page 1251 (0x98 is none), no control character but
// TAB, CR and LF, and not "{" or "}" (the writer puts "(" and ")").
bool IsTextByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b == '\t' || b == '\r' || b == '\n') return true;
  return b >= 0x20 && b != 0x7F && b != 0x98 && b != '{' && b != '}';
}

// A byte of a TREND text: what a text box holds (as above, the TREND boxes
// take line breaks), no "[" or "]".
bool IsTrendByte(char c) { return IsTextByte(c) && c != '[' && c != ']'; }

bool IsTag(QByteArrayView tag) {
  if (tag.isEmpty() || tag.size() > 8 || tag[0] < 'A' || tag[0] > 'Z') return false;
  for (const char c : tag) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// The field's text is quoted readable and short: it may hold any byte and
// run to the frame's length.
QString FieldFault(int field, const QString& text) {
  return QStringLiteral("поле %1 \"%2\" не по форме").arg(field).arg(JournalQuote(text, kFieldQuoteLimit));
}

// A direction or sector edge the form let pass: empty, a negative no-data
// code, or three figures of 0 to 360 degrees ("000" pattern), as the
// observer writes every direction.
bool IsDirectionInRange(const QString& text) {
  if (text.isEmpty() || text.startsWith(u'-')) return true;
  const QString figures = text.endsWith(u'\u00B0') ? text.chopped(1) : text;
  return figures.size() == 3 && figures.toInt() <= 360;
}

bool PressuresAgree(const QString& hpa, const QString& mm) {
  return std::fabs(Val(mm) - Val(hpa) * kMmPerHpa) <= kMmTolerance;
}

// One tagged item: "TAG:" text ";" from `at`; its end past the ";".
struct Item {
  QByteArrayView Tag;
  QByteArrayView Text;
  qsizetype End = -1;
};
Item ItemAt(QByteArrayView text, qsizetype at) {
  Item item;
  const qsizetype colon = text.indexOf(':', at);
  const qsizetype end = text.indexOf(';', at);
  if (colon < 0 || end < 0 || end < colon) return item;
  item.Tag = text.sliced(at, colon - at);
  item.Text = text.sliced(colon + 1, end - colon - 1);
  item.End = end + 1;
  return item;
}

}  // namespace

bool IsObserverFieldForm(int field, const QString& text) {
  if (field < 1 || field > kObserverDataFieldCount) return false;
  if (!FieldForms()[static_cast<std::size_t>(field - 1)].match(text).hasMatch()) return false;
  switch (static_cast<F>(field)) {
    case F::ObservationTime: {
      const QDate date = QDate::fromString(text.left(10), QStringLiteral("dd.MM.yyyy"));
      const QTime time = QTime::fromString(text.mid(11), QStringLiteral("hh:mm:ss"));
      return date.isValid() && time.isValid();
    }
    case F::RunwayCourseInUse: {
      const int course = text.toInt();
      return course >= 1 && course <= 360;
    }
    case F::PresentWeather: return text.size() <= kWeatherWidth;
    case F::WindDir1:
    case F::SectorFrom1:
    case F::SectorTo1:
    case F::WindDir2:
    case F::SectorFrom2:
    case F::SectorTo2: return IsDirectionInRange(text);
    default: return true;
  }
}

QString ObserverDataBodyFault(QByteArrayView body) {
  // The writer cuts every frame to its 15-s slot: a longer one is no frame of
  // its (and would move the listeners' clocks past the slot).
  if (FrameLineBytes(body.size()) > kFrameSlotBytes) return QString::fromUtf16(kFrameOverSlotFault);
  // The 38 fields.
  std::array<QString, kObserverDataFieldCount> fields;
  qsizetype at = 0;
  for (int i = 0; i < kObserverDataFieldCount; ++i) {
    const qsizetype end = body.indexOf(';', at);
    if (end < 0) return QStringLiteral("полей %1 вместо 38").arg(i);
    const QByteArrayView bytes = body.sliced(at, end - at);
    for (const char c : bytes) {
      if (!IsTextByte(c)) return FieldFault(i + 1, FromCp1251(bytes));
    }
    fields[static_cast<std::size_t>(i)] = FromCp1251(bytes);
    at = end + 1;
  }
  for (int i = 0; i < kObserverDataFieldCount; ++i) {
    const QString& text = fields[static_cast<std::size_t>(i)];
    if (!IsObserverFieldForm(i + 1, text)) return FieldFault(i + 1, text);
  }
  for (const F hpa : {F::QnhHpa, F::QfeHpa1, F::QfeHpa2}) {
    const int mm = static_cast<int>(hpa) + 1;
    if (!PressuresAgree(fields[static_cast<std::size_t>(hpa) - 1], fields[static_cast<std::size_t>(mm) - 1])) {
      return QStringLiteral("поля %1 и %2 (\"%3\" и \"%4\") не согласны")
          .arg(static_cast<int>(hpa))
          .arg(mm)
          .arg(fields[static_cast<std::size_t>(hpa) - 1], fields[static_cast<std::size_t>(mm) - 1]);
    }
  }

  // The blocks: the four in their order, others ignored, nothing behind.
  static const QByteArrayView kBlockOrder[] = {kMetarTag, kMetReportTag, kSpecialReasonTag, kAdditionalInfoTag};
  std::size_t next = 0;
  while (at < body.size()) {
    const Item item = ItemAt(body, at);
    if (item.End < 0 || !IsTag(item.Tag)) {
      return next == 0 ? QStringLiteral("лишнее поле или не блок после 38 полей")
                       : QStringLiteral("после блока %1 не блок").arg(QLatin1StringView(kBlockOrder[next - 1]));
    }
    for (const char c : item.Text) {
      if (!IsTextByte(c)) return QStringLiteral("недопустимый знак в блоке %1").arg(QLatin1StringView(item.Tag));
    }
    const auto known = std::find(std::begin(kBlockOrder), std::end(kBlockOrder), item.Tag);
    if (known != std::end(kBlockOrder)) {
      if (known != std::begin(kBlockOrder) + static_cast<std::ptrdiff_t>(next)) {
        return QStringLiteral("блок %1 не на своем месте").arg(QLatin1StringView(item.Tag));
      }
      ++next;
    }
    at = item.End;
  }
  if (next < std::size(kBlockOrder)) return QStringLiteral("нет блока %1").arg(QLatin1StringView(kBlockOrder[next]));
  return {};
}

QString ForecasterReplyFault(QByteArrayView reply) {
  // FF x5, the reply, FF x3 within the 15 s of the 1200-baud line.
  if (kReplyFillBefore + reply.size() + kReplyFillAfter > kFrameSlotBytes) {
    return QString::fromUtf16(kReplyOverSlotFault);
  }
  if (reply.size() < 3 || reply.front() != '[' || reply[reply.size() - 2] != ']') {
    return QStringLiteral("ответ не по форме");
  }
  const QByteArrayView inner = reply.sliced(1, reply.size() - 3);
  const qsizetype markEnd = inner.indexOf(';');
  const auto isMark = [](QByteArrayView m) {
    return m.size() == 2 && m[0] >= 'A' && m[0] <= 'Z' && m[1] >= 'A' && m[1] <= 'Z';
  };
  if (markEnd < 0 || !isMark(inner.first(markEnd))) return QStringLiteral("ответ без знака OK");
  qsizetype at = markEnd + 1;
  if (inner.sliced(at).startsWith("RF;")) at += 3;
  int trend = 0;  // 1 TM seen, 2 TMR seen
  while (at < inner.size()) {
    const Item item = ItemAt(inner, at);
    if (item.End < 0 || !IsTag(item.Tag)) return QStringLiteral("ответ не по форме");
    for (const char c : item.Text) {
      if (!IsTrendByte(c)) return QStringLiteral("недопустимый знак в блоке %1").arg(QLatin1StringView(item.Tag));
    }
    const bool metar = item.Tag == QByteArrayView(kTrendForMetarTag);
    const bool metReport = item.Tag == QByteArrayView(kTrendForMetReportTag);
    if (metar) {
      if (trend != 0) return QStringLiteral("блок TM не на своем месте");
      trend = 1;
    } else if (metReport) {
      if (trend != 1) return QStringLiteral("блок TMR без TM");
      trend = 2;
    }
    if ((metar || metReport) && item.Text.size() > kTrendTextLimit) {
      return QStringLiteral("TREND в блоке %1 длиннее %2 знаков (%3)")
          .arg(QLatin1StringView(item.Tag))
          .arg(kTrendTextLimit)
          .arg(item.Text.size());
    }
    at = item.End;
  }
  if (trend == 1) return QStringLiteral("блок TM без TMR");
  return {};
}

}  // namespace zv
