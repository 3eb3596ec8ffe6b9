#pragma once
// The settings of the forecaster's workstation: the file VELK2_S.ini in the
// Windows folder ("C:\WINDOWS\", drive C: mapped as the platform maps it:
// drive_c/ of the program folder or ZORVEK_DRIVE_C; the name found without
// regard to case), section PARAMAIR, read once at start and never written.
// Text keys take at most 125 characters; an empty value is missing. Integer
// keys are 16-bit; -1 reads as missing.
//
// | key       | missing                         | what                                             |
// |-----------|---------------------------------|--------------------------------------------------|
// | NameAp    | notice, the program ends        | aerodrome code (the journal filter's first text) |
// | PathWork  | notice; the current folder      | work folder (nothing else uses it)               |
// | PathArh   | notice; current folder\BASE\    | ArchiveRoot, used as written; made (one level)   |
// | Kurs1     | notice; 45                      | magnetic course of runway end 1                  |
// | ComPortSv | port 2                          | the port of the observer's line, COMn            |
// | Button    | -                               | read, not used                                   |
// | M_Deviac  | notice, the program ends        | magnetic deviation, degrees                      |
//
// An integer key whose value is no whole number ("abc", "1x9") or does not
// fit 16 bits ends the program after a notice naming it (the file, the
// section, the key and the value), before anything is made; so does an
// archive folder that cannot be made (made once every check has passed).
//
// Section [Ports] (as in the other programs' settings): COMn=device names
// the device of a port, else COMn is /dev/ttyS(n-1).
#include <QString>

#include <cstdint>

#include "platform/profile.h"

namespace prenta {

class ForecasterDialogs;
class ForecasterWorkstation;

inline constexpr char kSettingsFileName[] = "VELK2_S.ini";
inline constexpr char kSettingsWindowsPath[] = "C:\\WINDOWS\\VELK2_S.ini";
inline constexpr char kSettingsSection[] = "PARAMAIR";

struct WorkstationSettings {
  QString AerodromeCode;             // NameAp
  QString WorkFolder;                // PathWork, a Windows path as written
  QString ArchiveRoot;               // PathArh: the month and day folders lie under it
  int16_t PrimaryCourse = 45;        // Kurs1, as the observer writes a course (zv::ObserverCourse)
  int16_t LinkPortNumber = 2;        // the observer's line is "COM" & this
  QString Button;                    // read, not used
  int16_t MagneticDeclination = 0;   // M_Deviac
};

// The notices of the settings (exact texts; lines joined with LineBreak).
QString NoAerodromeNotice();
QString NoWorkFolderNotice();
QString NoArchiveFolderNotice();
QString NoCourseNotice();
QString NoDeviationNotice();
QString ArchiveFolderNotice(const QString& folder, const QString& reason);
QString OverflowNotice(const QString& key, const QString& value);

// The settings file of the workstation, a path of this file system.
QString SettingsFilePath(const ForecasterWorkstation& workstation);

// ReadSettings: the keys in their order with their notices; the [Ports]
// section into the port map. It makes nothing (the start-up makes the
// archive folder once every check has passed). False when the program must
// end (the notice has been shown).
bool ReadSettings(ForecasterWorkstation& workstation, const zv::Profile& profile, ForecasterDialogs& dialogs);
// The ArchiveRoot folder made when it does not exist (one level: its parent
// must exist); false after the notice naming it and the system's reason.
bool MakeArchiveRoot(const ForecasterWorkstation& workstation, ForecasterDialogs& dialogs);

}  // namespace prenta
