#pragma once
// The independent METAR and TAF parser (the npm package metar-taf-parser
// behind tests/tools/metar-decoder, installed by scripts/install-deps): the
// tests give it the texts the programs compose, so a format fault that our
// own expectations would repeat is caught by a reader written elsewhere.
// Each reading also lists under "unread" the groups the parser passed over
// (decode.mjs).
#include <QByteArray>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLatin1Char>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {

// The parser's reading of each text (a METAR, SPECI or a text beginning
// "TAF"), in order; empty with a failure when the parser cannot be run.
inline std::vector<QJsonObject> ParseReports(const QStringList& texts) {
  const QString decoder = QStringLiteral(ZORVEK_SOURCE_DIR "/tests/tools/metar-decoder");
  const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
  if (node.isEmpty() || !QFileInfo::exists(decoder + QStringLiteral("/node_modules/metar-taf-parser/package.json"))) {
    ADD_FAILURE() << "the METAR parser is not installed: run scripts/install-deps";
    return {};
  }
  QProcess p;
  p.setWorkingDirectory(decoder);
  p.start(node, {QStringLiteral("decode.mjs")});
  if (!p.waitForStarted(30000)) {
    ADD_FAILURE() << "node did not start";
    return {};
  }
  p.write((texts.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "the METAR parser did not end";
    return {};
  }
  std::vector<QJsonObject> out;
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) out.push_back(QJsonDocument::fromJson(line).object());
  }
  EXPECT_EQ(out.size(), static_cast<size_t>(texts.size())) << p.readAllStandardError().toStdString();
  return out;
}

// The groups a reading passed over.
inline QStringList UnreadGroups(const QJsonObject& reading) {
  QStringList unread;
  for (const QJsonValue& v : reading.value(QStringLiteral("unread")).toArray()) unread << v.toString();
  return unread;
}

// The text was read without an error, and every group of it but `unread`.
inline ::testing::AssertionResult ReadWhole(const QJsonObject& reading, const QStringList& unread = {}) {
  if (reading.contains(QStringLiteral("error"))) {
    return ::testing::AssertionFailure() << "refused: " << reading.value(QStringLiteral("error")).toString().toStdString();
  }
  const QStringList passed = UnreadGroups(reading);
  if (passed != unread) {
    return ::testing::AssertionFailure() << "groups passed over: " << passed.join(QLatin1Char(' ')).toStdString()
                                         << " (expected: " << unread.join(QLatin1Char(' ')).toStdString() << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
