#pragma once
// The value panel of the main window as buttons: which window a click or a
// mouse press on a value label opens, and which place (MeterDialogIndex) the
// window is to serve. A plain decision over the station; the main window
// turns its mouse events into it and opens what it says.
//
// A click on a value opens the control dialog of the meter behind it; a press
// with the Shift key alone (no Ctrl, no Alt; any button) opens that meter
// group's service window, and the click the press belongs to opens nothing
// more: one gesture, one window. Shift with Ctrl or Alt opens nothing. The
// cloud base opens its windows on the press (left button without Shift, Ctrl
// or Alt: the dialog). A click on one of the observer's report groups opens
// its entry dialog; the clouds of layers 2 and 3 only where they can be
// entered.
#include <Qt>

#include <cstdint>
#include <optional>

namespace ostrel {

class Station;

// The labels of the panel that open windows.
enum class PanelLabel {
  L_Fsr2m,        // 2-minute wind direction, runway end 1..2
  L_Vsr2m,        // 2-minute mean speed, runway end 1..2 (as the direction)
  L_NGO,          // cloud base, point 0..2
  L_MDV,          // MOR, point 0..2
  L_ITV,          // 0 temperature, 1 humidity
  L_BAR,          // station pressure
  L_HNDL,         // report groups: clouds 0..2, weather 3, runway state 4
  l_RE,           // recent weather
  L_SDVIG_Vetra,  // wind shear
};

// What happened on the label: a mouse button went down, or a click (the left
// button pressed and released on it) ended.
enum class PanelGesture { Press, Click };

// The windows the panel opens.
enum class PanelWindow {
  None,
  WindMeterDialog,     // wind meter dialog of a runway end
  WindServiceWindow,   // wind meters' service window
  CloudMeterDialog,    // cloud-base meter dialog of a point
  CloudServiceWindow,  // cloud-base meters' service window
  MorMeterDialog,      // MOR meter dialog of a point
  MorServiceWindow,    // MOR meters' service window
  MeteoMeterDialog,    // temperature, humidity and pressure meter dialog
  CloudsEntry,         // the clouds dialog of a layer
  WeatherEntry,        // the weather dialog: 1 present, 2 recent weather
  RunwayStateEntry,    // the runway-state dialog
  WindShearEntry,      // the wind-shear dialog
};

struct PanelRoute {
  PanelWindow Window = PanelWindow::None;
  // The MeterDialogIndex the window serves; none: it stays as it was.
  std::optional<int16_t> MeterDialogIndex;
  bool operator==(const PanelRoute&) const = default;
};

// The route of `gesture` on label `label` (control-array index `index`) with
// mouse `button` and the keyboard `modifiers` of the event (only Shift, Ctrl
// and Alt count). The clouds groups read the sky-clear flag and the
// second layer's caption (L_HNDL(1)) from the station.
PanelRoute RouteValuePanel(const Station& station, PanelLabel label, int index, PanelGesture gesture,
                           Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

}  // namespace ostrel
