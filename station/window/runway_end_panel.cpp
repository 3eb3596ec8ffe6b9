#include "station/window/runway_end_panel.h"

#include <QGroupBox>

#include "platform/palette.h"
#include "station/display/value_captions.h"
#include "station/model/runway_end.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/form4.h"
#include "station/window/value_display.h"
#include "station/window/winder_place.h"

namespace ostrel {

namespace {

void PaintEnd(Form1& form, int courseIndex, const QString& title, quint32 colour) {
  QGroupBox* frame = form.FrameV(courseIndex);
  frame->setTitle(title);
  QPalette p = frame->palette();
  p.setColor(QPalette::Window, zv::ColourFromBgr(colour));
  frame->setPalette(p);
  form.Winder1(courseIndex + 1)->SetBackColor(zv::ColourFromBgr(colour));
}

}  // namespace

void ShowCourseInUse(Station& station, Form1& form) {
  const int inUse = station.RunwayEnd.CourseIndex;
  PaintEnd(form, inUse, QStringLiteral("Рабочий курс ") + station.RunwayEnd.CourseDesignator, kEndInUseColour);
  PaintEnd(form, 1 - inUse, QString(), kOtherEndColour);
}

void RunwayEndChosen(Station& station, Form1& form, int index) {
  if (index == station.RunwayEnd.CourseIndex || index < 0 || index > 1) return;
  const int newEnd = index + 1;
  const int oldEnd = 3 - newEnd;
  MoveManualCloudAndMor(station, newEnd);
  if (station.RunwayEnd.ManualWindInput) {
    MarkWindManual(station, static_cast<int16_t>(newEnd));
    MarkWindSensor(station, static_cast<int16_t>(oldEnd));
    MoveManualWind(station, newEnd);
  }
  TakeRunwayEnd(station, static_cast<int16_t>(index));
  ShowCourseInUse(station, form);
  PaintValueCaptions(station, form);
  if (station.RunwayEnd.ManualMorMode) Form4::ShowModal(station, form);
}

}  // namespace ostrel
