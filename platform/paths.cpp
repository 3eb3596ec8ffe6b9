#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zv {

namespace {

// The program folder as entered at start (drive folders live in it).
QString& HomeFolder() {
  static QString home;
  return home;
}

// The current folder from before the program folder was entered: relative
// folders named in the environment are taken from there, as the user gave them.
QString& StartFolder() {
  static QString start;
  return start;
}

// Finds `name` in `dir`: the exact name when it exists, else an entry that
// differs only in case, else the name as given.
QString FindEntry(const QString& dir, const QString& name) {
  const QString exact = dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
  if (QFileInfo::exists(exact)) return exact;
  const QDir d(dir);
  if (d.exists()) {
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
      if (e.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(e);
    }
  }
  return exact;
}

}  // namespace

QString ProgramHome(const char* homeEnv) {
  const QString env = qEnvironmentVariable(homeEnv);
  if (!env.isEmpty()) return QDir(env).absolutePath();
  return QCoreApplication::applicationDirPath();
}

bool EnterProgramHome(const QString& folder) {
  QDir d(folder);
  if (!d.exists() && !QDir().mkpath(folder)) return false;
  StartFolder() = QDir::currentPath();
  HomeFolder() = d.absolutePath();
  return QDir::setCurrent(HomeFolder());
}

QString DriveFolder(QChar letter) {
  const QChar l = letter.toLower();
  const QString env = qEnvironmentVariable(("ZORVEK_DRIVE_" + QString(l.toUpper())).toLatin1().constData());
  if (!env.isEmpty()) {
    const QDir start(StartFolder().isEmpty() ? QDir::currentPath() : StartFolder());
    return QDir::cleanPath(start.absoluteFilePath(env));
  }
  const QString home = HomeFolder().isEmpty() ? QDir::currentPath() : HomeFolder();
  return home + QStringLiteral("/drive_") + l;
}

QString FsPath(const QString& windowsPath) {
  QString p = windowsPath;
  QString root;
  if (p.startsWith(QLatin1Char('/'))) {
    root = QStringLiteral("/");
    p = p.mid(1);
  } else if (p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter()) {
    root = DriveFolder(p[0]);
    p = p.mid(2);
  } else if (p.startsWith(QLatin1Char('\\')) && !p.startsWith(QStringLiteral("\\\\"))) {
    root = DriveFolder(QLatin1Char('c'));
  } else {
    root = QDir::currentPath();
  }
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const bool trailing = p.endsWith(QLatin1Char('/'));
  QString out = root;
  bool exists = QFileInfo::exists(root);
  for (const QString& name : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (name == QLatin1String(".")) continue;
    if (name == QLatin1String("..")) {
      out = QFileInfo(out).path();
      continue;
    }
    if (exists) {
      out = FindEntry(out, name);
      exists = QFileInfo::exists(out);
    } else {
      out = out.endsWith(QLatin1Char('/')) ? out + name : out + QLatin1Char('/') + name;
    }
  }
  if (trailing && !out.endsWith(QLatin1Char('/'))) out += QLatin1Char('/');
  return out;
}

bool MakeFolders(const QString& windowsFolder) {
  const QString fs = FsPath(windowsFolder);
  return QDir().mkpath(fs) && QFileInfo(fs).isDir();
}

bool PathExists(const QString& windowsPath) { return QFileInfo::exists(FsPath(windowsPath)); }

}  // namespace zv
