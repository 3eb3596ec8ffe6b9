#pragma once
// What the station's own decisions call in the reports and on the main
// window, which lie above the model. The orchestration sets the hooks when it
// takes the main window into use (WireMainWindow, station/app/startup.h);
// each builds the reports' snapshot of the station (ReportInputsOf), runs the
// reports' plain function and applies its result. While a hook is unset (a
// station without a window, the tests of the model alone) nothing is called.
#include <QString>

#include <cstdint>
#include <functional>

namespace ostrel {

struct ReportHooks {
  // The reports of `kind` (1 routine, 2 SPECI, 0 SPECIAL) composed and
  // proposed in the report boxes, `prompt` asking for the status line.
  std::function<void(int16_t kind, bool prompt)> PrepareReport;
  // The SPECIAL bands computed again from the last MET REPORT for the
  // thresholds of the time of day, then shown: every change of the time of
  // day, every manual switch of it.
  std::function<void()> ComputeMetReportCriteriaBands;
  // The SPECI and the SPECIAL bands shown in the threshold panel again (and
  // the SPECI improvement counters set): the runway lights switched off.
  std::function<void()> ShowMetarCriteriaBands;
  std::function<void()> ShowMetReportCriteriaBands;
  // The send of the other-telegrams tab: the kind chosen (its index in the
  // main window's VidTelegr) and the editor's text, lines joined by CR LF.
  std::function<void(int kind, const QString& editorText)> SendSummary;
  // A tick of the main window's exchange-folder watch (Svodka_Timer).
  std::function<void()> SvodkaTimerTick;

  void CallPrepareReport(int16_t kind, bool prompt) const {
    if (PrepareReport) PrepareReport(kind, prompt);
  }
  void CallComputeMetReportCriteriaBands() const {
    if (ComputeMetReportCriteriaBands) ComputeMetReportCriteriaBands();
  }
  void CallShowMetarCriteriaBands() const {
    if (ShowMetarCriteriaBands) ShowMetarCriteriaBands();
  }
  void CallShowMetReportCriteriaBands() const {
    if (ShowMetReportCriteriaBands) ShowMetReportCriteriaBands();
  }
  void CallSendSummary(int kind, const QString& editorText) const {
    if (SendSummary) SendSummary(kind, editorText);
  }
  void CallSvodkaTimerTick() const {
    if (SvodkaTimerTick) SvodkaTimerTick();
  }
};

}  // namespace ostrel
