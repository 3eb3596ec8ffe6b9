#pragma once
// The value labels of the main window as data: their captions and looks.
//
// The captions are a shared format: the display refresh writes them, other
// writers (the wind sample, the manual entries, the meter restore and fault
// procedures, the runway-end switch) write the same labels in the same
// forms, and the data link carries them as they are. The window paints what
// is here (PaintMainWindowLabels, station/window), only the fields that
// changed since it last painted; a field that was never set leaves the label
// as the window built it.
//
// The numbers the reports and the criteria read are kept beside their
// captions (ShownNumbers): the writer of such a caption writes the number it
// shows in the same call (station/model/shown_numbers.h), and no report
// parses a caption.
#include <QColor>
#include <QString>

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

namespace ostrel {

// One label: caption, text and background colours, background style
// (transparent or opaque), visibility and tooltip.
struct LabelState {
  QString Caption;
  QColor Fore;          // text colour
  QColor Back;          // background colour (shown while Opaque)
  bool Opaque = false;  // the label fills its background
  bool Visible = true;
  QString ToolTip;
  bool operator==(const LabelState&) const = default;
};

// Labels of a control array, indexed as the main window indexes it.
template <int First, int Last>
class LabelArray {
 public:
  static constexpr int Lower = First;
  static constexpr int Upper = Last;
  LabelState& operator()(int index) {
    assert(index >= First && index <= Last);
    return items_.at(static_cast<std::size_t>(index - First));
  }
  const LabelState& operator()(int index) const {
    assert(index >= First && index <= Last);
    return items_.at(static_cast<std::size_t>(index - First));
  }
  bool operator==(const LabelArray&) const = default;

 private:
  std::array<LabelState, Last - First + 1> items_{};
};

// The number a label shows, kept beside its caption: none while the caption
// shows no number (empty, blank, or a form without digits as "VRB" or
// " - нет").
using ShownNumber = std::optional<double>;

// A further cloud layer as its label (L_HNDL(1), (2)) shows it: the height
// and the layer's code; while the label is empty, no code and height 0.
struct ShownCloudLayer {
  double Height = 0;
  QString Code;
  bool operator==(const ShownCloudLayer&) const = default;
};

// The RVR a point's label (L_RVR) shows, as its form and metres: nothing
// (an empty caption), a number of metres ("550"), below the lights' range
// ("BLW 200", "BLW 50": Metres 200 or 50), above the meter's range (">2200":
// Metres 2200), below the RVR limit of a manual MOR ("M" & Metres), or a value
// that is not known ("////M" of a meter, "////" of a manual MOR not observed).
struct ShownRvr {
  enum class Form : uint8_t { None, Metres, Below, Above, BelowLimit, NotKnown };
  Form Is = Form::None;
  int Metres = 0;
  bool operator==(const ShownRvr&) const = default;
};

// The numbers of the labels that the reports and the criteria read, each
// exactly as its caption shows it (rounded as the caption rounds it).
struct ShownNumbers {
  // L_Vsr2m(end) and L_Fsr2m(end), index end - 1: the 2-minute mean speed
  // (m/s) and direction (degrees; none for "VRB"). The report wind
  // statistics also measure the gust against the speed the observer sees.
  std::array<ShownNumber, 2> MeanSpeed, MeanDirection;
  // L_Fsr10m, L_Vsr10m, L_VMax10m: the ten-minute wind of the end in use.
  ShownNumber Direction10m, Speed10m, Gust10m;
  // L_RVRS: the RVR after its "M" (below what can be measured); none for
  // every other form.
  ShownNumber RvrBelow10m;
  // L_DRVR: the RVR change of the period, + up ("ув."), - down ("ум."); none
  // for no change (" - нет"), no RVR (" ") and an empty caption.
  ShownNumber RvrChange10m;
  // L_RVR(point), index point 0..2: the RVR of each point.
  std::array<ShownRvr, 3> PointRvr;
  // L_HNDL(1), (2): the observer's second and third cloud layers.
  std::array<ShownCloudLayer, 2> UpperCloud;
  ShownNumber Temperature;         // L_ITV(0), °C
  ShownNumber DewPoint;            // L_TROSY, °C
  ShownNumber Qnh;                 // L_QNH, hPa
  std::array<ShownNumber, 2> Qfe;  // L_QFE(end), hPa, index end - 1
  bool operator==(const ShownNumbers&) const = default;
};

struct MainWindowLabels {
  // Wind per runway end 1..2: 2-minute mean direction and speed, sector
  // edges, maximum speed, maximum crosswind and along-runway components, the
  // last sample's direction and speed.
  LabelArray<1, 2> L_Fsr2m, L_Vsr2m, L_FMax2m, L_FMin2m, L_VMax2m, L_VPMax2m, L_VMaxProd, L_Fmgn, L_Vmgn;
  // MOR, RVR and cloud base per point 0..2; 2-minute cloud base per runway end.
  LabelArray<0, 2> L_MDV, L_RVR, L_NGO;
  LabelArray<1, 2> Ngo_Ruch;
  // The last raw MOR of each MOR meter, index point (main) and point + 3
  // (reserve).
  LabelArray<0, 5> L_MDV_Dop;
  // Ten-minute wind and RVR of the runway end in use.
  LabelState L_Fsr10m, L_Vsr10m, L_VMax10m, L_RVRS, L_DRVR, LabelToscRVR;
  // Ten-minute wind period and direction span, ten-minute MOR.
  LabelState LabelToscWind, L_DFsr10m, L_MDVS;
  // Station pressure, QNH (its Tag: the whole hPa of the last refresh as
  // text, "-1000" after a refresh without QNH, empty at start), QFE per
  // runway end, temperature (0) and humidity (1), dew point.
  LabelState L_BAR, L_QNH;
  QString L_QNH_Tag;
  LabelArray<1, 2> L_QFE;
  LabelArray<0, 1> L_ITV;
  LabelState L_TROSY;
  // The title of the dew point, LabZ(20): its tooltip carries the vapour
  // pressure and the absolute humidity.
  LabelArray<20, 20> LabZ;
  // The observer's report groups: clouds (0..2), weather (3), runway state (4);
  // recent weather; wind shear.
  LabelArray<0, 4> L_HNDL;
  LabelState l_RE;
  LabelState L_SDVIG_Vetra;

  // The numbers the labels above show that the reports read.
  ShownNumbers Shown;

  bool operator==(const MainWindowLabels&) const = default;
};

}  // namespace ostrel
