/*
 * Builds the report column of the main window and carries data between its widgets and the
 * station. The constructor creates the METAR and MET REPORT boxes with their compose buttons and
 * reason labels, the RMK line, the read-only additional-information line, two TREND boxes sharing
 * one place, the line Messa with the keyboard-layout list and the radar button, and the send
 * buttons, then Connect wires them. Edits go into Station::ReportArea as they are typed. Clicks
 * change Station::Screen or call model functions and then mark the screen changed, and Paint later
 * copies the report area and the observer screen back into the widgets, changing only what
 * differs.
 */
#include "station/window/report_column.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "common/window/frm_rmk.h"
#include "platform/desktop/xkb_layouts.h"
#include "platform/palette.h"
#include "station/model/keyboard_layouts.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/reports/additional_info.h"
#include "station/reports/radar_telegrams.h"
#include "station/window/dialog_host.h"
#include "station/window/frm_dop_info_met_rep.h"
#include "station/window/frm_trend.h"
#include "station/window/frm_zoom_met_rep.h"
#include "station/window/kept_palette_button.h"
#include "station/window/keyboard_keys.h"
#include "station/window/label_click.h"
#include "station/window/main_window_actions.h"
#include "station/window/send_controls.h"

namespace ostrel {

namespace {

// Palette colours of Messa: light grey while it shows what was handed over,
// yellow when it is opened.
constexpr int kMessaLockedBack = 7;
constexpr int kMessaOpenedBack = 14;
// A report box clicked while it is open for editing: light cyan.
constexpr quint32 kClickedBox = 0xFFFF80;
// Red for the radar button's red phase while a telegram waits.
const QColor kRadarRed(255, 0, 0);

// Runs `handler` at every double click on `widget`.
class DoubleClickFilter : public QObject {
 public:
  DoubleClickFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}
  // The filter never consumes the event, so the line still handles the double click itself.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) handler_();
    return false;
  }

 private:
  std::function<void()> handler_;
};

// Only the Base role, the background of text entry, changes; the other roles stay as they are.
void SetBaseColour(QWidget* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, colour);
  box->setPalette(p);
}

// A look of the screen on a box: read-only or not, its background once the
// screen gives it one.
void PaintLook(QWidget* box, bool locked, const QColor& back) {
  // Read-only is set only for the two box kinds used here; any other widget gets just the
  // background.
  if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
    if (text->isReadOnly() != locked) text->setReadOnly(locked);
  } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
    if (line->isReadOnly() != locked) line->setReadOnly(locked);
  }
  // An invalid colour means the screen has given no background, and the box keeps the one it has.
  if (back.isValid() && box->palette().color(QPalette::Base) != back) SetBaseColour(box, back);
}

QPushButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture, const QString& tip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(picture));
  button->setToolTip(tip);
  return button;
}

// The caption over a report box with its compose button at the right: a
// picture button named `name` with the tool tip "Сформировать сообщение по
// текущим данным".
QHBoxLayout* ComposeButtonRow(QLabel* caption, QPushButton*& button, const QString& name) {
  button = PictureButton(caption->parentWidget(), name, QStyle::SP_BrowserReload,
                         QStringLiteral("Сформировать сообщение по текущим данным"));
  auto* row = new QHBoxLayout;
  row->addWidget(caption, 1);
  row->addWidget(button);
  return row;
}

// A label for the reason of a proposed report: shown only while it holds a
// reason, its text wrapped, so that a long reason never widens the window.
QLabel* AddReasonLabel(QWidget* parent, QBoxLayout* column, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setVisible(false);
  column->addWidget(label);
  return label;
}

QPlainTextEdit* TrendBox(QWidget* parent, const QString& name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  // Tab moves the focus on instead of typing a tab; the height set next is line spacing × 2 + 12,
  // e.g. 44 pixels for 16-pixel lines.
  box->setTabChangesFocus(true);
  // Two lines of text.
  box->setFixedHeight(box->fontMetrics().lineSpacing() * 2 + 12);
  return box;
}

void PaintReportLine(QLineEdit* box, const QString& text) {
  if (box != nullptr && box->text() != text) box->setText(text);
}

void PaintReportCaption(QLabel* label, const QString& text) {
  if (label != nullptr && !text.isEmpty() && label->text() != text) label->setText(text);
}

