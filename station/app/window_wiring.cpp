/*
 * Fills the window's action slots with lambdas that run the app's procedures on the station, then
 * paints the station's current screen once. Every lambda captures the station by reference, so the
 * station must outlive any call the window makes through its actions. The night lights answer
 * passes the chosen item, or none, straight through.
 */
#include "station/app/window_wiring.h"

#include "station/app/main_cycle.h"
#include "station/app/report_runs.h"
#include "station/app/send_runs.h"
#include "station/app/startup.h"
#include "station/model/station.h"
#include "station/window/form1.h"

namespace ostrel {

void WireMainWindow(Station& station, Form1& form) {
  MainWindowActions& a = form.Actions;
  a.OnMainCycleTick = [&station] { MainCycleTick(station); };
  a.OnExitCommand = [&station] { ExitWorkstation(station, ExitRequest::Operator); };
  a.ComposeMetar = [&station] { GenMetarClick(station); };
  a.ComposeMetReport = [&station] { GenMetrepClick(station); };
  // The SYNOP of the current term, at any moment (the 00 h term too).
  a.ComposeSynop = [&station] { RunComposeSynop(station, station.Times.NowTime); };
  a.SendMetar = [&station] { RunSendMetar(station); };
  a.SendMetReport = [&station] { RunSendMetReport(station); };
  a.SendCorMetar = [&station] { RunSendCorMetar(station); };
  a.SendCorSpeci = [&station] { RunSendCorSpeci(station); };
  a.SendLateMetar = [&station] { RunSendLateMetar(station); };
  a.SendSynop = [&station] { RunSendSynop(station); };
  a.LightsAnswered = [&station](std::optional<int> item) { AnswerLightsQuestion(station, item); };
  form.Paint(station.Screen);
}

}  // namespace ostrel
