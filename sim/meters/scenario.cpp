/*
 * Reads the scenario's line format into MeterConfig records. A "[meter NAME]" line opens a new
 * record. The keys the simulator itself uses are checked and stored in the current record, and
 * every other key is kept in file order for the meter type to read later. Each meter must name a
 * protocol file. This is checked when the next section begins and again at the end of the text.
 * LoadScenario reads the file as UTF-8 and resolves relative protocol paths against the scenario's
 * own directory.
 */
#include "sim/meters/scenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "sim/meters/meter_type.h"

namespace sim {

std::optional<Mode> ModeFromText(const QString& text) {
  const QString t = text.trimmed().toLower();
  if (t == u"normal") return Mode::kNormal;
  if (t == u"silent") return Mode::kSilent;
  if (t == u"garbage") return Mode::kGarbage;
  return std::nullopt;
}

// `meter` points at the vector's last element and is set again after each emplace_back. It is
// never kept across a reallocation, because only the newest meter is ever edited.
std::optional<Scenario> ParseScenario(const QString& text, const QString& baseDir, QString* error) {
  Scenario scenario;
  MeterConfig* meter = nullptr;
  bool hasProtocol = false;
  auto fail = [&](int line, const QString& why) -> std::optional<Scenario> {
    if (error) *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    return std::nullopt;
  };
  // Returns an empty reason when there is no open section or when it named a protocol. A type
  // without commands still needs the key, since it names its description file.
  auto finish = [&]() -> QString {
    if (!meter) return {};
    if (!hasProtocol) return QStringLiteral("meter %1 has no protocol file").arg(meter->name);
    return {};
  };
  static const QRegularExpression section(QStringLiteral("^\\[\\s*meter\\s+(\\S+)\\s*\\]$"));
  // CRLF, CR and LF all end a line, so files from either platform read alike.
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (int i = 0; i < lines.size(); ++i) {
    // Line numbers count from 1, which the errors and the type keys report.
    const int n = i + 1;
    // A ";" at the line's start makes the whole line a comment, before StripComment handles the
    // other form.
    if (lines[i].trimmed().startsWith(u';')) continue;
    const QString line = StripComment(lines[i]).trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith(u'[')) {
      const auto m = section.match(line);
      if (!m.hasMatch()) return fail(n, QStringLiteral("a section is written [meter NAME]"));
      // The section just ended is checked before the new one replaces it.
      if (const QString why = finish(); !why.isEmpty()) return fail(n, why);
      // Names must be unique, since the control commands and RequestCount find a meter by its name
      // alone.
      for (const auto& other : scenario.meters)
        if (other.name == m.captured(1)) return fail(n, QStringLiteral("meter %1 is there twice").arg(other.name));
      scenario.meters.emplace_back();
      meter = &scenario.meters.back();
      meter->name = m.captured(1);
      meter->line = n;
      hasProtocol = false;
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return fail(n, QStringLiteral("expected key = value"));
    if (!meter) return fail(n, QStringLiteral("a key outside a [meter NAME] section"));
    // Keys are lower-cased here, so Simulator::Set lower-cases its keys too to match them.
    const QString key = line.left(eq).trimmed().toLower();
    const QString value = line.mid(eq + 1).trimmed();
    if (key == u"port") {
      if (value.isEmpty() || value.contains(u' ') || value.contains(u'='))
        return fail(n, QStringLiteral("a port is one word, e.g. COM3"));
      meter->port = value;
    } else if (key == u"protocol") {
      if (value.isEmpty()) return fail(n, QStringLiteral("the protocol file is missing"));
      // The path is made absolute against `baseDir` and cleaned; an absolute value stays as
      // written.
      meter->protocol = QDir::cleanPath(QDir(baseDir).absoluteFilePath(value));
      hasProtocol = true;
    } else if (key == u"type") {
      // A throwaway instance validates the name now, so an unknown type is reported with its
      // scenario line rather than later by Make.
      if (!MakeMeterType(value))
        return fail(n, QStringLiteral("unknown meter type %1 (known: %2)").arg(value, MeterTypeNames().join(u", ")));
      meter->type = value;
    } else if (key == u"delay") {
      bool ok = false;
      const int ms = value.toInt(&ok);
      if (!ok || ms < 0 || ms > 600000) return fail(n, QStringLiteral("delay is a number of ms, 0 .. 600000"));
      meter->delayMs = ms;
    } else if (key == u"mode") {
      const auto mode = ModeFromText(value);
      if (!mode) return fail(n, QStringLiteral("mode is normal, silent or garbage"));
      meter->mode = *mode;
    } else if (key == u"noise") {
      QString why;
      const auto items = ParseAnswerItems(value, &why);
      if (!items) return fail(n, why);
      // Silent, garbage and template items are refused, as are lists, because noise is sent as
      // fixed bytes before every answer.
      if (items->size() != 1 || (*items)[0].kind != AnswerItem::kBytes)
        return fail(n, QStringLiteral("noise is one text or one run of hexadecimal bytes"));
      meter->noise = (*items)[0].bytes;
    } else {
      // Any other key is accepted here; the meter type's Configure refuses unknown ones later,
      // using the line stored with it.
      meter->typeKeys.push_back({key, value, n});
    }
  }
  // The last meter gets its protocol check here, and failures at this point cite the final line.
  if (const QString why = finish(); !why.isEmpty()) return fail(static_cast<int>(lines.size()), why);
  if (scenario.meters.empty()) return fail(static_cast<int>(lines.size()), QStringLiteral("no [meter NAME] section"));
  return scenario;
}

std::optional<Scenario> LoadScenario(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  QString why;
  // Relative protocol paths resolve against the scenario file's directory, not the working
  // directory.
  auto scenario = ParseScenario(QString::fromUtf8(file.readAll()), QFileInfo(path).absolutePath(), &why);
  // The parser's "line N: reason" is prefixed with the file path.
  if (!scenario && error) *error = QStringLiteral("%1: %2").arg(path, why);
  return scenario;
}

}  // namespace sim