// A reason is painted as it stands, so the caption empties with the send;
// the label shows only while there is a reason.
void PaintReasonLabel(QLabel* label, const QString& text) {
  // The label is required here; both reason labels are made in the constructor, before any Paint.
  if (label->text() != text) label->setText(text);
  label->setVisible(!text.isEmpty());
}

// The time of the main cycle's pass (the clock before the first pass).
QDateTime PassTime(const Station& station) {
  // An invalid NowTime means the main cycle has not run yet, so the clock's current time is used.
  return station.Times.NowTime.isValid() ? station.Times.NowTime : station.Clock.Now();
}

}  // namespace

ReportColumn::ReportColumn(Station& station, const DialogHost& host, const MainWindowActions& actions,
                           QWidget* parent)
    : QWidget(parent), station_(station), host_(host), keyboardLayouts_(zv::DesktopKeyboardLayouts()) {
  auto* reports = new QVBoxLayout(this);
  reports->setContentsMargins(0, 0, 0, 0);
  LabelSROK(0) = new QLabel(QStringLiteral("Текст сообщения METAR"), this);
  LabelSROK(0)->setObjectName(QStringLiteral("LabelSROK_0"));
  txtMetar = new QPlainTextEdit(this);
  txtMetar->setObjectName(QStringLiteral("txtMetar"));
  LabelSROK(1) = new QLabel(QStringLiteral("Текст последнего MET REPORT"), this);
  LabelSROK(1)->setObjectName(QStringLiteral("LabelSROK_1"));
  txtMetRep = new QPlainTextEdit(this);
  txtMetRep->setObjectName(QStringLiteral("txtMetRep"));
  Label_Soob_Nabl = new QLabel(QStringLiteral("Дополнительная  информация "), this);
  Label_Soob_Nabl->setObjectName(QStringLiteral("Label_Soob_Nabl"));
  Messa = new QLineEdit(this);
  Messa->setObjectName(QStringLiteral("Messa"));
  // It blinks while a radar telegram waits: its pictures are kept per look.
  cbMRLTel = new KeptPaletteButton(QStringLiteral("МРЛ"), this);
  cbMRLTel->setObjectName(QStringLiteral("cbMRLTel"));
  cbMRLTel->setToolTip(QStringLiteral("Получить информацию от МРЛ"));
  // Each compose row goes above its reason label and its box, so the order of these calls sets the
  // order down the column.
  reports->addLayout(ComposeButtonRow(LabelSROK(0), genMETAR, QStringLiteral("genMETAR")));
  LabelPrS = AddReasonLabel(this, reports, QStringLiteral("LabelPrS"));
  // Stretch 1 on both report boxes shares the column's spare height between them.
  reports->addWidget(txtMetar, 1);
  QHBoxLayout* metReportRow = ComposeButtonRow(LabelSROK(1), genMETREP, QStringLiteral("genMETREP"));
  cmdZoomMR = PictureButton(this, QStringLiteral("cmdZoomMR"), QStyle::SP_TitleBarMaxButton,
                            QStringLiteral("METREP/SPECIAL"));
  metReportRow->addWidget(cmdZoomMR);
  reports->addLayout(metReportRow);
  lbSPLmotiv = AddReasonLabel(this, reports, QStringLiteral("lbSPLmotiv"));
  reports->addWidget(txtMetRep, 1);

  // The remarks of the MET REPORT under its box, with the RMK keypad.
  cmdRMK = new QPushButton(QStringLiteral("RMK"), this);
  cmdRMK->setObjectName(QStringLiteral("cmdRMK"));
  cmdRMK->setToolTip(QStringLiteral("Сформировать всп. информацию (MET REPORT/SPECIAL)"));
  txtRMK = new QLineEdit(this);
  txtRMK->setObjectName(QStringLiteral("txtRMK"));
  auto* rmk = new QHBoxLayout;
  rmk->addWidget(cmdRMK);
  rmk->addWidget(txtRMK, 1);
  reports->addLayout(rmk);

  // The additional information of every MET REPORT and SPECIAL, with its
  // keypad.
  MessaSvodka = new QLineEdit(this);
  MessaSvodka->setObjectName(QStringLiteral("MessaSvodka"));
  MessaSvodka->setReadOnly(true);
  cbDopInfoMetRep = PictureButton(this, QStringLiteral("cbDopInfoMetRep"), QStyle::SP_FileDialogContentsView,
                                  QStringLiteral("Сформировать доп.(борт) информацию (MET REPORT/SPECIAL)"));
  auto* info = new QHBoxLayout;
  info->addWidget(MessaSvodka, 1);
  info->addWidget(cbDopInfoMetRep);
  reports->addLayout(info);

  // The TREND boxes come after the additional-information line, followed by the Messa caption and
  // row.
  BuildTrendBoxes(this, reports);
  reports->addWidget(Label_Soob_Nabl);
  CBlingvo = new LayoutList(this);
  CBlingvo->setObjectName(QStringLiteral("CBlingvo"));
  CBlingvo->setToolTip(QStringLiteral("Раскладка клавиатуры"));
  Command4 = PictureButton(this, QStringLiteral("Command4"), QStyle::SP_ArrowRight,
                           QStringLiteral("Передать дополнительную информацию"));
  auto* extra = new QHBoxLayout;
  extra->addWidget(Messa, 1);
  extra->addWidget(CBlingvo);
  extra->addWidget(cbMRLTel);
  extra->addWidget(Command4);
  reports->addLayout(extra);
  // Messa shows what was handed over (nothing yet): locked.
  Messa->setReadOnly(true);
  // Messa starts locked with the locked background; Messa_DblClick opens it and Command4_Click
  // locks it again after a hand-over.
  SetBaseColour(Messa, zv::PaletteColour(kMessaLockedBack));

  cmSendMETAR = new QPushButton(QStringLiteral("METAR"), this);
  cmSendMETAR->setObjectName(QStringLiteral("cmSendMETAR"));
  cmSendMETREP = new QPushButton(QStringLiteral("MET REPORT"), this);
  cmSendMETREP->setObjectName(QStringLiteral("cmSendMETREP"));
  auto* send = new QHBoxLayout;
  send->addWidget(cmSendMETAR);
  send->addWidget(cmSendMETREP);
  send->addStretch(1);
  reports->addLayout(send);
  // Connect runs last, so no handler fires while the constructor sets up the widgets.
  Connect(actions);
}

