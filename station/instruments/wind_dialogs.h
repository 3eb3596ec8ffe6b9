#pragma once
// What the wind meters' windows show and do, as plain functions over the
// station; the windows (station/window) only paint this and pass on the
// observer's clicks.
//
// The wind meter dialog serves one runway end (MeterDialogIndex 1 or 2): it
// shows whether the meter in use answers and its last readings, asks it for a
// measurement ("Запрос"), and chooses the meter the end uses: main, reserve or
// none ("Ввод"). The wind meters' service window serves the same end for the
// technician: both meters side by side, a measurement asked of either, the
// МАРК-60 heaters switched, the start and end of servicing journalled.
//
// Slots are 1 (main meter) and 2 (reserve meter); 0 stands for none.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "station/instruments/meter_dialog_parts.h"

namespace ostrel {

class Station;
struct CurrentValuesRecord;

// ---- The wind meter dialog ----

// The value frame the dialog shows for the meter in use: none, the
// МАРК-60's ("Измеренные знач. МАРК60") or the М63's ("Измеренные значения
// М63").
enum class WindValueFrame { None, Mark60, M63 };

// What the dialog shows when it is activated.
struct WindDialogView {
  QString Caption;          // "Управление измерителем - " + the main meter's MeterName
  int16_t SlotAtOpen = 0;   // the meter in use at the end when the dialog opened
  QString LabelWText;       // the state of the meter in use; empty with none in use
  QColor LabelWFore;        // green (palette 2) answering, red (palette 4) not
  WindValueFrame Frame = WindValueFrame::None;  // only for an answering МАРК-60 or М63
  MeterChoices Choices;  // "(МАРК 60)", "(M - 63)" with a Latin M, "(имитатор)"
};
WindDialogView WindMeterDialogView(const Station& station, int16_t end);

// "Запрос" of either value frame: the next wind poll tick asks meter `slot`
// of `end` for a measurement (its PollCounter set to its PollPeriod). Slot 0
// asks nothing.
void RequestWindMeasurement(Station& station, int16_t end, int16_t slot);

// The journal line of a change of the wind meter in use at the end whose
// course text is `courseText` ("070").
QString WindMeterChoiceJournal(int16_t slot, const QString& courseText);

// "Ввод": the choice ticked (`selected`, -1 none) against the meter in use
// when the dialog opened. Unchanged (or nothing ticked): nothing happens.
// Otherwise the end's meter in use becomes `selected`, the end's wind
// captions are emptied and the change journalled; all off hides the end's
// wind rose and resets its 2-minute values, a meter chosen is marked
// answering (the polls find out whether it is) with its rose shown. The main
// window is told through the change notice. True when the meter in use
// changed.
bool ApplyWindMeterChoice(Station& station, int16_t end, int16_t slotAtOpen, int16_t selected);

// The 2-minute values of both meters of `end` (WindMax2m, CrossMax2m,
// CrossMean2m, AlongMax2m, AlongMean2m, WindSpeed2m, WindDir2m) become no
// data; the 1-minute values and the rest stay.
void ResetCourseWindValues(CurrentValuesRecord& values, int end);

// Closing the dialog (after "Ввод", "Отмена" or its close box): while the
// end's L_Fsr2m has the manual-wind look and a meter is in use, that meter's
// 2-minute direction becomes no data.
void CloseWindMeterDialog(Station& station, int16_t end);

// ---- The wind meters' service window ----

// The type of a wind meter as its choice and frame captions name it:
// "МАРК 60", "M - 63" (a Latin M), "имитатор"; empty for no usable meter.
QString WindTypeName(int16_t type);

// One meter's side of the service window.
struct WindServiceSide {
  QString FrameCaption;           // "Основной (МАРК 60)" ...; "Измеритель ОТСУТСТВУЕТ" without a meter
  std::array<QString, 3> Titles;  // the titles of its three value fields
  bool StateFrameVisible = false;  // "Состояние датчика" (МАРК-60 only)
};

struct WindServiceView {
  QString Caption;  // "Сервисное обслужевание измерителей ветра № " + end
  std::array<WindServiceSide, 2> Sides;  // index slot - 1
};
WindServiceView WindServiceWindowView(const Station& station, int16_t end);

// Opening the service window: "Измеритель <name> на сервисном обслуживании"
// journalled for the main and then the reserve meter (also without a reserve
// meter); returns what the window shows.
WindServiceView OpenWindService(Station& station, int16_t end);

// "Запрос" of a side: the next poll tick asks the meter, which counts as
// answering (LinkOk, no errors) until the polls find otherwise.
void RequestWindServiceMeasurement(Station& station, int16_t end, int16_t slot);

// The heater buttons of a side: "ВЧ" (high-frequency) and "НЧ"
// (low-frequency). The button's caption, which the МАРК-60 decoder keeps,
// tells the action.
enum class WindHeater { HighFrequency, LowFrequency };
struct HeaterAction {
  std::vector<int32_t> Commands;  // MeterCommand codes queued to the meter's complex, in order
  QString Journal;
};
// "Вкл. ВЧ подогрев": command 2; any other caption: 3. "Вкл. НЧ подогрев":
// command 4; any other caption: 5 and then 3. Each with its journal line.
HeaterAction HeaterButtonAction(const Station& station, int16_t end, int16_t slot, WindHeater heater,
                                const QString& caption);
// The action queued (parameter 0, to a meter with a complex) and journalled;
// the caption changes only with the meter's next answer.
void PressHeaterButton(Station& station, int16_t end, int16_t slot, WindHeater heater, const QString& caption);

// Closing the service window: the manual-wind look's direction rule (with
// the meter in use answering); the end's wind rose shown again when the end
// has an answering meter in use; "Сервисное обслуживание измерителя <name>
// закончено " journalled for the main and the reserve meter; no meter window
// served any more (MeterDialogIndex 0).
void CloseWindService(Station& station, int16_t end);

}  // namespace ostrel
