#pragma once
// What zcat reads from a gzip file: its whole plain content, "<missing>"
// when it cannot be opened, "<broken>" when it does not read to its end.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <zlib.h>

namespace testing_support {

inline QByteArray Gunzip(const QString& path) {
  gzFile f = gzopen(QFile::encodeName(path).constData(), "rb");
  if (f == nullptr) return "<missing>";
  QByteArray out;
  char buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, n);
  gzclose(f);
  return n < 0 ? QByteArray("<broken>") : out;
}

}  // namespace testing_support
