#pragma once
// The link port of the demo workstation's settings, for tests that put the
// workstation on a data line.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace testing_support {

// Names the link port in the workstation's settings of `folder`:
// PortPDSinopt=41 under [VELK_ALL].
inline bool AddLinkPort(const QString& folder) {
  QFile f(QDir(folder).filePath(QStringLiteral("Velk2_N.ini")));
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray text = f.readAll();
  f.close();
  const qsizetype at = text.indexOf("[VELK_ALL]\r\n");
  if (at < 0) return false;
  text.insert(at + 12, "PortPDSinopt=41\r\n");
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

}  // namespace testing_support
