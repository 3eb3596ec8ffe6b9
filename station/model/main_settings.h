#pragma once
// The main settings of the observer's workstation: the file Velk2_N.ini beside
// the program turned, once at start, into the station's configuration.
//
// ReadMainSettings reads the sections VELK_ALL, Ogni and VEKL_Svyaz in one
// pass and in a fixed order (site, heights, limits, runway lights, radar
// folder, dispatch mode, folders, time-of-day calculator, threshold file,
// the two serial lines, the temperature/humidity protocol). Every fault is
// told to the operator; four of them (no aerodrome code, no runway course, a
// synoptic course that is neither runway end, exchange folders without
// ZEFRA_Path) and a number key that is no number end the program. Anything
// else keeps its preset and start-up goes on. The reading makes no folder:
// the start-up makes the archive folder (MakeArchiveRoot) once every check
// that can stop the program has passed. The file is never written and never
// read again while the program runs.
//
// Folders (WorkFolder, OutBoxFolder, ArchiveRoot, ProgramFolder) are Windows
// paths ending with "\", exactly as written in the settings; the presets are
// the current folder (an absolute path of this system) followed by "\".
// The program's folders (zv::ProgramFolders::FsPath) map them when a file is
// opened; other code appends file and folder names to them directly.
//
// The keys are read through a table (zv::ReadSettings, platform/
// settings_reader.h): each key with its kind, preset, accepted values and
// notices, in the order above.
#include <QString>

#include "platform/paths.h"

#include <array>
#include <cstdint>

#include "platform/serial_line.h"
#include "platform/settings_reader.h"

namespace zv {
class CommWork;
class ComPortMap;
class TimeOfDayLibrary;
}  // namespace zv

