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

std::vector<CutBlock> FitObserverDataBody(ObserverDataBody& body, qsizetype limit) {
  const qsizetype metReport = body.MetReportBlock.size();
  const qsizetype additional = body.AdditionalInfoBlock.size();
  // The frame without the two texts: fields, tags, the other blocks, brackets,
  // checksum and fill bytes.
  const qsizetype fixed = FrameLineBytes(WriteObserverDataBody(body).size() - metReport - additional);
  const qsizetype room = std::max<qsizetype>(0, limit - fixed);
  if (metReport + additional <= room) return {};
  const qsizetype keepMetReport = std::min(metReport, std::max(room / 2, room - additional));
  const qsizetype keepAdditional = std::min(additional, room - keepMetReport);
  std::vector<CutBlock> cuts;
  if (keepMetReport < metReport) {
    body.MetReportBlock.truncate(keepMetReport);
    cuts.push_back({kMetReportTag, keepMetReport});
  }
  if (keepAdditional < additional) {
    body.AdditionalInfoBlock.truncate(keepAdditional);
    cuts.push_back({kAdditionalInfoTag, keepAdditional});
  }
  // Without those two the frame may still be too long (a METAR carrying a
  // very long TREND): the SPECIAL's reasons, then the METAR, give up what
  // the slot cannot carry, so that no frame goes out that the listeners
  // would refuse whole.
  const std::pair<QString*, QByteArrayView> lastCuts[] = {{&body.SpecialReasonBlock, kSpecialReasonTag},
                                                          {&body.MetarBlock, kMetarTag}};
  for (const auto& [text, tag] : lastCuts) {
    const qsizetype over = FrameLineBytes(WriteObserverDataBody(body).size()) - limit;
    if (over <= 0) break;
    if (text->isEmpty()) continue;
    const qsizetype keep = std::max<qsizetype>(0, text->size() - over);
    text->truncate(keep);
    cuts.push_back({tag, keep});
  }
  return cuts;
}

bool CheckFrameChecksum(QByteArrayView frame) {
  if (frame.size() < 5) return false;
  const qsizetype checksumAt = frame.size() - 3;
  return static_cast<char>(ByteSum(frame.sliced(2, checksumAt - 2))) == frame[checksumAt];
}

ObserverDataReading ReadObserverDataBody(QByteArrayView body) {
  ObserverDataReading out;
  QByteArrayView rest = body;
  for (QString& field : out.Body.Fields) {
    const qsizetype end = rest.indexOf(';');
    if (end < 0) {
      out.Fault = LinkReadFault::kFieldUnended;
      return out;
    }
    field = FromCp1251(rest.first(end));
    rest = rest.sliced(end + 1);
    ++out.FieldCount;
  }
  LinkItems blocks = ReadLinkItems(rest, {kMetarTag, kMetReportTag, kSpecialReasonTag, kAdditionalInfoTag});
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
  return ReadObserverDataBody(frame.sliced(2, frame.size() - 5));
}

}  // namespace zv
