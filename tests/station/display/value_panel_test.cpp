// Which window a click or a press on a value label of the main window opens,
// and which MeterDialogIndex it serves.
#include <gtest/gtest.h>

#include "station/display/value_panel.h"
#include "station/model/station.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

// Shorter names for the two gestures; a row's gesture is also printed as "press" or "click" when
// an expectation fails.
constexpr auto kPanelPress = PanelGesture::Press;
constexpr auto kPanelClick = PanelGesture::Click;
// Shift alone is the only modifier set that opens a service window. In the tables, Shift together
// with Ctrl or Alt routes to no window, and so does a plain press on a wind label.
constexpr Qt::KeyboardModifiers kNoKeys = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShiftAlone = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ShiftModifier | Qt::ControlModifier;
const Qt::KeyboardModifiers kAltShift = Qt::ShiftModifier | Qt::AltModifier;

// One routing row. The first five fields are the input handed to RouteValuePanel, and the last two
// are the expected result. Rows that route to PanelWindow::None expect no MeterDialogIndex.
struct PanelCase {
  PanelLabel label;
  int index;
  PanelGesture gesture;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  PanelWindow window;
  std::optional<int16_t> meterDialogIndex;
};

// Checks the window and the dialog index separately, so a row can fail on either one alone. The
// tag `what` says which table the row came from, and the modifiers are printed through toInt().
void ExpectRoute(const Station& st, const PanelCase& r, const char* what) {
  const PanelRoute got = RouteValuePanel(st, r.label, r.index, r.gesture, r.button, r.modifiers);
  EXPECT_EQ(got.Window, r.window) << what << ": label " << static_cast<int>(r.label) << " index " << r.index
                                  << (r.gesture == kPanelPress ? " press" : " click") << " modifiers " << r.modifiers.toInt();
  EXPECT_EQ(got.MeterDialogIndex, r.meterDialogIndex) << what << ": label " << static_cast<int>(r.label) << " index "
                                                      << r.index;
}

// Uses the fixture's station as it is built. None of these routes reads station state.
TEST(ValuePanelRoutes, MeterLabels) {
  testing_support::StationFixture fixture;
  using W = PanelWindow;
  using L = PanelLabel;
  // A named nullopt keeps the rows short where the optional field expects no index.
  const std::nullopt_t none = std::nullopt;
  // The dialog index is the label's index, with one exception: L_BAR with index 0 serves
  // MeteoMeterDialog with index 2, after the two L_ITV labels take 0 and 1. Wind routes only ends
  // 1 and 2, so index 3 gets no window.
  const PanelCase routes[] = {
      // Wind: a click opens the dialog, a press with Shift alone (any button)
      // the service window; the speed behaves as the direction.
      {L::L_Fsr2m, 1, kPanelClick, Qt::LeftButton, kNoKeys, W::WindMeterDialog, 1},
      {L::L_Fsr2m, 2, kPanelClick, Qt::LeftButton, Qt::ControlModifier, W::WindMeterDialog, 2},
      {L::L_Vsr2m, 2, kPanelClick, Qt::LeftButton, kNoKeys, W::WindMeterDialog, 2},
      {L::L_Fsr2m, 1, kPanelPress, Qt::LeftButton, kShiftAlone, W::WindServiceWindow, 1},
      {L::L_Fsr2m, 2, kPanelPress, Qt::RightButton, kShiftAlone, W::WindServiceWindow, 2},
      {L::L_Vsr2m, 1, kPanelPress, Qt::NoButton, kShiftAlone, W::WindServiceWindow, 1},
      {L::L_Fsr2m, 1, kPanelPress, Qt::LeftButton, kNoKeys, W::None, none},
      {L::L_Fsr2m, 1, kPanelPress, Qt::LeftButton, kCtrlShift, W::None, none},
      {L::L_Fsr2m, 1, kPanelPress, Qt::LeftButton, kAltShift, W::None, none},
      // The click of a Shift press opens nothing more.
      {L::L_Fsr2m, 1, kPanelClick, Qt::LeftButton, kShiftAlone, W::None, none},
      {L::L_Fsr2m, 1, kPanelClick, Qt::LeftButton, kCtrlShift, W::None, none},
      // Keypad and other modifiers do not count.
      {L::L_Fsr2m, 1, kPanelPress, Qt::LeftButton, kShiftAlone | Qt::KeypadModifier, W::WindServiceWindow, 1},
      {L::L_Fsr2m, 3, kPanelClick, Qt::LeftButton, kNoKeys, W::None, none},
      // Cloud base: both on the press.
      {L::L_NGO, 0, kPanelPress, Qt::LeftButton, kNoKeys, W::CloudMeterDialog, 0},
      {L::L_NGO, 2, kPanelPress, Qt::LeftButton, kNoKeys, W::CloudMeterDialog, 2},
      {L::L_NGO, 0, kPanelPress, Qt::RightButton, kNoKeys, W::None, none},
      {L::L_NGO, 0, kPanelPress, Qt::RightButton, kShiftAlone, W::CloudServiceWindow, 0},
      {L::L_NGO, 1, kPanelPress, Qt::LeftButton, kShiftAlone, W::CloudServiceWindow, 1},
      {L::L_NGO, 1, kPanelPress, Qt::LeftButton, Qt::ControlModifier, W::None, none},
      {L::L_NGO, 1, kPanelPress, Qt::LeftButton, kCtrlShift, W::None, none},
      {L::L_NGO, 1, kPanelClick, Qt::LeftButton, kNoKeys, W::None, none},
      // MOR.
      {L::L_MDV, 1, kPanelClick, Qt::LeftButton, kNoKeys, W::MorMeterDialog, 1},
      {L::L_MDV, 0, kPanelPress, Qt::MiddleButton, kShiftAlone, W::MorServiceWindow, 0},
      {L::L_MDV, 1, kPanelPress, Qt::LeftButton, kCtrlShift, W::None, none},
      {L::L_MDV, 1, kPanelClick, Qt::LeftButton, kCtrlShift, W::None, none},
      {L::L_MDV, 2, kPanelClick, Qt::LeftButton, kShiftAlone, W::None, none},
      // Temperature, humidity, pressure.
      {L::L_ITV, 0, kPanelClick, Qt::LeftButton, kNoKeys, W::MeteoMeterDialog, 0},
      {L::L_ITV, 1, kPanelClick, Qt::LeftButton, kNoKeys, W::MeteoMeterDialog, 1},
      {L::L_BAR, 0, kPanelClick, Qt::LeftButton, kNoKeys, W::MeteoMeterDialog, 2},
      {L::L_BAR, 0, kPanelPress, Qt::LeftButton, kShiftAlone, W::None, none},
  };
  // Every row runs against the same station, so the order of rows does not matter here.
  for (const PanelCase& r : routes) ExpectRoute(*fixture.station, r, "meters");
}

