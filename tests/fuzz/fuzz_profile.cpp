// Settings files and the lenient number reading: any bytes must load and
// answer without a crash, a hang or an out-of-range value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = zv::FromCp1251(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const zv::Profile p = zv::Profile::FromText(text);
  const QString section = text.left(12).trimmed();
  for (const QString& s : {section, QStringLiteral("VELK_ALL"), QStringLiteral("Ports")}) {
    for (const QString& key : p.SectionKeys(s)) {
      if (p.GetString(s, key).size() > 125) std::abort();
      (void)p.GetInt(s, key);
    }
  }
  const double v = zv::Val(text);
  (void)zv::ValHex(text);
  (void)zv::CInt(v);
  (void)zv::Str(v);
  (void)zv::FormatNumber(v, text.left(24));
  (void)zv::FormatTime(QDateTime(QDate(2026, 12, 10), QTime(14, 5, 7), Qt::UTC), text.left(24));
  return 0;
}
