#pragma once
// The settings of the controller's display: the file Velk2_d.ini in the
// program folder, section PARAMAIR, read at start and never written (two
// keys again at every activation of the window). Integer keys are whole
// numbers of 16 bits: a value that is no number ("abc", "1x9") or does not
// fit 16 bits is told and the program does not start.
//
// | key          | missing                         | what                                      |
// |--------------|---------------------------------|-------------------------------------------|
// | PathWork     | notice; the current folder      | work folder (nothing else uses it)        |
// | OdnaMinuta   | 0                               | 1: decode only the frames of second 00     |
// | PlayBeep     | 0                               | not 0: beeps instead of voices and blinks |
// | PathArh      | notice; current folder\BASE\    | ArchiveRoot, used as written              |
// | M_Deviac     | notice, the program ends        | magnetic deviation, degrees (-1: missing) |
// | Kurs1        | 250                             | magnetic course of runway end 1 (read as  |
// |              |                                 | the observer writes a course: 485 is 125) |
// | ComPortSv    | port 2                          | the port of the observer's line, COMn     |
// | Position     | notice, 0                       | 0 along the observer's view, 1 opposite   |
// | VklBokVeter  | hidden                          | above 0: the crosswind rows shown         |
// | VklProdVeter | hidden                          | above 0: the along-runway rows shown      |
//
// Section [Ports] (as in Ostrel's settings): COMn=device names the device of
// a port, else COMn is /dev/ttyS(n-1).
#include <QString>

#include <cstdint>
#include <optional>

#include "platform/profile.h"

namespace kestan {

class ControllerDialogs;
class ControllerDisplay;
struct TowerScreen;

inline constexpr char kSettingsFileName[] = "Velk2_d.ini";
inline constexpr char kSettingsSection[] = "PARAMAIR";

struct WorkSettings {
  QString WorkFolder;            // PathWork, a Windows path as written
  QString ArchiveRoot;           // PathArh: the month and day folders lie under it
  int16_t MinuteFramesOnly = 0;  // OdnaMinuta
  bool BeepMode = false;         // PlayBeep
  int16_t M_Deviac = 0;          // subtracted from the true wind directions of every frame
  int16_t Kurs1 = 250;           // as read, used at start only (folded into 1..360 there)
  int16_t ComPortSv = 2;         // the observer's line is "COM" & this
  uint8_t PositionFlag = 0;      // 1: the screen is mirrored
  int16_t LeftCourse = 250;      // the course of the runway end shown on the left, 360 for north
};

// The notices of the settings (exact texts; lines joined with LineBreak).
QString NoWorkFolderNotice();
QString NoArchiveFolderNotice();
QString NoDeviationNotice();
QString PositionNotice();

// ReadWorkSettings: PathWork, OdnaMinuta, PlayBeep and PathArh, with the
// notices of the missing folders. It makes nothing: the start-up makes the
// ArchiveRoot folder once every check has passed. False when a number key
// of the file, this one's or one read later, is no whole number of 16 bits
// (the notice named the file, the section, the key and the value): the
// program must end.
bool ReadWorkSettings(ControllerDisplay& display, const zv::Profile& profile, ControllerDialogs& dialogs);

// M_Deviac: false after the notice when it is missing (or -1): the program
// must end.
bool ReadDeviation(ControllerDisplay& display, const zv::Profile& profile, ControllerDialogs& dialogs);
// Kurs1 (250 when missing) and the course captions over the runway picture.
// Every course derived from Kurs1 is read as the observer writes a course
// (zv::ObserverCourse: 1 to 360, north as 360), so Kurs1=485 is the end 125
// and -400 the end 320, as in the forecaster's workstation.
void ReadRunwayCourse(ControllerDisplay& display, const zv::Profile& profile);
// ComPortSv: the port number, 2 when missing.
void ReadPortNumber(ControllerDisplay& display, const zv::Profile& profile);
// Position: 0 or 1; anything else, or none, gives the notice and 0.
void ReadPosition(ControllerDisplay& display, const zv::Profile& profile, ControllerDialogs& dialogs);
// The screen laid out for the controller's side: courses over the runway
// picture, strips and course labels of the roses, LeftCourse and
// CourseInUseNow.
void LayOutForPosition(ControllerDisplay& display);

// The optional rows, read again at every activation of the window: above 0,
// VklBokVeter shows the crosswind rows and VklProdVeter the along-runway
// rows. Nothing hides them again.
void ShowOptionalRows(TowerScreen& screen, const zv::Profile& profile);

// A course as the rose's label shows it: "000" form, "360" for north.
QString CourseLabel(int course);

// MakeDayFolders: ArchiveRoot & "YYYY_MM\" and under it "DD_MM\", each made
// when it does not exist. The folder that could not be made and the
// system's reason, or nothing when both exist.
struct FolderFault {
  QString Folder;  // the Windows path
  QString Reason;
};
std::optional<FolderFault> MakeDayFolders(const ControllerDisplay& display, const QDate& day);

// Makes one folder of a Windows path when it does not exist (its parent must
// exist; a drive root counts as existing). The system's reason when it
// cannot.
std::optional<QString> MakeFolder(const ControllerDisplay& display, const QString& windowsFolder);

}  // namespace kestan
