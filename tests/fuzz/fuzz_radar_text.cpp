// A weather-radar file of any bytes: no crash or hang, and the reading keeps
// its shape: a telegram only for the observer, never holding the "=" that
// ends it, and no longer than the file; a file of fewer than two characters
// (line ends aside) is nothing yet; the kind does not depend on the letter
// case of the address word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "platform/codepage.h"
#include "station/reports/radar_telegrams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ostrel::RadarReading r = ostrel::ReadRadarText(bytes);
  using Kind = ostrel::RadarReading::Kind;
  if (r.What != Kind::ForObserver && !r.Telegram.isEmpty()) std::abort();
  if (r.Telegram.contains(u'=') || r.Telegram.size() > bytes.size()) std::abort();
  QByteArray joined = bytes;
  joined.replace('\r', QByteArray()).replace('\n', QByteArray());
  if ((joined.size() < 2) != (r.What == Kind::TooShort)) std::abort();
  // The same file with its text in capitals (code page 866 both ways) reads
  // to the same kind.
  const QByteArray upper = zv::ToCp866(zv::FromCp866(bytes).toUpper());
  if (upper.size() == bytes.size() && ostrel::ReadRadarText(upper).What != r.What) std::abort();
  return 0;
}
