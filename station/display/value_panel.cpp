/*
 * Maps a mouse gesture on a value label to the window it opens and to the place index that window
 * serves. The station is read only for the cloud-layer rules. Only Shift, Ctrl and Alt count.
 * Shift alone on a press opens a service window, and a click whose press held Shift opens nothing,
 * so each gesture opens at most one window.
 */
#include "station/display/value_panel.h"

#include "station/model/station.h"

namespace ostrel {

namespace {

// Other modifiers, such as keypad or meta, are masked off before any test.
constexpr Qt::KeyboardModifiers kCounted = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

PanelRoute RouteTo(PanelWindow window, int index) { return {window, static_cast<int16_t>(index)}; }

// The clouds dialog of layer `layer` (0..2) can be opened: layers 2 and 3
// not while the sky is reported clear, layer 3 only after a second layer.
bool CloudLayerOpens(const Station& st, int layer) {
  // Layer index 0 is always allowed; indices 1 and 2 are refused once sky clear has been entered.
  if (layer >= 1 && st.Reports.SkyClearEntered) return false;
  if (layer == 2) {
    const QString second = st.Labels.L_HNDL(1).Caption.trimmed();
    // Layer index 2 also needs a second-layer caption that is neither blank nor SKC in any letter
    // case; for example, " skc " trims to SKC and refuses.
    if (second.isEmpty() || second.compare(QStringLiteral("SKC"), Qt::CaseInsensitive) == 0) return false;
  }
  return true;
}

}  // namespace

PanelRoute RouteValuePanel(const Station& st, PanelLabel label, int index, PanelGesture gesture,
                           Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers held = modifiers & kCounted;
  const bool shiftAlone = held == Qt::ShiftModifier;
  const bool shiftHeld = held.testFlag(Qt::ShiftModifier);
  const bool press = gesture == PanelGesture::Press;
  // A click whose press held Shift belongs to the press: with Shift alone the
  // press opened the service window, with Ctrl or Alt too nothing opens.
  const bool plainClick = !press && !shiftHeld;

  switch (label) {
    case PanelLabel::L_Fsr2m:
    case PanelLabel::L_Vsr2m:
      if (index != 1 && index != 2) return {};
      if (press) return shiftAlone ? RouteTo(PanelWindow::WindServiceWindow, index) : PanelRoute{};
      return plainClick ? RouteTo(PanelWindow::WindMeterDialog, index) : PanelRoute{};
    case PanelLabel::L_NGO:
      // The cloud base acts on the press only: a click returns no route, and the dialog needs the
      // left button with no counted modifier.
      if (index < 0 || index > 2 || !press) return {};
      if (shiftAlone) return RouteTo(PanelWindow::CloudServiceWindow, index);
      if (held == Qt::NoModifier && button == Qt::LeftButton) return RouteTo(PanelWindow::CloudMeterDialog, index);
      return {};
    case PanelLabel::L_MDV:
      if (index < 0 || index > 2) return {};
      if (press) return shiftAlone ? RouteTo(PanelWindow::MorServiceWindow, index) : PanelRoute{};
      return plainClick ? RouteTo(PanelWindow::MorMeterDialog, index) : PanelRoute{};
    case PanelLabel::L_ITV:
      if (press || (index != 0 && index != 1)) return {};
      return RouteTo(PanelWindow::MeteoMeterDialog, index);
    case PanelLabel::L_BAR:
      return press ? PanelRoute{} : RouteTo(PanelWindow::MeteoMeterDialog, 2);
    case PanelLabel::L_HNDL:
      if (press) return {};
      if (index >= 0 && index <= 2) return CloudLayerOpens(st, index) ? RouteTo(PanelWindow::CloudsEntry, index) : PanelRoute{};
      // Present weather and recent weather share one dialog, told apart by index 1 and index 2.
      if (index == 3) return RouteTo(PanelWindow::WeatherEntry, 1);
      // The runway-state and wind-shear routes carry no index, so the dialog index stays as it
      // was.
      if (index == 4) return {PanelWindow::RunwayStateEntry, std::nullopt};
      return {};
    case PanelLabel::l_RE:
      return press ? PanelRoute{} : RouteTo(PanelWindow::WeatherEntry, 2);
    case PanelLabel::L_SDVIG_Vetra:
      return press ? PanelRoute{} : PanelRoute{PanelWindow::WindShearEntry, std::nullopt};
  }
  return {};
}

}  // namespace ostrel
