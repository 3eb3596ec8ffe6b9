/*
 * Wind-shear entry dialog. It has two check boxes, one per runway end; their state is previewed
 * live in the L_SDVIG_Vetra label and committed by "OK". The constructor builds the grid and runs
 * Form_Load before connecting the boxes, so loading the stored flags does not pass through the
 * signals; Form_Load calls chk_Click itself instead. Every toggle recomputes the group with
 * WindShearGroup. "OK" hands the ticks and the report text to AcceptWindShear and copies its
 * results into the station. The destructor puts back the group of the stored flags unless "OK"
 * ran.
 */
#include "station/window/frm_sdv_v.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "station/model/operator_messages.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/reports/wind_shear.h"
#include "station/window/dialog_host.h"

namespace ostrel {

FrmSdvV::FrmSdvV(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("FrmSdvV"));
  setWindowTitle(QStringLiteral("Ввод группы <Сдвиг ветра> "));
  setModal(true);
  Label1 = new QLabel(QStringLiteral("Курс"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label4 = new QLabel(QStringLiteral("Курс"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  chk_LKurs = new QCheckBox(this);
  chk_LKurs->setObjectName(QStringLiteral("chk_LKurs"));
  chk_RKurs = new QCheckBox(this);
  chk_RKurs->setObjectName(QStringLiteral("chk_RKurs"));
  Command3 = new QPushButton(QStringLiteral("OK"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  // Enter triggers "OK".
  Command3->setDefault(true);
  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Label4, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(Label3, 1, 1);
  grid->addWidget(chk_LKurs, 2, 0);
  grid->addWidget(chk_RKurs, 2, 1);
  grid->addWidget(Command3, 3, 0, 1, 2);
  // Runs before the connects below, so setting the boxes' ticks here emits toggled with no slot
  // attached yet.
  Form_Load();
  connect(chk_LKurs, &QCheckBox::toggled, this, [this] { chk_Click(); });
  connect(chk_RKurs, &QCheckBox::toggled, this, [this] { chk_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

// ShowModal keeps the dialog on the stack, so this runs on every way out of the dialog, including
// after "OK".
FrmSdvV::~FrmSdvV() {
  // Closed without "OK": the group of the flags, as before the dialog.
  if (!accepted_) ShowGroup(WindShearGroup(station_.Reports.WindShearFlags, station_.Settings.RunwayCourse));
}

void FrmSdvV::ShowModal(Station& station, const DialogHost& host) {
  FrmSdvV dialog(station, host.Window());
  host.ShowModal(dialog);
}

void FrmSdvV::ShowGroup(const QString& group) {
  LabelState& caption = station_.Labels.L_SDVIG_Vetra;
  // Returns early on an equal caption, so ValueLabels is not reported changed on every toggle.
  if (caption.Caption == group) return;
  caption.Caption = group;
  station_.Changes.Changed(ValueGroup::ValueLabels);
}

void FrmSdvV::Form_Load() {
  const int course = station_.Settings.RunwayCourse;
  const QString first = WindShearCourseText(course);
  // The second box is for the reciprocal end. Each course text serves both as the column label and
  // as the box caption.
  const QString second = WindShearCourseText(ReciprocalCourse(course));
  Label2->setText(first);
  chk_LKurs->setText(first);
  Label3->setText(second);
  chk_RKurs->setText(second);
  // Flag 0 belongs to the runway's own course and flag 1 to the reciprocal course, matching the
  // left and right boxes.
  chk_LKurs->setChecked(station_.Reports.WindShearFlags[0]);
  chk_RKurs->setChecked(station_.Reports.WindShearFlags[1]);
  chk_Click();
}

void FrmSdvV::chk_Click() {
  ShowGroup(WindShearGroup({chk_LKurs->isChecked(), chk_RKurs->isChecked()}, station_.Settings.RunwayCourse));
}

void FrmSdvV::Command3_Click() {
  WindShearInputs in;
  in.Ticked = {chk_LKurs->isChecked(), chk_RKurs->isChecked()};
  in.RunwayCourse = station_.Settings.RunwayCourse;
  in.MessaSvodka = station_.ReportArea.MessaSvodka;
  in.SpeciWatch = station_.Minute.SpeciWatch;
  const WindShearAccept taken = AcceptWindShear(in);
  // Set before anything else, so the destructor will not replace the caption written below.
  accepted_ = true;
  station_.Reports.WindShearFlags = taken.Flags;
  LabelState& caption = station_.Labels.L_SDVIG_Vetra;
  caption.Caption = taken.Caption;
  caption.Back = taken.Back;
  // After "OK" the caption is drawn opaque with the accept's background colour. The live preview
  // changes only the text.
  caption.Opaque = true;
  SayToOperator(station_, taken.Messages);
  station_.ReportArea.MessaSvodka = taken.MessaSvodka;
  station_.Changes.Changed(ValueGroup::ValueLabels);
  station_.Changes.Changed(ValueGroup::ReportArea);
  if (!taken.SpecialReason.isEmpty()) {
    // The reason first, so that the SPECIAL's journal line carries it.
    station_.Screen.Boxes.SendMetReportEnabled = true;
    station_.ReportArea.lbSPLmotiv = taken.SpecialReason;
    // Sent only when the accept gives a SPECIAL reason.
    station_.Hooks.CallPrepareReport(0, false);
  }
  if (taken.UnlockMetReport) {
    ReportBoxesLook unlocked;
    unlocked.MetReportLocked = false;
    ApplyReportBoxesLook(station_.Screen, unlocked);
  }
  // Reported after the screen boxes may have changed above.
  ScreenChanged(station_);
  accept();
}

}  // namespace ostrel