ReportColumn::~ReportColumn() = default;

void ReportColumn::BuildTrendBoxes(QWidget* parent, QBoxLayout* column) {
  LabelTREND = new QLabel(QStringLiteral("TREND"), parent);
  LabelTREND->setObjectName(QStringLiteral("LabelTREND"));
  cbTrendMetar =
      PictureButton(parent, QStringLiteral("cbTrendMetar"), QStyle::SP_FileDialogDetailedView, QStringLiteral("TREND"));
  TextTrend = TrendBox(parent, QStringLiteral("TextTrend"));
  TextTrendMetrep = TrendBox(parent, QStringLiteral("TextTrendMetrep"));
  // The MET REPORT's TREND box starts hidden, so TextTrend is the one shown first.
  TextTrendMetrep->hide();
  // Both boxes stand in the same place; the one shown covers the other.
  auto* place = new QGridLayout;
  place->setContentsMargins(0, 0, 0, 0);
  place->addWidget(TextTrend, 0, 0);
  place->addWidget(TextTrendMetrep, 0, 0);
  auto* caption = new QHBoxLayout;
  caption->addWidget(LabelTREND, 1);
  caption->addWidget(cbTrendMetar);
  column->addLayout(caption);
  column->addLayout(place);
}

void ReportColumn::Connect(const MainWindowActions& actions) {
  MainWindowReportArea& a = station_.ReportArea;
  // These four boxes are written back on every text change; txtRMK below only on the observer's
  // own typing.
  WriteReportBoxBack(txtMetar, a.txtMetar);
  WriteReportBoxBack(txtMetRep, a.txtMetRep);
  WriteReportBoxBack(TextTrend, a.TextTrend);
  WriteReportBoxBack(TextTrendMetrep, a.TextTrendMetrep);
  connect(txtRMK, &QLineEdit::textEdited, this, [&a](const QString& text) { a.txtRMK = text; });
  RunOnClick(genMETAR, actions.ComposeMetar);
  RunOnClick(genMETREP, actions.ComposeMetReport);
  RunOnClick(cmSendMETAR, actions.SendMetar);
  RunOnClick(cmSendMETREP, actions.SendMetReport);
  connect(cmdRMK, &QPushButton::clicked, this, [this] { cmdRMK_Click(); });
  connect(cbTrendMetar, &QPushButton::clicked, this, [this] { frmTrend::cbTrendMetar_Click(station_, host_); });
  connect(cmdZoomMR, &QPushButton::clicked, this, [this] { frmZoomMetRep::cmdZoomMR_Click(station_, host_); });
  connect(cbDopInfoMetRep, &QPushButton::clicked, this,
          [this] { frmDopInfoMetRep::cbDopInfoMetRep_Click(station_, host_); });
  // The clicks land on the boxes' text areas.
  OnClick(TextTrend->viewport(), [this] { TextTrend_Click(); });
  OnClick(TextTrendMetrep->viewport(), [this] { TextTrendMetrep_Click(); });
  OnClick(txtMetar->viewport(), [this] { ReportBox_Click(false); });
  OnClick(txtMetRep->viewport(), [this] { ReportBox_Click(true); });
  connect(Messa, &QLineEdit::textChanged, this, [this](const QString& text) { Messa_Change(text); });
  // The filter is a child of Messa, so it is deleted along with the line.
  Messa->installEventFilter(new DoubleClickFilter(Messa, [this] { Messa_DblClick(); }));
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(cbMRLTel, &QPushButton::clicked, this, [this] { cbMRLTel_Click(); });
  // The layout list is filled only when it drops down, so it lists the layouts present at that
  // moment.
  CBlingvo->OnDropDown = [this] { FillLayoutList(); };
  // Leaving the list clears the flag that LayoutListClicked sets; Command4_Click passes it into
  // the hand-over.
  CBlingvo->OnLostFocus = [this] { station_.Keyboard.KeyboardLayoutChosen = false; };
  // FillLayoutList's final setCurrentIndex(0) reaches this handler, so dropping the list down also
  // activates its first layout.
  connect(CBlingvo, &QComboBox::currentIndexChanged, this, [this] { LayoutListClicked(); });
}

