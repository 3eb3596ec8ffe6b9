/*
 * Builds the quick-look captions by copying the main window's label captions for the chosen runway
 * end.
 */
#include "station/model/quick_look.h"

#include "station/model/station.h"

namespace ostrel {

QuickLookCaptions QuickLookOf(const Station& station, bool otherEnd, const QString& lowestMorText) {
  const int inUse = station.RunwayEnd.CourseIndex + 1;
  // Ends are numbered 1..2 from CourseIndex 0..1, so the other end of course 0 is end 2 and the
  // other end of course 1 is end 1.
  const int e = otherEnd ? (station.RunwayEnd.CourseIndex == 0 ? 2 : 1) : inUse;
  const MainWindowLabels& l = station.Labels;
  QuickLookCaptions c;
  c.Frame2 = otherEnd ? QStringLiteral("Текущие данные (противоположный курс)")
                      : QStringLiteral("Текущие данные (РАБОЧИЙ КУРС)");
  c.Fsr1m = l.L_Fsr2m(e).Caption;
  c.Vsr1m = l.L_Vsr2m(e).Caption;
  c.Vsr1m2 = l.L_VMax2m(e).Caption;
  c.RVR1m = l.L_RVR(e).Caption;
  c.NGO1m = l.Ngo_Ruch(e).Caption;
  c.MDV1m = station.RunwayEnd.ManualMorMode ? l.L_MDV(inUse).Caption : lowestMorText;
  return c;
}

}  // namespace ostrel
