// Journal files and wave-file headers read from disk: any bytes must give
// whole records (each ending with "=", together the text up to the last "=")
// and a length or "unknown", without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QBuffer>

#include "platform/codepage.h"
#include "platform/scramble.h"
#include "platform/sound.h"
#include "station/model/operator_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList records = ostrel::JournalRecords(bytes);
  QString joined;
  for (const QString& r : records) {
    if (!r.endsWith(QLatin1Char('=')) || r.left(r.size() - 1).contains(QLatin1Char('='))) std::abort();
    joined += r;
  }
  const QString text = zv::FromCp1251(zv::Scrambled(bytes, zv::kJournalXor));
  if (joined != text.left(text.lastIndexOf(QLatin1Char('=')) + 1)) std::abort();

  QByteArray copy = bytes;
  QBuffer wav(&copy);
  wav.open(QIODevice::ReadOnly);
  if (zv::AplayPlayer::WavDurationMs(wav) < -1) std::abort();
  return 0;
}