// ---- Paint ----

void ReportColumn::Paint(const MainWindowReportArea& a, const ObserverScreen& screen) {
  PaintReportBox(txtMetar, a.txtMetar);
  PaintReportBox(txtMetRep, a.txtMetRep);
  PaintReportLine(txtRMK, a.txtRMK);
  PaintReportBox(TextTrend, a.TextTrend);
  PaintReportBox(TextTrendMetrep, a.TextTrendMetrep);
  PaintReportCaption(LabelTREND, a.LabelTREND);
  PaintReasonLabel(LabelPrS, a.LabelPrS);
  PaintReasonLabel(lbSPLmotiv, a.lbSPLmotiv);
  for (int i = 0; i <= 1; ++i) PaintReportCaption(LabelSROK(i), a.LabelSROK.at(static_cast<size_t>(i)));
  // setText leaves the cursor at the end; moving it back to 0 shows the start of a long line.
  if (MessaSvodka->text() != a.MessaSvodka) {
    MessaSvodka->setText(a.MessaSvodka);
    MessaSvodka->setCursorPosition(0);
  }

  const ReportBoxLooks& boxes = screen.Boxes;
  PaintLook(txtMetar, boxes.Metar.Locked, boxes.Metar.Back);
  PaintLook(txtMetRep, boxes.MetReport.Locked, boxes.MetReport.Back);
  cmSendMETAR->setEnabled(boxes.SendMetarEnabled);  // its own state (a page out of use disables it too)
  cmSendMETREP->setEnabled(boxes.SendMetReportEnabled);  // its own state (a page out of use disables it too)

  const AdditionalInfoLooks& info = screen.AdditionalInfo;
  // setText also emits textChanged, so Messa_Change runs: it stores the same text, works out
  // MessaBack from it and marks the screen changed again.
  if (Messa->text() != info.MessaText) Messa->setText(info.MessaText);
  PaintLook(Messa, info.MessaLocked, info.MessaBack);
  PaintReportCaption(Label_Soob_Nabl, info.HandOverCaption);
  cbMRLTel->setEnabled(info.RadarButtonShown);  // its own state (a page out of use disables it too)
  // setVisible runs only when the button's hidden state is the wrong one.
  if (cbMRLTel->isHidden() == info.RadarButtonShown) cbMRLTel->setVisible(info.RadarButtonShown);
  // paintedRadarRed_ holds the last painted colour, so the palette is rebuilt only when the blink
  // phase flips.
  if (info.RadarButtonRed != paintedRadarRed_) {
    QPalette p = cbMRLTel->palette();
    p.setColor(QPalette::Button, info.RadarButtonRed ? kRadarRed : QApplication::palette().color(QPalette::Button));
    cbMRLTel->setPalette(p);
    // Auto-fill is turned on with the first red and left on; the plain phase puts back the
    // application's button colour.
    if (info.RadarButtonRed) cbMRLTel->setAutoFillBackground(true);
    paintedRadarRed_ = info.RadarButtonRed;
  }
}

