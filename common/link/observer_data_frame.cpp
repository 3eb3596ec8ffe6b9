/*
 * Writes and reads the observer's data frame. Writing makes each text link-safe, encodes it in
 * cp1251 and ends it with ";", then wraps the body in fill bytes, "{<", its checksum and ">}".
 * FitObserverDataBody cuts block texts before writing so the frame fits its slot. IsCutText,
 * SameTextOrItsCut and TakeObserverText recognise the mark a cut leaves. Reading checks framing
 * and checksum, then splits the 38 fields and the tagged blocks.
 */
#include "common/link/observer_data_frame.h"

#include <algorithm>
#include <utility>

#include "platform/codepage.h"
#include "platform/numtext.h"

namespace zv {
namespace {

constexpr QByteArrayView kFrameStart = "{<";
constexpr QByteArrayView kFrameEnd = ">}";

// The link-safe byte of a character's byte.
char SafeByte(char c) {
  switch (c) {
    case ';': return ',';
    case '{': return '(';
    case '}': return ')';
    default: return c;
  }
}

// Appends a text in code page 1251, link-safe.
void AppendSafe(QByteArray& out, const QString& text) {
  // Only the bytes appended from `at` on are replaced, so earlier bytes stay. ";", "{" and "}" are
  // ASCII and keep their byte in cp1251.
  const qsizetype at = out.size();
  out += ToCp1251(text);
  char* d = out.data();
  for (qsizetype i = at; i < out.size(); ++i) d[i] = SafeByte(d[i]);
}

void AppendBlock(QByteArray& out, const char* tag, const QString& text) {
  out += tag;
  out += ':';
  AppendSafe(out, text);
  out += ';';
}

}  // namespace

int ObserverCourse(int degrees) {
  // Folds negatives too: -400 % 360 is -40, plus 360 gives 320, and % 360 keeps 320. Both 0 and
  // 720 fold to 0, which becomes 360.
  const int c = (degrees % 360 + 360) % 360;
  return c == 0 ? 360 : c;
}

QString ObserverCourseText(int degrees) { return FormatNumber(ObserverCourse(degrees), u"000"); }

QString LinkSafeText(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c == u';') c = u',';
    else if (c == u'{') c = u'(';
    else if (c == u'}') c = u')';
  }
  return out;
}

QByteArray WriteObserverDataBody(const ObserverDataBody& body) {
  QByteArray out;
  out.reserve(512 + body.MetarBlock.size() + body.MetReportBlock.size() + body.SpecialReasonBlock.size() +
              body.AdditionalInfoBlock.size());
  for (const QString& field : body.Fields) {
    AppendSafe(out, field);
    out += ';';
  }
  // The four blocks go into every body in this order, and an empty one is written as its bare tag,
  // ":" and ";".
  AppendBlock(out, kMetarTag, body.MetarBlock);
  AppendBlock(out, kMetReportTag, body.MetReportBlock);
  AppendBlock(out, kSpecialReasonTag, body.SpecialReasonBlock);
  AppendBlock(out, kAdditionalInfoTag, body.AdditionalInfoBlock);
  return out;
}

QByteArray FrameOfBody(QByteArrayView bodyBytes) {
  QByteArray out;
  out.reserve(kFrameFillBefore + bodyBytes.size() + 5 + kFrameFillAfter);
  out.append(kFrameFillBefore, kFillByte);
  out += kFrameStart;
  out += bodyBytes;
  out += FrameChecksum(bodyBytes);
  out += kFrameEnd;
  out.append(kFrameFillAfter, kFillByte);
  return out;
}

QByteArray WriteObserverDataFrame(const ObserverDataBody& body) { return FrameOfBody(WriteObserverDataBody(body)); }

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t'; }

// `text` cut to at most `room` characters: its groups up to the last blank
// that leaves room for " " & kCutMark, then the mark; the mark alone when
// not even one group fits. `text` is longer than `room`.
QString CutAtBlank(const QString& text, qsizetype room) {
  const QString mark = QString::fromLatin1(kCutMark);
  // Leaves room for the blank and the mark. With room 20 and the 5-character mark, end starts at
  // 14, so at most 14 + 1 + 5 = 20 characters. A room below 6 makes end non-positive and gives the
  // mark alone.
  qsizetype end = std::min(room - mark.size() - 1, text.size() - 1);
  while (end > 0 && !IsBlank(text[end])) --end;
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return end > 0 ? text.left(end) + u' ' + mark : mark;
}

// The kept part of a cut text (all of a whole one) and whether it was cut.
std::pair<QStringView, bool> KeptPart(const QString& text) {
  if (!IsCutText(text)) return {text, false};
  // sizeof counts the terminating zero, so this chops the mark's five characters; the blank in
  // front goes next.
  QStringView kept = QStringView(text).chopped(qsizetype(sizeof kCutMark) - 1);
  while (!kept.isEmpty() && IsBlank(kept.back())) kept.chop(1);
  return {kept, true};
}

}  // namespace

bool IsCutText(const QString& text) { return text.endsWith(QLatin1StringView(kCutMark)); }

