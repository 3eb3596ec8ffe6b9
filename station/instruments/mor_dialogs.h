#pragma once
// What the MOR meter dialog (Form4) and the MOR meters' service window
// (Form7) do, as plain functions over the station: what each shows, what
// their buttons change in the station (the meter records, the meter in use,
// the manual visibility and the main window's captions as data), the journal
// lines and the switch request to the MOR meters. The windows themselves
// (station/window) paint the state these functions leave and pass the
// observer's clicks on; no widget is involved here.
//
// Both serve the point the value panel chose (MeterDialogIndex: 0 the main
// observation point, 1 the end of Kurs1, 2 the reciprocal end). Functions that
// change the main window's captions or looks raise the station's change
// notice (ValueGroup::ValueLabels).
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace ostrel {

class Station;
struct MeterTables;

// ---- The switch request of the MOR meters ----

// The switch request (command 1): its receiver, the complex of the reserve
// MOR meter of point 2 (MorSwitchComplex), and its mask, bit i for point i.
struct MorSwitchRequest {
  int32_t Complex = 0;
  int32_t Mask = 0;
  bool operator==(const MorSwitchRequest&) const = default;
};

// The mask of the meters in use: bit i for each point i whose reserve meter
// is a ФИ-1 and whose main meter is no ФИ-1 or which uses its reserve.
int32_t MorSwitchMask(const MeterTables& meters, const std::array<int16_t, 3>& activeMorMeter);

// The request with `mask` to the receiver; nothing when there is no
// receiver (the reserve meter record of point 2 has no complex).
std::optional<MorSwitchRequest> MorSwitchRequestOf(const Station& station, int32_t mask);

// Queues the request on the instrument exchange engine; its result is not
// looked at (a meter that does not follow shows in its answers).
void SendMorSwitchRequest(Station& station, const MorSwitchRequest& request);

// ---- The MOR meter dialog (Form4) ----

// The controls of the dialog and its own state, as data. A new dialog starts
// from these values (its design); the dialog keeps them while it is hidden
// and the next opening refreshes only what the activation sets.
struct MorDialogState {
  QString Caption;
  // Option1: 0 "Все отключены", 1 the main meter, 2 the reserve meter.
  std::array<QString, 3> OptionCaption{QStringLiteral("Все отключены"), QStringLiteral("Основной"),
                                       QStringLiteral("Резервный")};
  std::array<bool, 3> OptionEnabled{true, true, true};
  int16_t OptionTicked = 0;  // -1: none
  bool LabelWVisible = true;  // the state line of the meter in use
  QString LabelWText;
  QColor LabelWFore;
  bool Frame2Visible = true;  // "Измеренные значения"
  QString Label2, Label3, Label4;  // transmittance, base, MOR
  bool Command1Enabled = true;     // "Запрос"
  bool Check1 = false;             // "Ручной ввод"
  bool Frame1Visible = false;      // the manual entry
  bool SingleLight = false;        // "Огонь" ticked (else "МДВ")
  bool OgonEnabled = true;
  QString Text1 = QStringLiteral("3500");
  bool CommandQEnabled = true;  // "Отмена"
  int16_t SelectedSlot = 0;     // the meter the dialog is set to
  bool Activated = false;
};

// The point the dialog serves: MeterDialogIndex (held to 0..2).
int16_t MorDialogPoint(const Station& station);

// The dialog is opened (or opened again): the measured values emptied, the
// quantities the time of day allows, the meter in use chosen with its state
// line, the value to start from in Text1, the caption and the meter choices;
// in manual mode "Ручной ввод" ticked and the manual frame shown.
void ActivateMorDialog(Station& station, MorDialogState& dialog);
// A click on the meter choice `slot` (0 all off, 1 main, 2 reserve).
void ChooseMorMeter(const Station& station, MorDialogState& dialog, int16_t slot);
// A click on "МДВ" (false) or "Огонь" (true): ManualSingleLight follows.
void ChooseManualQuantity(Station& station, MorDialogState& dialog, bool singleLight);
// "Ручной ввод" ticked or unticked: the manual mode starts or ends at once
// (ManualMorMode, the looks and captions of the main window).
void TickManualEntry(Station& station, MorDialogState& dialog, bool ticked);
// "Запрос": the next poll tick asks the chosen meter for a measurement.
void RequestMorMeasurement(Station& station, MorDialogState& dialog);

// What "Ввод" does, decided from the dialog and the station before anything
// changes.
enum class MorDialogOutcome { Hide, StayOpen };
struct MorMeterChange {
  int16_t Point = 0;
  int16_t Slot = 0;
  QString Journal;        // empty: no line (all meters off)
  int ClearedIndex = -1;  // Mor and Rvr (PointMeterIndex) of the other ФИ-1 set to no data; -1 none
  std::optional<MorSwitchRequest> Switch;
  bool operator==(const MorMeterChange&) const = default;
};
struct MorManualValue {
  float Value = 0;  // to ShowRvr: a MOR, 0 (nothing seen) or -1015 (not observable)
  std::optional<int16_t> SingleLightDistance;  // set when the entry gives one
  std::optional<bool> SingleLight;             // ManualSingleLight for ShowRvr
  QString Journal;
  bool operator==(const MorManualValue&) const = default;
};
struct MorDialogEntry {
  // A value that is no distance or one the station cannot hold: the notice,
  // and nothing else happens.
  std::optional<QString> Refusal;
  std::optional<MorMeterChange> Change;
  bool Comma = false;  // the typed number has a comma: the notice, the dialog stays open
  std::optional<MorManualValue> Manual;
  bool ClearManualValues = false;  // no manual frame: ManualMor and ManualRvr no data
  MorDialogOutcome Outcome = MorDialogOutcome::Hide;
};
MorDialogEntry PlanMorDialogEntry(const Station& station, const MorDialogState& dialog);
// Carries the entry out: notices, the change of meter with its journal line,
// records and switch request, the manual value through ShowRvr.
MorDialogOutcome ApplyMorDialogEntry(Station& station, MorDialogState& dialog, const MorDialogEntry& entry);
// "Ввод": PlanMorDialogEntry, then ApplyMorDialogEntry.
MorDialogOutcome EnterMorDialog(Station& station, MorDialogState& dialog);

// The notices of typed values that are no distance or one the station
// cannot hold.
QString SingleLightTooFarNotice();
QString NumberOutOfRangeNotice();
QString ManualValueMissingNotice();
QString ManualValueNotNumberNotice(const QString& typed);
QString ManualValueNegativeNotice(const QString& typed);
// A manual value: blanks at both ends, an optional sign, digits with "."
// as the decimal point, an optional exponent.
bool IsManualNumber(const QString& text);

// ---- The MOR meters' service window (Form7) ----

// How a frame of values stands after the opening.
enum class FrameShow { Unchanged, Shown, Hidden };

// One side of the window: slot 1 the main meter (FrameOsn, left), slot 2
// the reserve (FrameRes, right).
struct MorServiceSide {
  QString FrameCaption;  // empty: the design's "Измеритель ОТСУТСТВУЕТ" stays
  bool FrameEnabled = true;
  FrameShow Fi1 = FrameShow::Unchanged;     // Frame1: ФИ-1 values (and the imitator's)
  FrameShow Vv1 = FrameShow::Unchanged;     // FrameVV: ВВ-1 values and lamps
  FrameShow Peleng = FrameShow::Unchanged;  // Frame2: ПЕЛЕНГ values
  bool ClearPeleng = false;                 // the ПЕЛЕНГ fields emptied
  bool CommandEnabled = true;               // "Запрос"
  QString LindText;
  QColor LindFore;
};

struct MorServiceOpening {
  QString Caption;
  QString Journal;
  std::optional<MorSwitchRequest> Switch;
  std::array<MorServiceSide, 2> Sides;  // [slot - 1]
};
MorServiceOpening MorServiceOpeningOf(const Station& station, int16_t point);
// Opening: the journal line and the switch request with the point counted
// on its main meter; returns what the window shows.
MorServiceOpening OpenMorService(Station& station, int16_t point);

// "Запрос" of a side: a measurement at the next poll tick, the meter counted
// as answering until the poll finds otherwise.
void RequestMorServiceMeasurement(Station& station, int16_t point, int16_t slot);

struct MorServiceClosing {
  QString Journal;
  // The switch request with the meters really in use, when the opening sent
  // one: the equipment goes back to what ActiveMorMeter says. None while the
  // program ends (its exit has told the meters already).
  std::optional<MorSwitchRequest> Switch;
};
MorServiceClosing MorServiceClosingOf(const Station& station, int16_t point, bool openingSentSwitch);
// Closing: the journal line, the switch request back, and the service mode
// of both meters of the point ended.
void CloseMorService(Station& station, int16_t point, bool openingSentSwitch);

}  // namespace ostrel
