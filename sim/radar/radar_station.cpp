/*
 * Turns a [radar] script into timed telegram drops and writes each telegram as a framed
 * code-page-866 file into a folder. ParseRadarScript passes every "drop" entry through RadarDropOf
 * and sorts the drops by time of day. RadarStation::Tick compares each drop's time with the span
 * between the previous tick and now on the given clock, and calls Drop for each one that fell
 * inside it. Drop writes the file under a dot-prefixed name first and renames it only when the
 * write and flush succeeded.
 */
#include "sim/radar/radar_station.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "sim/base/script_lines.h"

namespace sim {

namespace {

// A 130-character telegram becomes lines of 60, 60 and 10 characters.
constexpr int kRadarLineLength = 60;

// "hh:mm" or "hh:mm:ss", a blank, and the telegram in quotes ("\"" and "\\"
// inside).
std::optional<RadarScript::Drop> RadarDropOf(const QString& value, QString* why) {
  // With no blank, indexOf gives -1, left(-1) yields the whole value and rest stays empty, so the
  // entry is rejected below.
  const qsizetype blank = value.indexOf(u' ');
  const QString timeText = value.left(blank);
  QTime at = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
  if (!at.isValid()) at = QTime::fromString(timeText, QStringLiteral("HH:mm"));
  const QString rest = blank < 0 ? QString() : value.mid(blank).trimmed();
  if (!at.isValid() || rest.size() < 2 || !rest.startsWith(u'"') || !rest.endsWith(u'"')) {
    *why = QStringLiteral("a drop is its time, hh:mm or hh:mm:ss, and the telegram in quotes");
    return std::nullopt;
  }
  QString text;
  for (qsizetype i = 1; i + 1 < rest.size(); ++i) {
    // A backslash takes the next character literally unless that character is the closing quote:
    // "a\"b" yields a"b.
    if (rest[i] == u'\\' && i + 2 < rest.size()) ++i;
    text += rest[i];
  }
  return RadarScript::Drop{at, text};
}

}  // namespace

std::optional<RadarScript> ParseRadarScript(const QString& text, QString* error) {
  RadarScript script;
  const auto take = [&](const QString& key, const QString& value) -> QString {
    if (key != u"drop") return QStringLiteral("unknown key ") + key;
    QString why;
    const auto drop = RadarDropOf(value, &why);
    if (!drop) return why;
    script.drops.push_back(*drop);
    return QString();
  };
  if (!ReadScriptEntries(text, {u"[radar]"}, error, take)) return std::nullopt;
  // stable_sort keeps drops with equal times in script order.
  std::stable_sort(script.drops.begin(), script.drops.end(),
                   [](const RadarScript::Drop& a, const RadarScript::Drop& b) { return a.at < b.at; });
  return script;
}

std::optional<RadarScript> LoadRadarScript(const QString& path, QString* error) {
  const auto text = ReadScriptFile(path, error);
  if (!text) return std::nullopt;
  return ParseRadarScript(*text, error);
}

QByteArray RadarFileOf(const QString& text) {
  QByteArray file("\x02");
  for (qsizetype at = 0; at < text.size(); at += kRadarLineLength) {
    if (at > 0) file += "\r\n";
    file += zv::ToCp866(QStringView(text).mid(at, kRadarLineLength));
  }
  file += "\x03\r\n";
  return file;
}

RadarStation::RadarStation(QString folder, RadarScript script, const zv::Clock& clock)
    : folder_(std::move(folder)), script_(std::move(script)), clock_(clock) {}

QStringList RadarStation::Tick(QString* error) {
  const QDateTime now = clock_.Now();
  QStringList written;
  // The first tick and a tick after the clock ran back only set last_, so drops whose time passed
  // before then are skipped.
  if (!last_.isValid() || now < last_) {
    last_ = now;
    return written;
  }
  for (const RadarScript::Drop& d : script_.drops) {
    // The drop's next moment after the last tick.
    QDateTime due = last_;
    // With last_ at 10:00:30, a drop at 10:01 is due at 10:01 the same day and is written once now
    // reaches it. A drop at 09:00, or at exactly 10:00:30, moves to the next day, because an
    // earlier tick already covered that moment.
    due.setTime(d.at);
    if (due <= last_) due = due.addDays(1);
    if (due > now) continue;
    // A failed drop is not tried again, because last_ still moves on. When several drops fail,
    // error holds only the last failure.
    if (const auto name = Drop(d.text, error)) written << *name;
  }
  last_ = now;
  return written;
}

std::optional<QString> RadarStation::Drop(const QString& text, QString* error) {
  QDir().mkpath(folder_);
  // The counter keeps files of the same second apart (_001, then _002).
  const QString name = QStringLiteral("MRL%1_%2.txt")
                           .arg(clock_.Now().toString(QStringLiteral("yyyyMMdd_HHmmss")))
                           .arg(++count_, 3, 10, QLatin1Char('0'));
  const QString hidden = QDir(folder_).filePath(QLatin1Char('.') + name);
  QFile f(hidden);
  if (!f.open(QIODevice::WriteOnly) || f.write(RadarFileOf(text)) < 0 || !f.flush()) {
    if (error) *error = hidden + QStringLiteral(": ") + f.errorString();
    return std::nullopt;
  }
  f.close();
  if (!QFile::rename(hidden, QDir(folder_).filePath(name))) {
    if (error) *error = QStringLiteral("cannot rename ") + hidden;
    // The hidden file is removed so that a failed rename leaves nothing behind.
    QFile::remove(hidden);
    return std::nullopt;
  }
  return name;
}

}  // namespace sim