namespace ostrel {

class OperatorDialogs;

// The daily bound of a raw-frame log when the settings give none (DAT_Limit_KB).
inline constexpr int32_t kDefaultRawLogLimitKb = 10240;

// Widths: Integer int16_t, Single float, Long int32_t, Boolean bool.
struct MainSettings {
  QString WorkFolder;      // PathWork; protocol files, threshold file and tables lie under it
  // The exchange folders (section VEKL_Svyaz, read with the exchange folders
  // in dispatch mode 2), each ending with "\".
  QString OutBoxFolder;        // Outbox: the exchange system takes "svodka.DAT" from here
  QString SendErrorBoxFolder;  // SendErrorBox: where it puts the telegrams it could not send
  QString InBoxFolder;         // InBox: its incoming folder (not used further)
  int16_t FolderWait = 3;      // Zadergka: seconds "svodka.DAT" may stay in Outbox
  QString ArchiveRoot;     // PathArh; month and day folders of the archives lie under it
  QString AerodromeCode = QStringLiteral("ZQ99");  // NameAp
  QString StationIndex = QStringLiteral("99000");  // NameMeteo
  int16_t RunwayCourse = 0;        // Kurs1, degrees: runway end 1
  int16_t SynopCourse = 0;         // 1: the synoptic runway end is end 1, 2: the reciprocal end
  int16_t AerodromeElevation = 200;  // Heigh_Offic, m
  int16_t BarometerElevation = 200;  // Heigh_Bar, m
  // Index = runway end 1..2 (element 0 unused): (BarometerElevation - height
  // of the end) x 0.034164, in kelvin; 0 when the end lies at barometer height.
  std::array<float, 3> ThresholdElevations{};
  // Index = point 0..2: height of the cloud-base sensor above the main
  // observation point, m; element 0 is always 0.
  std::array<int16_t, 3> CloudSensorHeights{};
  int16_t MagneticDeviation = 0;   // M_Deviac, degrees, west negative
  bool WriteDatFiles = false;      // Write_DAT_Files: keep the raw-frame logs
  // DAT_Limit_KB: the most a raw-frame log of the ПЕЛЕНГ line or a meter type
  // grows in a day, in kilobytes (64 .. 1048576; 10240 when missing or out of
  // range). A meter polled every second writes about 4 MB a day.
  int32_t RawLogLimitKb = kDefaultRawLogLimitKb;
  bool BeepsOnly = false;          // PlayBeep: a beep instead of every voice file
  float MinWindSpeed = 1.0F;       // MinValWind, m/s
  float MaxMor = 6000.0F;          // MaxValMDV, m
  float MinMor = 50.0F;            // lower MOR limit of the MOR meters; 250 after the settings
  float MinMorForRvr = 50.0F;      // MinValMDV_R, m
  float MinCloudBase = 10.0F;      // MinValNGO, m
  // Index 0: runway end of RunwayCourse, 1: the reciprocal end (section Ogni).
  std::array<float, 2> EdgeLightIntensity{};        // Kurs1Bok, Kurs2Bok
  std::array<float, 2> CentrelineLightIntensity{};  // Kurs1OS, Kurs2OS
  bool RvrOldMethod = false;       // light intensities not configured: old RVR method
  QString RadarFolder;             // MRLTelDirectory; empty: no radar telegrams
  int16_t DispatchMode = 1;        // VidPosilkiSvodki: 1..4 (2 exchange folders, 4 communications station)
  QString ProgramFolder;           // program folder & "\" when DispatchMode > 1
  int32_t TimeOfDayCalc = 0;       // calculator handle; > 0 only when one was built
  int16_t DefaultLightsStage = 0;  // DefaultOgni: lights stage chosen at night (old RVR method)
  QString SpecialThresholdFile;    // Special_P: SPECI/SPECIAL threshold file under WorkFolder & "izmerit\"
  int32_t LinkPort = 0;            // PortPDSinopt: line to the controller and forecaster, 0 none
  int32_t CommStationPort = 0;     // PortTlgrf: line to the communications station, 0 none
  int16_t TypeItv = 0;             // Type_ITV: protocol of the temperature/humidity meter, 0 or 1
};

// What the reading leaves for start-up and the main window.
struct MainSettingsResult {
  // A fatal fault was told to the operator: the program must end now.
  bool EndProgram = false;
  // the main window's cbMRLTel ("Получить информацию от МРЛ") is disabled and hidden.
  bool RadarButtonOff = false;
  // the main window's frTOD (manual day/twilight/night) is hidden: a calculator was built.
  bool HideManualTimeOfDay = false;
  // Page 3 ("Таблица") of the main window's SSTab1 is available (a threshold file is named).
  bool SpecialTableTabAvailable = false;
  // MinMor as the sensor snapshot carries it (an Integer); 0 until set.
  int16_t SnapshotMinMor = 0;
};

// Where the settings are and what the reading works with.
struct MainSettingsContext {
  zv::ProgramFolders Folders;  // maps the Windows paths of the settings
  QString SettingsFile;   // file-system path of Velk2_N.ini
  QString ProgramFolder;  // file-system path of the program folder, no trailing "/"
  QString CurrentFolder;  // file-system path of the current folder, no trailing "/"
};

// The two calls of the serial-port library through which the settings open
// the link lines. In the program CommWork answers them (the overload below);
// a test may answer them itself.
class SettingsLineCalls {
 public:
  virtual ~SettingsLineCalls() = default;
  // _cmOpenComm: a handle, 0 when the port cannot be opened.
  virtual int32_t OpenComm(const QString& name) = 0;
  // _cmSetState: 0 on failure.
  virtual int32_t SetState(int32_t handle, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                           int32_t flag) = 0;
  // Why the last of the two calls that gave 0 failed: the device and the
  // system's reason.
  virtual zv::PortFault LastPortFault() const = 0;
};

// The notices of a settings reader of the workstation as the operator sees
// them: the notice box, or the plain message box.
zv::SettingsNoticeSink SettingsNoticesTo(OperatorDialogs& dialogs);

// Reads the main settings into `settings` (whose MinWindSpeed, MinMor and
// MinCloudBase hold start-up's presets). Notices go to `dialogs`, the
// time-of-day calculator is made by `tod`, the lines are opened through
// `comm`, whose port map `ports` first takes the [Ports] section of the same
// file (COMn=device).
MainSettingsResult ReadMainSettings(MainSettings& settings, const MainSettingsContext& where,
                                    OperatorDialogs& dialogs, zv::TimeOfDayLibrary& tod, zv::CommWork& comm,
                                    zv::ComPortMap& ports);
MainSettingsResult ReadMainSettings(MainSettings& settings, const MainSettingsContext& where,
                                    OperatorDialogs& dialogs, zv::TimeOfDayLibrary& tod, SettingsLineCalls& lines,
                                    zv::ComPortMap& ports);

// The archive folder ArchiveRoot made when it does not exist: one level, its
// parent must exist (a drive root counts as existing, and the folder that
// stands for the drive is made when needed). False after the notice naming
// it: the program must end.
bool MakeArchiveRoot(const zv::ProgramFolders& folders, const MainSettings& settings, OperatorDialogs& dialogs);

}  // namespace ostrel
