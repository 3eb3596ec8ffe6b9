/*
 * Applies to the main window's additional-information controls and radar button what
 * station/reports decides, and wires their signals to the station. Messa starts locked; a double
 * click opens it for editing, and Command4 hands its text to HandOverAdditionalInfo. That call
 * either refuses, leaving the box open, or succeeds, locking the box and storing the link text.
 * The radar timer scans the folder, deletes what the scan lists and keeps the new radar state.
 * Pressing cbMRLTel moves the waiting telegram into the remarks and opens Messa.
 * ConnectAdditionalInfoBoxes needs every control it names already built, MessaSvodka and Command4
 * included.
 */
#include "station/window/additional_info_boxes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/clock.h"
#include "platform/palette.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/station.h"
#include "station/reports/additional_info.h"
#include "station/reports/radar_telegrams.h"
#include "station/window/form1.h"
#include "station/window/frm_dop_info_met_rep.h"
#include "station/window/label_click.h"
#include "station/window/value_display.h"

namespace ostrel {

namespace {

// Runs `handler` at every double click on `widget`.
class DoubleClickFilter : public QObject {
 public:
  DoubleClickFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}
  // Returning false lets the double click still reach the line edit after the handler has run.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) handler_();
    return false;
  }

 private:
  std::function<void()> handler_;
};

// Sets the Base role, which is the colour behind the editable text, not the frame or the button
// face.
void SetBack(QWidget* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, colour);
  box->setPalette(p);
}

QPushButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture, const QString& tip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(picture));
  button->setToolTip(tip);
  return button;
}

// The time of the main cycle's pass (the clock before the first pass).
QDateTime PassTime(const Station& station) {
  return station.Times.NowTime.isValid() ? station.Times.NowTime : station.Clock.Now();
}

// Locked means read-only on palette colour 7. AddHandOverButton and a successful hand-over both
// put Messa in this state.
void LockMessa(Form1& form) {
  form.Messa->setReadOnly(true);
  SetBack(form.Messa, zv::PaletteColour(7));
}

}  // namespace

void BuildMetReportInfoBox(Form1& form, QWidget* parent, QBoxLayout* column) {
  form.MessaSvodka = new QLineEdit(parent);
  form.MessaSvodka->setObjectName(QStringLiteral("MessaSvodka"));
  form.MessaSvodka->setReadOnly(true);
  form.cbDopInfoMetRep = PictureButton(parent, QStringLiteral("cbDopInfoMetRep"), QStyle::SP_FileDialogContentsView,
                                       QStringLiteral("Сформировать доп.(борт) информацию (MET REPORT/SPECIAL)"));
  auto* row = new QHBoxLayout;
  row->addWidget(form.MessaSvodka, 1);
  row->addWidget(form.cbDopInfoMetRep);
  column->addLayout(row);
}

void AddHandOverButton(Form1& form, QWidget* parent, QHBoxLayout* messaRow) {
  form.Command4 = PictureButton(parent, QStringLiteral("Command4"), QStyle::SP_ArrowRight,
                                QStringLiteral("Передать дополнительную информацию"));
  messaRow->addWidget(form.Command4);
  // Messa must already exist here, because it is locked as soon as its button is added.
  LockMessa(form);
}

void ConnectAdditionalInfoBoxes(Station& station, Form1& form) {
  // Every lambda captures station and form by reference, so both must outlive these connections.
  QObject::connect(form.Messa, &QLineEdit::textChanged, &form, [&form] { Messa_Change(form); });
  // The filter is parented to Messa, so it is deleted with the box.
  form.Messa->installEventFilter(new DoubleClickFilter(form.Messa, [&station, &form] { Messa_DblClick(station, form); }));
  QObject::connect(form.Command4, &QPushButton::clicked, &form, [&station, &form] { Command4_Click(station, form); });
  QObject::connect(form.cbDopInfoMetRep, &QPushButton::clicked, &form,
                   [&station, &form] { frmDopInfoMetRep::cbDopInfoMetRep_Click(station, form); });
  QObject::connect(form.cbMRLTel, &QPushButton::clicked, &form, [&station, &form] { cbMRLTel_Click(station, form); });
  OnClick(form.txtMetar->viewport(), [&form] { ReportBox_Click(form, false); });
  OnClick(form.txtMetRep->viewport(), [&form] { ReportBox_Click(form, true); });
}