bool ReportColumn::Focus(ScreenBox box) {
  // Only the METAR and MET REPORT boxes can take the focus; any other ScreenBox returns false.
  QWidget* target = box == ScreenBox::Metar ? txtMetar : box == ScreenBox::MetReport ? txtMetRep : nullptr;
  if (target == nullptr) return false;
  target->setFocus();
  return true;
}

// ---- Event handlers ----

void ReportColumn::TextTrend_Click() {
  // A click on the box shown swaps it for the other; each handler takes its own box to be the
  // visible one.
  TextTrendMetrep->setVisible(true);
  TextTrend->setVisible(false);
}

void ReportColumn::TextTrendMetrep_Click() {
  TextTrendMetrep->setVisible(false);
  TextTrend->setVisible(true);
}

void ReportColumn::Messa_Change(const QString& text) {
  AdditionalInfoLooks& info = station_.Screen.AdditionalInfo;
  // The text and its colour go into the observer screen, which Paint later copies back into Messa.
  info.MessaText = text;
  info.MessaBack = MessaBackColour(text);
  ScreenChanged(station_);
}

void ReportColumn::Messa_DblClick() {
  AdditionalInfoLooks& info = station_.Screen.AdditionalInfo;
  // EditedBox is set to 2 here and back to 0 by a completed hand-over in Command4_Click.
  station_.ReportArea.EditedBox = 2;
  info.MessaBack = zv::PaletteColour(kMessaOpenedBack);
  info.MessaLocked = false;
  Messa_Change(info.MessaText);
}

void ReportColumn::Command4_Click() {
  AdditionalInfoLooks& info = station_.Screen.AdditionalInfo;
  // The hand-over decides from a copy of the text, the lock, the layout choice and the pass time;
  // nothing in the station changes until its outcome is applied below.
  AdditionalInfoInputs in;
  in.MessaText = info.MessaText;
  in.MessaLocked = info.MessaLocked;
  in.KeyboardLayoutChosen = station_.Keyboard.KeyboardLayoutChosen;
  in.Now = PassTime(station_);
  const AdditionalInfoHandOver handed = HandOverAdditionalInfo(in);
  if (handed.What == AdditionalInfoHandOver::Outcome::Refused) {
    // The box stays open with its text for the observer to shorten.
    station_.Dialogs.ShowMessage(handed.Notice);
    return;
  }
  // An outcome that is neither refused nor done leaves Messa and the station as they were.
  if (!handed.Done()) return;
  // A completed hand-over locks Messa again with the locked colour and stores its text for the
  // link.
  info.MessaLocked = true;
  info.MessaBack = zv::PaletteColour(kMessaLockedBack);
  station_.ReportArea.EditedBox = 0;
  station_.Link.Texts.LinkAdditionalInfo = handed.LinkAdditionalInfo;
  info.HandOverCaption = handed.Caption;
  ScreenChanged(station_);
  // Messages are passed on only for a completed hand-over; a refusal shows just its Notice.
  SayToOperator(station_, handed.Messages);
}

void ReportColumn::ReportBox_Click(bool metReport) {
  BoxLook& look = metReport ? station_.Screen.Boxes.MetReport : station_.Screen.Boxes.Metar;
  // A locked box ignores clicks; only a box open for editing takes the clicked colour.
  if (look.Locked) return;
  // ColourFromBgr reads the constant in BGR order.
  look.Back = zv::ColourFromBgr(kClickedBox);
  ScreenChanged(station_);
}

