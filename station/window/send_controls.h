#pragma once
// The send controls of the main window beyond the two report send buttons:
// the remarks box txtRMK with the RMK keypad's button, the "COR" tab (the
// METAR COR and SPECI COR boxes, one shown at a time by OptionCor, each with
// its send button), the "Опоз." tab (the late METAR and its send button), the
// SYNOP send button; and what a send press leaves on the window (looks,
// focus, the SYNOP's time caption). The presses themselves are wired by the
// orchestration (WireSendButtons, station/app/send_runs.h).
#include "station/reports/report_send.h"

class QHBoxLayout;
class QWidget;

namespace ostrel {

class Form1;

// The row under the MET REPORT box: cmdRMK ("RMK") and txtRMK.
QHBoxLayout* BuildRmkRow(Form1& form, QWidget* parent);
// The pages of TabReport "COR" and "Опоз.".
QWidget* BuildCorPage(Form1& form);
QWidget* BuildLatePage(Form1& form);
// The row under the SYNOP box: LTimeSYNOP and Comm2_Peredacha(2).
QHBoxLayout* SynopSendRow(Form1& form, QWidget* parent);

// Applies what a send press leaves on the window.
void ApplySendWindowEffects(Form1& form, const SendWindowEffects& effects);

}  // namespace ostrel
