/*
 * Copies what the station decided into the observer-screen record (Station::Screen) and raises the
 * change notices that make the window repaint. ShowDaylight, ApplyReportBoxesLook and
 * ShowSendSvodka only write fields. DaylightChanged, ShowDaylightOutcome, ShowCourseInUse and
 * ScreenChanged also tell the window through station.Changes, each under its own ValueGroup.
 * ShowSendSvodka depends on ChosenTelegramKind, so the send button is enabled only while the
 * chosen tab index points at one of the template file's kinds.
 */
#include "station/model/screen_updates.h"

#include "platform/palette.h"
#include "station/model/runway_end.h"
#include "station/model/station.h"

namespace ostrel {

void ShowDaylight(Station& station) {
  const TimeOfDayState& d = station.Daylight;
  DaylightControls& c = station.Screen.Daylight;
  c.Caption = d.TimeOfDayCaption;
  c.TwilightTicked = d.TwilightForced;
  c.TwilightShown = d.TwilightBoxShown;
  c.BrightDayTicked = d.BrightDayForced;
  c.BrightDayShown = d.BrightDayBoxShown;
  c.OldOptions = d.OldManualOptions;
  c.NewOptions = d.NewManualOptions;
  c.LightsStage = d.LightsStage;
  c.OldMethod = station.Settings.RvrOldMethod;
}

void DaylightChanged(Station& station) {
  ShowDaylight(station);
  station.Changes.Changed(ValueGroup::Daylight);
}

void ShowDaylightOutcome(Station& station, const DaylightOutcome& outcome) {
  // The MOR dialog request is a counter raised before the Daylight notice goes out, so the window
  // finds it together with that notice.
  if (outcome.ManualMorAgain) ++station.Screen.MorDialogRequests;
  DaylightChanged(station);
}

void ShowCourseInUse(Station& station) {
  ObserverScreen& screen = station.Screen;
  const int inUse = station.RunwayEnd.CourseIndex;
  // Panels are indexed 0..1 by CourseIndex while the wind roses are numbered 1..2, hence
  // Winder1(courseIndex + 1).
  const auto paint = [&screen](int courseIndex, const QString& title, quint32 colour) {
    const auto i = static_cast<size_t>(courseIndex);
    screen.Ends.FrameTitles.at(i) = title;
    screen.Ends.FrameBacks.at(i) = zv::ColourFromBgr(colour);
    screen.Roses.Winder1(courseIndex + 1).BackColor = zv::ColourFromBgr(colour);
  };
  paint(inUse, QStringLiteral("Рабочий курс ") + station.RunwayEnd.CourseDesignator, kEndInUseColour);
  // 1 - inUse names the other end only while CourseIndex is 0 or 1 (0 paints 1, 1 paints 0); any
  // other value makes at() throw.
  paint(1 - inUse, QString(), kOtherEndColour);
  screen.Ends.CourseChosen = inUse;
  station.Changes.Changed(ValueGroup::ValueLabels);
}

void ApplyReportBoxesLook(ObserverScreen& screen, const ReportBoxesLook& look) {
  ReportBoxLooks& boxes = screen.Boxes;
  // Each look field is an optional and is applied only when set, so a look can change one box and
  // leave the rest as they are.
  if (look.MetarLocked) boxes.Metar.Locked = *look.MetarLocked;
  if (look.MetarBack) boxes.Metar.Back = *look.MetarBack;
  if (look.MetReportLocked) boxes.MetReport.Locked = *look.MetReportLocked;
  if (look.MetReportBack) boxes.MetReport.Back = *look.MetReportBack;
  if (look.SendEnabled) {
    // A single SendEnabled value drives both send buttons together.
    boxes.SendMetarEnabled = *look.SendEnabled;
    boxes.SendMetReportEnabled = *look.SendEnabled;
  }
}

int ChosenTelegramKind(const Station& station) {
  const int index = station.Screen.OtherTelegrams.Chosen;
  const auto& kinds = station.Reports.Telegrams.Templates.ExtraTelegramNames;
  // A negative index or one past the end gives -1; for example, Chosen 3 with three kinds gives
  // -1.
  return index >= 0 && static_cast<size_t>(index) < kinds.size() ? index : -1;
}

void ShowSendSvodka(Station& station) {
  station.Screen.OtherTelegrams.SendEnabled = station.Commands.SendSvodkaEnabled && ChosenTelegramKind(station) >= 0;
}

void ScreenChanged(const Station& station) { station.Changes.Changed(ValueGroup::Controls); }

}  // namespace ostrel
