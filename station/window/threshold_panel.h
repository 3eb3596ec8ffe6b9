#pragma once
// The threshold panel of the main window: the pages "Пороги SPECI" and
// "Пороги SPECIAL" of TabReport with the frames Frame6, the wind-direction
// criterion TextP1 and the band boxes TextPB (deterioration) and TextPG
// (improvement), painted from the station's ThresholdPanel
// (Station::ReportArea.Panel): each box's text, light cyan (palette colour
// 11) while its criterion has fired, light grey (7) otherwise, disabled
// where its list failed. The boxes show; the observer types nothing in them.
class QWidget;

namespace ostrel {

class Form1;
struct ThresholdPanel;

// The two pages, their controls made into the form's control arrays.
QWidget* BuildSpeciThresholdsPage(Form1& form);
QWidget* BuildSpecialThresholdsPage(Form1& form);

// Paints the panel into the boxes. A TextP1 box keeps the text it was built
// with ("60", "5"); the band boxes show the panel's texts, empty included.
void PaintThresholdPanel(const ThresholdPanel& panel, Form1& form);

}  // namespace ostrel