// Unlike the meter labels, cloud layers depend on station state: the sky-clear flag and the
// caption of the second layer.
TEST(ValuePanelRoutes, ReportGroups) {
  testing_support::StationFixture fixture;
  Station& st = *fixture.station;
  using W = PanelWindow;
  using L = PanelLabel;
  const std::nullopt_t none = std::nullopt;
  // Every report group opens on a plain left click with no modifiers, so only the label, index and
  // expected result vary.
  const auto click = [](PanelLabel label, int index, PanelWindow window, std::optional<int16_t> meterDialogIndex) {
    return PanelCase{label, index, kPanelClick, Qt::LeftButton, kNoKeys, window, meterDialogIndex};
  };
  // L_HNDL index 3 and l_RE both open WeatherEntry, as dialog indices 1 and 2. L_HNDL index 4
  // opens RunwayStateEntry with no index. Indices 5 and -1 route to nothing.
  const PanelCase fixed[] = {
      click(L::L_HNDL, 3, W::WeatherEntry, 1),   click(L::L_HNDL, 4, W::RunwayStateEntry, none),
      click(L::l_RE, 0, W::WeatherEntry, 2),     click(L::L_SDVIG_Vetra, 0, W::WindShearEntry, none),
      click(L::L_HNDL, 5, W::None, none),        click(L::L_HNDL, -1, W::None, none),
  };
  for (const PanelCase& r : fixed) ExpectRoute(st, r, "groups");

  // The clouds of a layer: layer 1 always; layers 2 and 3 not while the sky
  // is reported clear; layer 3 only after a second layer.
  struct Clouds {
    // Written into Reports.SkyClearEntered before the three layers are checked.
    bool skyClear;
    // Written as the caption of L_HNDL(1), the second layer. Per the table, "skc" in any case,
    // surrounded by spaces, counts as no second layer, just like blanks or an empty caption.
    const char* layer2;
    // Whether layers 0, 1 and 2 are expected to open CloudsEntry.
    bool opens0, opens1, opens2;
  } clouds[] = {
      {true, "BKN040", true, false, false},  {false, "BKN040", true, true, true}, {false, "skc", true, true, false},
      {false, " SKC ", true, true, false},   {false, "  ", true, true, false},     {false, "", true, true, false},
  };
  // Each row sets both pieces of state before its three checks, so nothing carries over from the
  // row before.
  for (const Clouds& c : clouds) {
    st.Reports.SkyClearEntered = c.skyClear;
    st.Labels.L_HNDL(1).Caption = QString::fromUtf8(c.layer2);
    const bool opens[] = {c.opens0, c.opens1, c.opens2};
    for (int layer = 0; layer <= 2; ++layer) {
      // An open layer serves its own layer number as the dialog index. The second-layer caption
      // tags any failure.
      ExpectRoute(st, click(L::L_HNDL, layer, opens[layer] ? W::CloudsEntry : W::None,
                      opens[layer] ? std::optional<int16_t>(layer) : none),
            c.layer2);
    }
  }
}

}  // namespace
