// The voice files of the table demo/voice-prompts.txt: every name Kestan asks
// for stands in the table, and the build made every prompt of the table as a
// PCM wave file with sound in it (its header read, not its sound heard).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include "common/alarm_sounds.h"
#include "controller/model/report_blocks.h"

namespace {

QStringList TableNames() {
  QFile f(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/voice-prompts.txt"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList names;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> parts = line.split('\t');
    if (parts.size() == 2 && !parts[1].trimmed().isEmpty()) names << QString::fromUtf8(parts[0]);
  }
  return names;
}

TEST(VoicePrompts, TableHoldsEveryNameKestanAsksFor) {
  const QStringList names = TableNames();
  QStringList wanted = {QLatin1StringView(kestan::kGetSpecialWav), QLatin1StringView(kestan::kGetMetRepWav),
                        QLatin1StringView(kestan::kGetDopInfoWav), QLatin1StringView(kestan::kKillDopInfoWav),
                        QLatin1StringView(zv::kQnhChangeWav)};
  for (const kestan::ReasonPhrase& reason : kestan::kReasonPhrases) wanted << QLatin1StringView(reason.VoiceFile);
  for (const QString& name : wanted) EXPECT_TRUE(names.contains(name)) << name.toStdString();
  QStringList once = names;
  EXPECT_EQ(once.removeDuplicates(), 0);
}

#ifdef ZORVEK_VOICE_PROMPTS_DIR
TEST(VoicePrompts, EveryPromptIsAPcmWaveFile) {
  const QDir dir(QStringLiteral(ZORVEK_VOICE_PROMPTS_DIR));
  for (const QString& name : TableNames()) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray b = f.readAll();
    ASSERT_GE(b.size(), 44) << name.toStdString();
    EXPECT_EQ(b.left(4), QByteArray("RIFF")) << name.toStdString();
    EXPECT_EQ(b.mid(8, 4), QByteArray("WAVE")) << name.toStdString();
    // The chunks: "fmt " says PCM (format 1), "data" holds samples.
    qsizetype at = 12;
    bool pcm = false;
    quint32 data = 0;
    while (at + 8 <= b.size()) {
      const QByteArray id = b.mid(at, 4);
      const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
      if (id == "fmt " && at + 10 <= b.size()) pcm = qFromLittleEndian<quint16>(b.constData() + at + 8) == 1;
      if (id == "data") data = size;
      at += 8 + qsizetype(size) + (size & 1);
    }
    EXPECT_TRUE(pcm) << name.toStdString();
    EXPECT_GT(data, 0u) << name.toStdString();
  }
}
#endif

}  // namespace
