#pragma once
// What the cloud-base meters' windows show and do, as plain functions over
// the station; the windows (station/window) only paint this and pass on the
// observer's clicks.
//
// The cloud-base meter dialog serves one observation point (MeterDialogIndex
// 0, 1 or 2): whether the meter in use answers and its last readings, a
// measurement asked ("Запрос"), and the meter the point uses: main, reserve
// or none ("Ввод"). The cloud-base service window serves the same point for
// the technician: both meters side by side, a measurement asked of either,
// whose technical state the state panels show (the ЛВВХ's 25 items, the
// ПРОМИНЬ's heater), the start and end of servicing journalled.
//
// Slots are 1 (main meter) and 2 (reserve meter); 0 stands for none.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

#include "station/instruments/meter_dialog_parts.h"

namespace ostrel {

class Station;

// ---- The cloud-base meter dialog ----

// The value frame shown for the meter in use: none (no meter, an imitator),
// the ДВО's ("Измеренные значения ДВО"), the ЛВВХ's ("Измеренные знач.
// ЛВВХ") or the ПРОМИНЬ's ("Измеренные знач. ПРОМИНЬ").
enum class CloudValueFrame { None, Dvo, Lvvh, Promin };

// What the dialog shows when it is activated.
struct CloudDialogView {
  QString Caption;           // "Управление измерителем - " + the main meter's ParamName
  int16_t SelectedSlot = 0;  // the meter in use at the point
  bool LabelWVisible = false;  // only with a meter in use
  QString LabelWText;
  QColor LabelWFore;         // green (palette 2) answering, red (palette 4) not
  CloudValueFrame Frame = CloudValueFrame::None;  // by type, whatever the link, its fields empty
  MeterChoices Choices;  // "(ЛВВХ)", "(ДВО)", "(ПРОМИНЬ)", "(имитатор)"
};
CloudDialogView CloudMeterDialogView(const Station& station, int16_t point);

// "Запрос" of a value frame: the next cloud-base poll tick asks meter
// `slot` of `point` for a measurement. Slot 0 asks nothing.
void RequestCloudMeasurement(Station& station, int16_t point, int16_t slot);

// "Ввод" with the choice `selected` (-1 none ticked). The meter in use
// unchanged: nothing happens. Otherwise the point's L_NGO is emptied and the
// change journalled; a meter chosen becomes the one in use, is marked
// answering and asked at the next tick, and the 125-s grace time of a
// missing 2-minute cloud base starts again; all off marks the meter that was
// in use lost (LinkOk off, four errors) and, at a runway end, drops the
// end's 2-minute cloud base and its Ngo_Ruch caption (unless the end is the
// one in use and the manual cloud base stands for it). The main window is
// told through the change notice. True when the meter in use changed.
bool ApplyCloudMeterChoice(Station& station, int16_t point, int16_t selected);

// The type of a cloud-base meter as its choice and frame captions name it:
// "ЛВВХ", "ДВО", "ПРОМИНЬ", "имитатор"; empty for no usable meter.
QString CloudTypeName(int16_t type);

// ---- The cloud-base meters' service window ----

// One meter's side of the service window.
struct CloudServiceSide {
  QString FrameCaption;        // "Основной (ЛВВХ)" ...; "Измеритель ОТСУТСТВУЕТ" without a meter
  bool OptionVisible = true;   // "Показывать состояние измерителя"
  bool RequestEnabled = true;  // "Запрос"
};

// The two state panels: the ЛВВХ's items, the ПРОМИНЬ's heater.
struct CloudStatePanels {
  bool Lvvh = true;
  bool Promin = false;
  bool operator==(const CloudStatePanels&) const = default;
};
// The panels that show the state of a meter of type `type` (ЛВВХ, ДВО none,
// ПРОМИНЬ); other types leave `now` as it is.
CloudStatePanels StatePanelsFor(int16_t type, CloudStatePanels now);

struct CloudServiceView {
  QString Caption;  // the main meter's ParamName & "(сервис)"
  std::array<CloudServiceSide, 2> Sides;  // index slot - 1
  CloudStatePanels Panels;  // for the main meter, whose state is shown first
};
CloudServiceView CloudServiceWindowView(const Station& station, int16_t point);

// Opening the service window: "Измеритель <name> на сервисном обслуживании"
// journalled for the main and then the reserve meter, and both asked at the
// next poll tick; returns what the window shows.
CloudServiceView OpenCloudService(Station& station, int16_t point);

// "Запрос" of a side (also run when its state option is chosen): the next
// poll tick asks the meter, which counts as answering until the polls find
// otherwise.
void RequestCloudServiceMeasurement(Station& station, int16_t point, int16_t slot);

// Closing the service window: "Сервисное обслуживание измерителя " & the
// main meter's ParamName & " закончено " journalled once.
void CloseCloudService(Station& station, int16_t point);

}  // namespace ostrel
