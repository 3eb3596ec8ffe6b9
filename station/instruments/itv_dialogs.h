#pragma once
// What the meter dialogs of the pressure, temperature, humidity and
// precipitation channels do, as plain functions over the station: what a
// dialog shows when it opens, and what its "Ввод" and "Запрос" buttons do.
// The dialogs themselves (station/window) only show this and pass on the
// observer's clicks.
//
// The pressure and temperature/humidity dialog serves the channel the main
// window's value panel chose (MeterDialogIndex: 0 temperature, 1 humidity,
// 2 pressure); the precipitation dialog always serves the precipitation
// channel.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace ostrel {

class Station;
struct ItvMeterRecord;

// The channels a dialog can serve (MeterDialogIndex values, and the
// precipitation dialog's own).
enum ItvDialogChannel : int16_t {
  kDialogTemperature = 0,
  kDialogHumidity = 1,
  kDialogPressure = 2,
  kDialogPrecipitation = 3,
};

// The record a dialog serves: ItvMeters(0), ItvMeters(1), BaroMeter or
// ItvMeters(2).
ItvMeterRecord& DialogRecord(Station& station, ItvDialogChannel channel);
const ItvMeterRecord& DialogRecord(const Station& station, ItvDialogChannel channel);

// What a dialog shows when it is activated.
struct ItvDialogView {
  QString Caption;  // "Управление измерителем - " + the channel's name
  QString Text1;    // the manual value box
  QString LbT;      // temperature dialog: the temperature; humidity dialog: the air temperature
  QString LbH;      // the humidity reading
  QString Lb3;      // precipitation dialog: the hour's precipitation
  bool Frame1Visible = false;  // "Ручной ввод"
  bool Frame2Visible = false;  // "Измеренные значения"
  bool LabelWVisible = false;
  QString LabelWText;
  QColor LabelWFore;
  int16_t SlotAtOpening = 0;
  bool LinkAtOpening = false;
  // The option buttons 0 "Все отключены", 1 main, 2 reserve.
  std::array<QString, 3> OptionCaption;
  std::array<bool, 3> OptionEnabled{true, true, true};
  int16_t SelectedOption = 0;  // -1: none (the slot in use has no meter)
};
ItvDialogView DialogView(const Station& station, ItvDialogChannel channel);

// The frames after a click on option `k` (0 all off, 1 main, 2 reserve).
struct DialogFrames {
  bool Frame1Visible = false;
  bool Frame2Visible = false;
};
DialogFrames FramesAfterOption(ItvDialogChannel channel, int16_t k, DialogFrames now);

// A manual value as the dialogs take it: the text (blanks around it
// allowed) must be a number with "." as the decimal point; nothing
// otherwise. A comma is told apart before (HasDecimalComma).
std::optional<float> ManualNumber(const QString& text);
// The value lies in the channel's range: temperature -40..50 °C, humidity
// 5..100 %, pressure 650..1100 hPa (limits included), precipitation 0 up to
// below 500 mm.
bool ManualValueInRange(ItvDialogChannel channel, float value);
// The journal line of a manual value.
QString ManualValueJournal(ItvDialogChannel channel, float value);
// The journal line of a change of the meter in use (slot 0 all off, 1 main,
// 2 reserve).
QString MeterChoiceJournal(int16_t slot, const QString& paramName);
// The notice of a manual value out of range, or not a number.
inline constexpr char16_t kValueOutOfRange[] = u"Вводимый параметр вне границ допустимого диапазона значений";

// "Ввод": the meter chosen and, when the manual frame is shown, the value
// typed. The meter choice is applied first (journalled when it differs from
// the slot at opening). A value refused then (a decimal comma, not a number,
// out of range) is told to the observer and not taken, the choice stays, and
// the dialog stays open. A value taken goes to the processing, the
// imitator's base and the journal, and the dialog closes.
struct DialogEntry {
  ItvDialogChannel Channel = kDialogTemperature;
  int16_t SelectedSlot = 0;
  int16_t SlotAtOpening = 0;
  bool ManualFrameVisible = false;
  QString Text;
};
enum class DialogOutcome { Close, StayOpen };
DialogOutcome ApplyDialogEntry(Station& station, const DialogEntry& entry);

// "Запрос" of the temperature or humidity dialog: the next poll tick asks
// the meter for a measurement.
void RequestMeasurement(Station& station, ItvDialogChannel channel);

}  // namespace ostrel
