#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace zv {

namespace {

// Finds `name` in `dir`: the exact name when it exists, else an entry that
// differs only in case, else the name as given.
QString FindEntry(const QString& dir, const QString& name) {
  const QString exact = dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
  if (QFileInfo::exists(exact)) return exact;
  // The folder's names read as they come (no look at each entry, no
  // sorting): the main cycle looks for files that mostly do not exist (the
  // backup marker) every 30 s. Only when more than one name matches is the
  // first of the sorted list taken, as before.
  DIR* folder = ::opendir(QFile::encodeName(dir).constData());
  if (folder == nullptr) return exact;
  QString found;
  int matches = 0;
  while (const dirent* e = ::readdir(folder)) {
    const QString entry = QFile::decodeName(e->d_name);
    if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (++matches == 1) found = entry;
  }
  ::closedir(folder);
  if (matches == 0) return exact;
  const QDir d(dir);
  if (matches == 1) return d.filePath(found);
  const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : entries) {
    if (e.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(e);
  }
  return exact;
}

}  // namespace

ProgramFolders ProgramFoldersOf(const char* homeEnv) {
  const QString env = qEnvironmentVariable(homeEnv);
  if (!env.isEmpty()) return FoldersIn(env);
  return FoldersIn(QCoreApplication::applicationDirPath());
}

ProgramFolders FoldersIn(const QString& home) {
  return {QDir::cleanPath(QDir::current().absoluteFilePath(home)), QDir::currentPath()};
}

bool EnterProgramHome(const ProgramFolders& folders) {
  const QDir d(folders.Home);
  if (!d.exists() && !QDir().mkpath(folders.Home)) return false;
  return QDir::setCurrent(folders.Home);
}

QString ProgramFolders::DriveFolder(QChar letter) const {
  const QChar l = letter.toLower();
  const QString env = qEnvironmentVariable(("ZORVEK_DRIVE_" + QString(l.toUpper())).toLatin1().constData());
  if (!env.isEmpty()) return QDir::cleanPath(QDir(Start).absoluteFilePath(env));
  return Home + QStringLiteral("/drive_") + l;
}

QString ProgramFolders::FsPath(const QString& windowsPath) const {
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
    root = Home;
  }
  // A drive may stand for another folder from one call to the next (its
  // variable changed): the folder is part of what is kept.
  const QString key = root + QLatin1Char('|') + windowsPath;
  if (Found) {
    std::lock_guard lock(Found->Lock);
    const auto kept = Found->Paths.constFind(key);
    if (kept != Found->Paths.constEnd() && QFileInfo::exists(*kept)) return *kept;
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
  if (exists && Found) {
    std::lock_guard lock(Found->Lock);
    if (Found->Paths.size() >= 512) Found->Paths.clear();
    Found->Paths.insert(key, out);
  }
  return out;
}

bool ProgramFolders::MakeFolders(const QString& windowsFolder) const {
  const QString fs = FsPath(windowsFolder);
  return QDir().mkpath(fs) && QFileInfo(fs).isDir();
}

bool ProgramFolders::PathExists(const QString& windowsPath) const { return QFileInfo::exists(FsPath(windowsPath)); }

}  // namespace zv

namespace zv {

std::optional<QString> MakeOneFolder(const ProgramFolders& folders, const QString& windowsFolder) {
  QString fs = folders.FsPath(windowsFolder);
  while (fs.size() > 1 && fs.endsWith(QLatin1Char('/'))) fs.chop(1);
  if (QFileInfo(fs).isDir()) return std::nullopt;
  // A drive root counts as existing, as a drive does: the folder that stands
  // for the drive is made when needed.
  static const QRegularExpression driveChild(QStringLiteral("^(?:([A-Za-z]):)?[\\\\/][^\\\\/]+[\\\\/]*$"));
  const auto m = driveChild.match(windowsFolder);
  if (m.hasMatch() && !windowsFolder.startsWith(QLatin1Char('/'))) {
    const QString letter = m.captured(1);
    QDir().mkpath(folders.DriveFolder(letter.isEmpty() ? QLatin1Char('c') : letter[0]));
  }
  if (::mkdir(QFile::encodeName(fs).constData(), 0777) == 0) return std::nullopt;
  const int error = errno;
  if (error == EEXIST && QFileInfo(fs).isDir()) return std::nullopt;
  return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace zv
