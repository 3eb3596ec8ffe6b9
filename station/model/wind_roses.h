#pragma once
// The two wind roses of the main window (Winder1(1), Winder1(2), one per
// runway end) as data: what each rose is to show. The wind processing sets
// the wind of the meter in use with SetWind at every sample; the runway-end
// switch sets the background of both to mark the end in use; the wind-meter
// restore and fault procedures and the meter readers switch their
// visibility. The window paints what changed after every pass of the main
// cycle (with the value labels); a field never set leaves the rose as the
// window built it.
#include <QColor>

#include <array>
#include <cassert>
#include <cstddef>

namespace ostrel {

// The members of one rose, with the control's defaults. Directions are
// bearings in degrees, clockwise from north.
struct WinderState {
  float WindDir = 70;   // the wind wedge
  float WindMin = 40;   // counter-clockwise edge of the sector band
  float WindMax = 110;  // clockwise edge of the sector band
  float PoinDir = 82;   // the point mark (the last sample's direction)
  QColor BackColor;     // invalid: the control's own background
  bool Visible = true;

  // The wind of the meter in use: wedge, sector and point mark at once.
  void SetWind(float windDir, float windMin, float windMax, float poinDir) {
    WindDir = windDir;
    WindMin = windMin;
    WindMax = windMax;
    PoinDir = poinDir;
  }
  bool operator==(const WinderState&) const = default;
};

struct MainWindowRoses {
  // The rose of runway end 1 or 2.
  WinderState& Winder1(int end) {
    assert(end == 1 || end == 2);
    return roses_.at(static_cast<std::size_t>(end - 1));
  }
  const WinderState& Winder1(int end) const {
    assert(end == 1 || end == 2);
    return roses_.at(static_cast<std::size_t>(end - 1));
  }
  bool operator==(const MainWindowRoses&) const = default;

 private:
  std::array<WinderState, 2> roses_{};
};

}  // namespace ostrel
