#pragma once
// Paths of the program's files.
//
// The program folder is the executable's folder unless the environment names
// another (OSTREL_HOME, KESTAN_HOME, PRENTA_HOME). At start the program makes
// it the current folder, so relative paths of the settings resolve there.
//
// The system builds Windows paths ("BASE\2026_12\10_12\GUR10_12.GUR",
// "c:\Ostrel.sys", "IZMERIT\MDV0M.KOM") exactly as its settings and formats
// give them; FsPath() maps such a path onto this file system at the moment a
// file is opened:
//   - "\" and "/" both separate names; a trailing separator is kept;
//   - a drive letter "X:" (and a leading "\" alone, drive C:) is the folder
//     that ZORVEK_DRIVE_X names, else the folder "drive_x" in the program folder;
//   - a path starting with "/" is a path of this file system; names joined
//     to it with "\" follow ("/srv/ostrel\BASE\" is /srv/ostrel/BASE/), so
//     a folder of this system can stand where the settings want "X:\...\";
//   - any other path is relative to the program folder;
//   - each existing name is found without regard to case ("IZMERIT\" finds
//     izmerit/); a name that does not exist yet keeps the given spelling, so
//     creating uses the system's own spelling.
// Finding names costs a look at every folder of the path; the main cycle
// maps the same few paths every second, so a path found to exist is kept
// and given again while it still exists (one look instead of one a name).
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace zv {

// The folders a program runs in. Home is the program folder: relative
// Windows paths and the drive folders are taken from it. Start is the folder
// the program was started in: relative folders named in the environment
// (ZORVEK_DRIVE_X) are taken from it, as the user gave them. A program knows
// its folders from its settings, never from a process-wide value, so tests
// run stations in folders of their own side by side.
struct ProgramFolders {
  QString Home;   // absolute, no trailing "/"
  QString Start;  // absolute, no trailing "/"

  // The paths found to exist, shared by the copies of these folders.
  struct FoundPaths {
    std::mutex Lock;
    QHash<QString, QString> Paths;  // drive folder and Windows path -> path
  };
  std::shared_ptr<FoundPaths> Found = std::make_shared<FoundPaths>();

  // The folder that stands for drive `letter`: $ZORVEK_DRIVE_<LETTER> when
  // set (a relative one taken from Start), else drive_<letter> in Home.
  QString DriveFolder(QChar letter) const;
  // The file-system path of a Windows path (see above).
  QString FsPath(const QString& windowsPath) const;
  // Makes the folder of a Windows path and every missing parent. True when
  // it exists afterwards.
  bool MakeFolders(const QString& windowsFolder) const;
  // True when the file or folder of a Windows path exists.
  bool PathExists(const QString& windowsPath) const;
};

// Makes the one folder of a Windows path when it does not exist: its parent
// must exist (a drive root counts as existing, and the folder that stands
// for the drive is made when needed). Nothing when the folder exists
// afterwards, else the system's reason.
std::optional<QString> MakeOneFolder(const ProgramFolders& folders, const QString& windowsFolder);

// The folders of a program: Home is $homeEnv when set (a relative one taken
// from the current folder), else the folder of the executable; Start is the
// current folder.
ProgramFolders ProgramFoldersOf(const char* homeEnv);

// Folders for a program that runs in `home` (tests, tools): Start is the
// current folder.
ProgramFolders FoldersIn(const QString& home);

// Makes Home (when missing) and makes it the current folder, so relative
// paths of the settings resolve there. False when it does not exist and
// cannot be made.
bool EnterProgramHome(const ProgramFolders& folders);

}  // namespace zv
