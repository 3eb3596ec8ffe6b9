#pragma once
// The additional information and the radar button of the main window's
// report area:
// - MessaSvodka (read-only here; the keypad frmDopInfoMetRep edits it, the
//   wind-shear entry splices its group in) with the button cbDopInfoMetRep
//   that opens the keypad; every MET REPORT and SPECIAL carries its text;
// - Messa, the observer's additional information for the other
//   workstations: locked while it shows what was handed over, opened by a
//   double click (light yellow, red over 400 characters), handed to the data
//   link or withdrawn by Command4 ("Передать дополнительную информацию");
// - the radar button cbMRLTel ("МРЛ"): the scan of the radar folder each
//   second (TimerMRLTel), the blinking while a telegram waits, and the press
//   that appends the telegram to the remarks and opens Messa;
// - a click on the METAR or MET REPORT box open for editing paints it light
//   cyan.
// What they decide is in station/reports (additional_info.h,
// radar_telegrams.h); here it is applied to the controls.
class QBoxLayout;
class QHBoxLayout;
class QWidget;

namespace ostrel {

class Form1;
class Station;

// MessaSvodka and cbDopInfoMetRep, made in `parent` and added to `column`.
void BuildMetReportInfoBox(Form1& form, QWidget* parent, QBoxLayout* column);
// Command4, made in `parent` and added to the row of Messa; Messa locked.
void AddHandOverButton(Form1& form, QWidget* parent, QHBoxLayout* messaRow);
void ConnectAdditionalInfoBoxes(Station& station, Form1& form);
// MessaSvodka painted from the report area.
void PaintAdditionalInfoBoxes(const Station& station, Form1& form);

void Messa_Change(Form1& form);
void Messa_DblClick(Station& station, Form1& form);
void Command4_Click(Station& station, Form1& form);
void ReportBox_Click(Form1& form, bool metReport);
// One tick of TimerMRLTel: the scan, then the blink while a telegram waits.
void RadarTimerTick(Station& station, Form1& form);
void cbMRLTel_Click(Station& station, Form1& form);

}  // namespace ostrel