void ReportColumn::RadarTimerTick() {
  const QString& folder = station_.Settings.RadarFolder;
  // With no radar folder set, no scan is made, but a telegram already pending still blinks the
  // button.
  if (!folder.isEmpty()) {
    RadarScan scan = ScanRadarFolder(station_.Folders.FsPath(folder), PassTime(station_), station_.Reports.Radar);
    QStringList notDeleted;
    for (const QString& file : scan.Delete) {
      // A file that could not be removed but no longer exists is not reported; only files still
      // present go into notDeleted.
      if (!QFile::remove(file) && QFile::exists(file)) notDeleted << file;
    }
    KeepUndeletedRadarFiles(scan, notDeleted);
    // The state is moved out of the scan only after KeepUndeletedRadarFiles has seen it.
    station_.Reports.Radar = std::move(scan.State);
    SayToOperator(station_, scan.Messages);
  }
  if (station_.Reports.Radar.RadarPending) {
    // Red, then the button face, and so on.
    bool& red = station_.Screen.AdditionalInfo.RadarButtonRed;
    // Each tick flips the flag, so successive ticks alternate red and the plain face while the
    // telegram waits.
    red = !red;
    ScreenChanged(station_);
  }
}

void ReportColumn::cbMRLTel_Click() {
  RadarState& radar = station_.Reports.Radar;
  // The radar text is merged into the remarks, the wait ends and the blinking stops;
  // Messa_DblClick then opens the additional-information line.
  station_.ReportArea.txtRMK = RemarksWithRadarText(station_.ReportArea.txtRMK, radar.RadarText);
  radar.RadarPending = false;
  station_.Screen.AdditionalInfo.RadarButtonRed = false;
  // Marking the report area changed lets the next paint show the new remarks in txtRMK.
  station_.Changes.Changed(ValueGroup::ReportArea);
  Messa_DblClick();
}

void ReportColumn::cmdRMK_Click() {
  // The keypad starts from the current remarks; Refuse lets it show notices through the operator
  // dialogs while it is open.
  zv::frmRMK keypad(station_.ReportArea.txtRMK, host_.Window());
  keypad.Refuse = [this](const QString& notice) { station_.Dialogs.ShowMessage(notice); };
  host_.ShowModal(keypad);
  // An empty Result means the keypad was closed without accepting, and the remarks stay as they
  // were.
  if (!keypad.Result) return;
  station_.ReportArea.txtRMK = *keypad.Result;
  station_.Changes.Changed(ValueGroup::ReportArea);
}

// ---- Keyboard layouts ----

void ReportColumn::SetKeyboardLayouts(std::unique_ptr<zv::KeyboardLayoutSystem> layouts) {
  keyboardLayouts_ = std::move(layouts);
}

void ReportColumn::ActivateShownLayout() {
  // Empty shown text means no layout is chosen, as with index -1 right after filling, so nothing
  // is activated.
  if (CBlingvo->currentText().isEmpty()) return;
  // A null entry from LayoutOfItem also activates nothing.
  if (const KeyboardLayoutEntry* e = LayoutOfItem(station_.Keyboard, CBlingvo->currentIndex())) {
    keyboardLayouts_->ActivateKeyboardLayout(e->Handle);
  }
}

void ReportColumn::FillLayoutList() {
  const QStringList names = FillKeyboardLayouts(station_.Keyboard, *keyboardLayouts_);
  {
    // Filling chooses nothing: only the choice of item 0 below runs the
    // list's handler.
    const QSignalBlocker quiet(CBlingvo);
    CBlingvo->clear();
    CBlingvo->addItems(names);
    CBlingvo->setCurrentIndex(-1);
  }
  // Moving from -1 to item 0 is a change, so LayoutListClicked runs and activates the first
  // layout.
  if (CBlingvo->count() > 0) CBlingvo->setCurrentIndex(0);
}

void ReportColumn::LayoutListClicked() {
  ActivateShownLayout();
  // The choice counts as made only while Messa is open for editing.
  if (!station_.Screen.AdditionalInfo.MessaLocked) station_.Keyboard.KeyboardLayoutChosen = true;
}

void ReportColumn::NextLayout() {
  if (CBlingvo->count() == 0) return;
  const int next = CBlingvo->currentIndex() + 1;
  // The index wraps: with 3 layouts, 2 + 1 = 3 goes back to 0.
  CBlingvo->setCurrentIndex(next >= CBlingvo->count() ? 0 : next);
  // With a single layout the index stays 0 and no signal fires, so the layout is also activated
  // directly here.
  ActivateShownLayout();
}

}  // namespace ostrel