void PaintAdditionalInfoBoxes(const Station& station, Form1& form) {
  // The text is set only when it differs, so painting does not reset the cursor each pass.
  // Position 0 shows the start of a long text.
  if (form.MessaSvodka != nullptr && form.MessaSvodka->text() != station.ReportArea.MessaSvodka) {
    form.MessaSvodka->setText(station.ReportArea.MessaSvodka);
    form.MessaSvodka->setCursorPosition(0);
  }
}

void Messa_Change(Form1& form) { SetBack(form.Messa, MessaBackColour(form.Messa->text())); }

void Messa_DblClick(Station& station, Form1& form) {
  // EditedBox 2 marks Messa as the box being edited; a successful hand-over sets it back to 0.
  station.ReportArea.EditedBox = 2;
  SetBack(form.Messa, zv::PaletteColour(14));
  form.Messa->setReadOnly(false);
  // Messa_Change paints the background from the current text straight away.
  Messa_Change(form);
}

void Command4_Click(Station& station, Form1& form) {
  AdditionalInfoInputs in;
  in.MessaText = form.Messa->text();
  in.MessaLocked = form.Messa->isReadOnly();
  in.KeyboardLayoutChosen = station.Keyboard.KeyboardLayoutChosen;
  in.Now = PassTime(station);
  const AdditionalInfoHandOver handed = HandOverAdditionalInfo(in);
  // A refusal shows its notice and returns before anything is locked or stored.
  if (handed.What == AdditionalInfoHandOver::Outcome::Refused) {
    // The box stays open with its text for the observer to shorten.
    station.Dialogs.ShowMessage(handed.Notice);
    return;
  }
  // An outcome that is neither refused nor done leaves the box, EditedBox and the link text
  // unchanged.
  if (!handed.Done()) return;
  LockMessa(form);
  station.ReportArea.EditedBox = 0;
  // This is the text the data link carries from now on.
  station.Link.Texts.LinkAdditionalInfo = handed.LinkAdditionalInfo;
  form.Label_Soob_Nabl->setText(handed.Caption);
  SayToOperator(station, handed.Messages);
}

void ReportBox_Click(Form1& form, bool metReport) {
  QPlainTextEdit* box = metReport ? form.txtMetRep : form.txtMetar;
  // Only a box open for editing is tinted; a read-only box keeps its colour.
  if (!box->isReadOnly()) SetBack(box, zv::ColourFromBgr(0xFFFF80));
}

void RadarTimerTick(Station& station, Form1& form) {
  const QString& folder = station.Settings.RadarFolder;
  if (!folder.isEmpty()) {
    RadarScan scan = ScanRadarFolder(station.Folders.FsPath(folder), PassTime(station), station.Reports.Radar);
    QStringList notDeleted;
    for (const QString& file : scan.Delete) {
      // A file counts as not deleted only when removing it fails and it still exists, so a file
      // already gone is not kept.
      if (!QFile::remove(file) && QFile::exists(file)) notDeleted << file;
    }
    KeepUndeletedRadarFiles(scan, notDeleted);
    // The new state is taken only after KeepUndeletedRadarFiles has seen the scan.
    station.Reports.Radar = std::move(scan.State);
    SayToOperator(station, scan.Messages);
  }
  // The blink runs on every tick while a telegram waits, even when no radar folder is set.
  if (station.Reports.Radar.RadarPending) BlinkMrlButton(form);
}

void cbMRLTel_Click(Station& station, Form1& form) {
  RadarState& radar = station.Reports.Radar;
  station.ReportArea.txtRMK = RemarksWithRadarText(station.ReportArea.txtRMK, radar.RadarText);
  radar.RadarPending = false;
  QPalette p = form.cbMRLTel->palette();
  // Restoring the application's default button colour ends the blink's look.
  p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
  form.cbMRLTel->setPalette(p);
  // The change notice makes the report area repaint with the new remarks.
  station.Changes.Changed(ValueGroup::ReportArea);
  Messa_DblClick(station, form);
}

}  // namespace ostrel
