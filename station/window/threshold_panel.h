#pragma once
// The threshold panel of the main window: the pages "Пороги SPECI" and
// "Пороги SPECIAL" of TabReport with the frames Frame6, the wind-direction
// criterion TextP1 and the band boxes TextPB (deterioration) and TextPG
// (improvement), painted from the station's ThresholdPanel
// (Station::ReportArea.Panel): each box's text, light cyan (palette colour
// 11) while its criterion has fired, light grey (7) otherwise, disabled
// where its list failed. The boxes show; the observer types nothing in them.
#include "station/window/control_array.h"

class QGroupBox;
class QLineEdit;
class QWidget;

namespace ostrel {

struct ThresholdPanel;

class ThresholdTabs {
 public:
  // Builds the two pages (added to TabReport, which then owns them).
  ThresholdTabs();
  QWidget* SpeciPage() const { return speciPage_; }
  QWidget* SpecialPage() const { return specialPage_; }

  // Paints the panel into the boxes. A TextP1 box keeps the text it was
  // built with ("60", "5"); the band boxes show the panel's texts, empty
  // included.
  void Paint(const ThresholdPanel& panel);

 private:
  QWidget* BuildSpeciPage();
  QWidget* BuildSpecialPage();

  QWidget* speciPage_ = nullptr;
  QWidget* specialPage_ = nullptr;
  // The frames Frame6 0..4, the wind-direction criterion TextP1 0..1, the
  // deterioration (TextPB) and improvement (TextPG) thresholds, SPECI in
  // 0..3, SPECIAL in 5..9.
  ControlArray<QGroupBox, 0, 4> Frame6;
  ControlArray<QLineEdit, 0, 1> TextP1;
  ControlArray<QLineEdit, 0, 9> TextPB, TextPG;
};

}  // namespace ostrel
