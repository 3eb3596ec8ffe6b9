/*
 * Marks the runway end in use on the main window and handles the operator's switch to the other
 * end. PaintEnd titles and colours one end's frame and wind rose, and ShowCourseInUse applies it
 * to both ends. RunwayEndChosen moves hand-entered values to the new end before taking it into use
 * and repainting.
 */
#include "station/window/runway_end_panel.h"

#include <QGroupBox>

#include "platform/palette.h"
#include "station/display/value_captions.h"
#include "station/model/runway_end.h"
#include "station/model/value_label_looks.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/form4.h"
#include "station/window/value_display.h"

namespace ostrel {

namespace {

// courseIndex is 0 or 1, while the wind roses are numbered from 1, so index 0 paints Winder1(1);
// `colour` is a BGR value converted for both.
void PaintEnd(Station& station, Form1& form, int courseIndex, const QString& title, quint32 colour) {
  QGroupBox* frame = form.FrameV(courseIndex);
  frame->setTitle(title);
  QPalette p = frame->palette();
  p.setColor(QPalette::Window, zv::ColourFromBgr(colour));
  frame->setPalette(p);
  station.Roses.Winder1(courseIndex + 1).BackColor = zv::ColourFromBgr(colour);
}

}  // namespace

void ShowCourseInUse(Station& station, Form1& form) {
  const int inUse = station.RunwayEnd.CourseIndex;
  PaintEnd(station, form, inUse, QStringLiteral("Рабочий курс ") + station.RunwayEnd.CourseDesignator,
           kEndInUseColour);
  // 1 - inUse names the other end (0 gives 1, 1 gives 0); its frame loses its title.
  PaintEnd(station, form, 1 - inUse, QString(), kOtherEndColour);
  PaintValueCaptions(station, form);
}

void RunwayEndChosen(Station& station, Form1& form, int index) {
  // Choosing the end already in use, or an index outside 0..1, changes nothing.
  if (index == station.RunwayEnd.CourseIndex || index < 0 || index > 1) return;
  // Ends are numbered 1 and 2: index 0 gives newEnd 1 and oldEnd 2, index 1 gives newEnd 2 and
  // oldEnd 1.
  const int newEnd = index + 1;
  const int oldEnd = 3 - newEnd;
  // The moves run before TakeRunwayEnd, while RunwayEnd.CourseIndex still names the old end.
  MoveManualCloudAndMor(station, newEnd);
  if (station.RunwayEnd.ManualWindInput) {
    MarkWindManual(station.Labels, newEnd);
    MarkWindSensor(station.Labels, oldEnd);
    MoveManualWind(station, newEnd);
  }
  TakeRunwayEnd(station, static_cast<int16_t>(index));
  ShowCourseInUse(station, form);
  PaintValueCaptions(station, form);
  if (station.RunwayEnd.ManualMorMode) Form4::ShowModal(station, form);
}

}  // namespace ostrel