bool SameTextOrItsCut(const QString& shown, const QString& received) {
  if (shown == received) return true;
  const auto [a, aCut] = KeptPart(shown);
  const auto [b, bCut] = KeptPart(received);
  // A text cut to its mark alone tells nothing to compare.
  if ((aCut && a.isEmpty()) || (bCut && b.isEmpty())) return false;
  if (aCut && b.startsWith(a)) return true;
  return bCut && a.startsWith(b);
}

bool TakeObserverText(QString& known, const QString& received) {
  const auto [kept, cut] = KeptPart(received);
  if (cut && kept.isEmpty()) return false;
  if (!SameTextOrItsCut(known, received)) {
    known = received;
    return true;
  }
  const auto [knownKept, knownCut] = KeptPart(known);
  if (knownCut && (!cut || kept.size() > knownKept.size())) known = received;
  return false;
}

std::vector<CutBlock> FitObserverDataBody(ObserverDataBody& body, qsizetype limit) {
  // The fields as they are now and as wide as they can be: the room of the
  // texts is what the widest fields leave.
  // Both counts hold the four blocks' tags.
  ObserverDataBody fieldsOnly;
  fieldsOnly.Fields = body.Fields;
  const qsizetype fields = WriteObserverDataBody(fieldsOnly).size();
  const qsizetype widest = std::max(fields, kWidestObserverFieldsBytes + kBlockTagsBytes);
  // Counts the widest fields in place of the real ones. With fields and tags at 217 bytes, widest
  // 346 and a body of 1700, the frame counts as 1829 + 12 = 1841 bytes, 41 over 1800.
  const auto over = [&] { return FrameLineBytes(WriteObserverDataBody(body).size() - fields + widest) - limit; };
  const std::pair<QString*, QByteArrayView> giveWay[] = {{&body.AdditionalInfoBlock, kAdditionalInfoTag},
                                                         {&body.SpecialReasonBlock, kSpecialReasonTag},
                                                         {&body.MetReportBlock, kMetReportTag}};
  std::vector<CutBlock> cuts;
  // The excess is recomputed before each block, so a later block is cut only when the earlier cuts
  // left the frame over.
  for (const auto& [text, tag] : giveWay) {
    const qsizetype excess = over();
    if (excess <= 0) break;
    // A text no longer than the mark frees nothing by its cut.
    if (text->size() <= qsizetype(sizeof kCutMark)) continue;
    *text = CutAtBlank(*text, text->size() - excess);
    cuts.push_back({tag, KeptPart(*text).first.size()});
  }
  return cuts;
}

bool CheckFrameChecksum(QByteArrayView frame) {
  if (frame.size() < 5) return false;
  // The checksum sits before ">}". In "{<ab", X, ">}" (7 bytes) it is at index 4, and the sum
  // covers "ab" at 2 and 3.
  const qsizetype checksumAt = frame.size() - 3;
  return static_cast<char>(ByteSum(frame.sliced(2, checksumAt - 2))) == frame[checksumAt];
}

ObserverDataReading ReadObserverDataBody(QByteArrayView body) {
  ObserverDataReading out;
  QByteArrayView rest = body;
  for (QString& field : out.Body.Fields) {
    const qsizetype end = rest.indexOf(';');
    // A missing ";" stops the read with the fields so far in FieldCount, and no blocks are read.
    if (end < 0) {
      out.Fault = LinkReadFault::kFieldUnended;
      return out;
    }
    field = FromCp1251(rest.first(end));
    rest = rest.sliced(end + 1);
    ++out.FieldCount;
  }
  LinkItems blocks = ReadLinkItems(rest, {kMetarTag, kMetReportTag, kSpecialReasonTag, kAdditionalInfoTag});
  // The fault is set, yet the items ReadLinkItems did return are still taken below.
  if (!blocks.Complete) out.Fault = LinkReadFault::kBlockUnended;
  for (const LinkItem& item : blocks.Items) {
    if (item.Tag == QLatin1StringView(kMetarTag)) out.Body.MetarBlock = item.Value;
    else if (item.Tag == QLatin1StringView(kMetReportTag)) out.Body.MetReportBlock = item.Value;
    else if (item.Tag == QLatin1StringView(kSpecialReasonTag)) out.Body.SpecialReasonBlock = item.Value;
    else out.Body.AdditionalInfoBlock = item.Value;
  }
  out.Blocks = std::move(blocks.Items);
  return out;
}

ObserverDataReading ReadObserverDataFrame(QByteArrayView frame) {
  ObserverDataReading out;
  if (frame.size() < 5 || !frame.startsWith(kFrameStart) || !frame.endsWith(kFrameEnd)) {
    out.Fault = LinkReadFault::kNotFramed;
    return out;
  }
  if (!CheckFrameChecksum(frame)) {
    out.Fault = LinkReadFault::kChecksum;
    return out;
  }
  // Drops "{<" at the front and the checksum and ">}" at the end.
  return ReadObserverDataBody(frame.sliced(2, frame.size() - 5));
}

}  // namespace zv
