#pragma once
// Paths of the program's files.
//
// The program folder is the executable's folder unless the environment names
// another (OSTREL_HOME, KESTAN_HOME, PRENTA_HOME). At start the program makes
// it the current folder, as the original platform did, so relative paths of
// the settings resolve there.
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
//   - any other path is relative to the current folder;
//   - each existing name is found without regard to case ("IZMERIT\" finds
//     izmerit/); a name that does not exist yet keeps the given spelling, so
//     creating uses the system's own spelling.
#include <QString>

namespace zv {

// The folder of the running program: $homeEnv when set, else the folder of
// the executable.
QString ProgramHome(const char* homeEnv);

// Makes `folder` the program folder and the current folder. False when the
// folder does not exist and cannot be made.
bool EnterProgramHome(const QString& folder);

// The folder that stands for drive `letter`: $ZORVEK_DRIVE_<LETTER> when set
// (a relative one is taken from the folder the program was started in), else
// drive_<letter> in the program folder.
QString DriveFolder(QChar letter);

// The file-system path of a Windows path (see above).
QString FsPath(const QString& windowsPath);

// Makes the folder of a Windows path and every missing parent. True when it
// exists afterwards.
bool MakeFolders(const QString& windowsFolder);

// True when the file or folder of a Windows path exists.
bool PathExists(const QString& windowsPath);

}  // namespace zv
