/*
 * Parses the forecaster script into TREND pairs sorted by time of day, and plays Prenta's end with
 * them. Pump opens and configures the line on first use and cuts what it reads into frames. For
 * each good frame, Answer picks the pair that has come due by the clock and writes a reply unless
 * silent. Confirm sets the pair and marks the next reply written to carry the refresh. Control
 * changes the mode or confirms a pair at once.
 */
#include "sim/line/scripted_forecaster.h"

#include <algorithm>

#include "common/link/link_trust.h"
#include "platform/clock.h"
#include "platform/serial_line.h"
#include "sim/base/script_lines.h"

namespace sim {
namespace {

// Reads quoted texts ("...", with \" and \\) separated by blanks; nothing
// when the text is not made of them alone.
std::optional<QStringList> QuotedTexts(QStringView text) {
  QStringList out;
  qsizetype i = 0;
  for (;;) {
    while (i < text.size() && text[i].isSpace()) ++i;
    if (i == text.size()) return out;
    if (text[i] != u'"') return std::nullopt;
    QString item;
    for (++i;; ++i) {
      if (i == text.size()) return std::nullopt;
      if (text[i] == u'"') break;
      // A backslash takes the next character as it stands, so "a\"b" gives a"b; a backslash just
      // before the end stays, and the missing closing quote then gives nothing.
      if (text[i] == u'\\' && i + 1 < text.size()) ++i;
      item += text[i];
    }
    out << item;
    ++i;
  }
}

// "hh:mm" or "hh:mm:ss", then the two quoted TREND texts.
std::optional<ForecasterScript::Trend> TrendOf(const QString& value, QString* why) {
  const qsizetype blank = value.indexOf(u' ');
  // With no blank, left(-1) gives the whole value; the texts are then missing, and that is
  // reported.
  const QString timeText = value.left(blank);
  // The form with seconds is tried first.
  QTime at = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
  if (!at.isValid()) at = QTime::fromString(timeText, QStringLiteral("HH:mm"));
  if (!at.isValid()) {
    *why = QStringLiteral("a trend starts with its time, hh:mm or hh:mm:ss");
    return std::nullopt;
  }
  // The slice keeps the blank, which QuotedTexts skips.
  const auto texts = blank < 0 ? std::optional<QStringList>() : QuotedTexts(QStringView(value).sliced(blank));
  if (!texts || texts->size() != 2) {
    *why = QStringLiteral("a trend gives two quoted texts: the TREND for METAR and for MET REPORT");
    return std::nullopt;
  }
  return ForecasterScript::Trend{at, {texts->at(0), texts->at(1)}};
}

}  // namespace

std::optional<ForecasterScript> ParseForecasterScript(const QString& text, QString* error) {
  ForecasterScript script;
  // An empty result accepts the entry; any other text is the reason it is refused.
  const auto take = [&](const QString& key, const QString& value) -> QString {
    if (key == u"mode") {
      if (value != u"normal" && value != u"silent") return QStringLiteral("mode is normal or silent");
      // A repeated mode key overrides the earlier one, while each trend key adds a pair.
      script.silent = value == u"silent";
    } else if (key == u"trend") {
      QString why;
      const auto trend = TrendOf(value, &why);
      if (!trend) return why;
      script.trends.push_back(*trend);
    } else {
      return QStringLiteral("unknown key ") + key;
    }
    return QString();
  };
  if (!ReadScriptEntries(text, {u"[forecaster]", true}, error, take)) return std::nullopt;
  // The stable sort keeps the script order of pairs with the same time; ConfirmDue then takes the
  // first of them, since its comparison is strict.
  std::stable_sort(script.trends.begin(), script.trends.end(),
                   [](const ForecasterScript::Trend& a, const ForecasterScript::Trend& b) { return a.at < b.at; });
  return script;
}

std::optional<ForecasterScript> LoadForecasterScript(const QString& path, QString* error) {
  const auto text = ReadScriptFile(path, error);
  if (!text) return std::nullopt;
  return ParseForecasterScript(*text, error);
}

ScriptedForecaster::ScriptedForecaster(std::unique_ptr<zv::SerialLine> line, ForecasterScript script,
                                       const zv::Clock& clock)
    : line_(std::move(line)), script_(std::move(script)), clock_(clock) {}

ScriptedForecaster::~ScriptedForecaster() = default;

int ScriptedForecaster::PollFd() const { return line_->PollFd(); }

void ScriptedForecaster::Confirm(const zv::TrendReply& pair) {
  confirmed_ = pair;
  refreshPending_ = true;
}

void ScriptedForecaster::ConfirmDue(const QTime& now) {
  constexpr int kDayMs = 24 * 3600 * 1000;
  // The pairs whose time has come since the last look, across midnight
  // too; at the first look every pair of the last 24 hours. The latest of
  // them counts.
  const QTime from = lastLook_.value_or(now);
  const auto since = [&](const QTime& t) {
    const int d = from.msecsTo(t);
    // A time equal to `from` counts as a full day away, so a pair at the last look's own time is
    // not taken again.
    return d <= 0 ? d + kDayMs : d;
  };
  // Without the equal case, since(now) would be a full day and every pair would come due again.
  // Example: from 23:59 to 00:01 gives 120000 ms, so a pair at 00:00 (60000 ms) is due.
  const int elapsed = !lastLook_ ? kDayMs : from == now ? 0 : since(now);
  lastLook_ = now;
  const ForecasterScript::Trend* due = nullptr;
  for (const auto& t : script_.trends) {
    // The pair with the largest distance from `from` passed most recently, so it wins.
    if (since(t.at) <= elapsed && (due == nullptr || since(t.at) > since(due->at))) due = &t;
  }
  if (due != nullptr) Confirm(due->pair);
}

void ScriptedForecaster::Answer(QByteArrayView frame) {
  const zv::ObserverDataReading r = zv::ReadObserverDataFrame(frame);
  // As Prenta does: a frame whose checksum held by chance but that is not
  // laid out and worded as the observer writes it is not answered.
  if (!r.Good() || !zv::ObserverDataBodyFault(frame.sliced(2, frame.size() - 5)).isEmpty()) {
    ++badFrames_;
    return;
  }
  ++goodFrames_;
  lastBody_ = r.Body;
  // Pairs come due only when a good frame arrives. In silent mode they are still confirmed, and
  // refreshPending_ stays set, so the first reply afterwards carries the refresh.
  ConfirmDue(clock_.Now().time());
  if (script_.silent) return;
  const QByteArray reply = zv::WriteForecasterReply(confirmed_, refreshPending_);
  refreshPending_ = false;
  line_->Write(reply.constData(), reply.size());
  ++replies_;
}

bool ScriptedForecaster::Pump() {
  if (!line_->IsOpen()) {
    // If opening fails, nothing is read; the next Pump tries again.
    if (!line_->Open()) return false;
    zv::TtySettings settings;
    settings.baud = 1200;
    line_->Configure(settings);
  }
  bool any = false;
  char buf[4096];
  for (int64_t n; (n = line_->Read(buf, sizeof buf)) > 0;) {
    any = true;
    // The cutter keeps the bytes of a frame split across reads until its end arrives.
    for (const QByteArray& frame : cutter_.Take(QByteArrayView(buf, static_cast<qsizetype>(n)))) Answer(frame);
  }
  return any;
}

QString ScriptedForecaster::Control(const QString& line) {
  const QString text = line.trimmed();
  if (text == u"forecaster silent" || text == u"forecaster normal") {
    script_.silent = text.endsWith(u"silent");
    return QStringLiteral("ok");
  }
  if (text.startsWith(u"trend ")) {
    // The pair is confirmed at once, whatever the script's times; a script pair that comes due at
    // a later frame replaces it.
    const auto texts = QuotedTexts(QStringView(text).sliced(6));
    if (!texts || texts->size() != 2) return QStringLiteral("error: trend \"TREND for METAR\" \"TREND for MET REPORT\"");
    Confirm({texts->at(0), texts->at(1)});
    return QStringLiteral("ok");
  }
  return QStringLiteral("error: forecaster silent|normal, trend \"...\" \"...\"");
}

}  // namespace sim
