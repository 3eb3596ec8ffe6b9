/*
 * Builds the SYNOP page as a tab control holding a SYNOP tab and a soil-sensor tab, and keeps both
 * in step with the station. Paint copies the report area and the observer screen into the widgets,
 * touching only what differs. The handlers never set the box's lock, colour or sent caption
 * directly: they edit Station::Screen and call ScreenChanged, and the widgets follow when Paint
 * next runs with that screen. An event filter turns double clicks and focus losses into the page's
 * handlers.
 */
#include "station/window/synop_page.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/palette.h"
#include "station/instruments/soil_sensors.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/window/dialog_host.h"
#include "station/window/form6.h"
#include "station/window/label_click.h"
#include "station/window/main_window_actions.h"
#include "station/window/send_controls.h"

namespace ostrel {

namespace {

// Palette colours of the SYNOP box: 14 (yellow) while it is edited, 7 (light
// grey) while it is locked.
constexpr int kSynopEditedBack = 14;
constexpr int kSynopLockedBack = 7;

// Forms the object names of indexed controls; for example, ("L_Synop", 12) gives "L_Synop_12".
QString SynopControlName(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

void SetSynopBack(QWidget* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, colour);
  box->setPalette(p);
}

// Writes a box only when its text differs, so a repaint with the same values leaves the box
// untouched.
void Put(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

// An empty text leaves the label as it is, so a value label keeps "----" until the report area
// first gives it a text.
void PaintCaption(QLabel* label, const QString& text) {
  if (!text.isEmpty() && label->text() != text) label->setText(text);
}

// The double click comes to the box's viewport, the focus loss to the box.
// The filter keeps the two objects it watches and looks at the event first:
// while the window is taken down its widgets still send events (a focused box
// loses its focus in its last destructor), and those must not reach the page,
// whose members are gone by then. A box being destroyed is no longer a
// QPlainTextEdit, so its last focus loss is passed over.
class SynopBoxFilter : public QObject {
 public:
  // The filter is parented to the box, so it is deleted with it. The viewport pointer is read once
  // here, so a viewport set later would not be watched.
  SynopBoxFilter(SynopPage& page, QPlainTextEdit* box)
      : QObject(box), page_(page), box_(box), viewport_(box->viewport()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick && watched == viewport_) {
      page_.TextSynop_DblClick();
    } else if (event->type() == QEvent::FocusOut && watched == box_ && qobject_cast<QPlainTextEdit*>(watched) != nullptr) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // ActiveWindowFocusReason comes when another window is activated, and PopupFocusReason when
      // a popup such as the context menu opens. Both are skipped; every other reason calls the
      // handler.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) page_.TextSynop_LostFocus();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  SynopPage& page_;
  const QObject* box_;
  const QObject* viewport_;
};

}  // namespace

// The soil tab is added second, at index 1. Paint enables or disables it through kSoilPage, which
// must name that index.
SynopPage::SynopPage(Station& station, const DialogHost& host, const MainWindowActions& actions, QWidget* parent)
    : QWidget(parent), station_(station), host_(host) {
  auto* col = new QVBoxLayout(this);
  SSTab3 = new QTabWidget(this);
  SSTab3->setObjectName(QStringLiteral("SSTab3"));
  SSTab3->addTab(BuildSynopTab(actions), QStringLiteral("SYNOP"));
  SSTab3->addTab(BuildSoilTab(), QStringLiteral("Датчики почвы"));
  col->addWidget(SSTab3);
}

QWidget* SynopPage::BuildSynopTab(const MainWindowActions& actions) {
  auto* synop = new QWidget;
  auto* synopCol = new QVBoxLayout(synop);
  LabelSROK_2 = new QLabel(QStringLiteral("Текст сообщения SYNOP"), synop);
  LabelSROK_2->setObjectName(SynopControlName("LabelSROK", 2));
  TextSynop = new QPlainTextEdit(synop);
  TextSynop->setObjectName(QStringLiteral("TextSynop"));
  LTimeSYNOP = new QLabel(synop);
  LTimeSYNOP->setObjectName(QStringLiteral("LTimeSYNOP"));
  GenSynop = new QPushButton(QStringLiteral("SYNOP"), synop);
  GenSynop->setObjectName(QStringLiteral("GenSynop"));
  GenSynop->setToolTip(QStringLiteral("Сформировать сообщение по текущим данным"));
  auto* synopHead = new QHBoxLayout;
  synopHead->addWidget(LabelSROK_2, 1);
  synopHead->addWidget(GenSynop);
  synopCol->addLayout(synopHead);
  synopCol->addWidget(TextSynop, 1);
  Comm2_Peredacha_2 = new QPushButton(QStringLiteral("SYNOP"), synop);
  Comm2_Peredacha_2->setObjectName(QStringLiteral("Comm2_Peredacha_2"));
  auto* sendRow = new QHBoxLayout;
  sendRow->addWidget(LTimeSYNOP, 1);
  sendRow->addWidget(Comm2_Peredacha_2);
  synopCol->addLayout(sendRow);
  // The values of the SYNOP: indices 0, 2, 1, 3, 4, 5, 6 down the left
  // column, 7 .. 13 down the right one, each beside its caption.
  Frame7 = new QGroupBox(QStringLiteral("Значения метеовеличин, по которым сформирован SYNOP"), synop);
  Frame7->setObjectName(QStringLiteral("Frame7"));
  auto* values = new QGridLayout(Frame7);
  const QString kSynopCaptions[] = {
      QStringLiteral("Т°воздуха(°С )"),  QStringLiteral("Min Т° за ночь"),   QStringLiteral("Т°росы (°С)"),
      QStringLiteral("Max Т° за день"),  QStringLiteral("Р атмосф. (гПа)"),  QStringLiteral("Р 3ч.назад (гПа)"),
      QStringLiteral("Р привед. (гПа)"), QStringLiteral("V ветра (м/с)"),    QStringLiteral("F ветра (град)"),
      QStringLiteral("Дальн.видим.(м)"), QStringLiteral("Высота обл.(м)"),   QStringLiteral("Колич.облаков"),
      QStringLiteral("Осадки за 12 ч"),  QStringLiteral("Осадки за 6 ч")};
  // Row r of the left column shows index kLeftOrder[r], so the captions go air temperature, dew
  // point, night minimum, day maximum, then the three pressures.
  const int kLeftOrder[] = {0, 2, 1, 3, 4, 5, 6};
  for (int i = 0; i <= 13; ++i) {
    L_Synop(i) = new QLabel(QStringLiteral("----"), Frame7);
    L_Synop(i)->setObjectName(SynopControlName("L_Synop", i));
    // Indices 7..13 take rows 0..6 of the right column. A left index looks up its row: i = 1 finds
    // kLeftOrder[2] = 1 and sits in row 2, column 0, with its value in column 1.
    int row = i - 7;
    int column = 2;
    if (i < 7) {
      column = 0;
      for (int r = 0; r < 7; ++r) {
        if (kLeftOrder[r] == i) row = r;
      }
    }
    values->addWidget(new QLabel(kSynopCaptions[i], Frame7), row, column);
    values->addWidget(L_Synop(i), row, column + 1);
  }
  synopCol->addWidget(Frame7);

  // The box: locked until a double click, its edits on the report area.
  TextSynop->setReadOnly(true);
  SetSynopBack(TextSynop, zv::PaletteColour(kSynopLockedBack));
  auto* filter = new SynopBoxFilter(*this, TextSynop);
  TextSynop->installEventFilter(filter);
  TextSynop->viewport()->installEventFilter(filter);
  // The observer's edits go into station_.ReportArea.TextSynop, the text that TextSynop_LostFocus
  // later trims into the SYNOP to send.
  WriteReportBoxBack(TextSynop, station_.ReportArea.TextSynop);
  // The lambdas keep a reference to actions, so the MainWindowActions passed in must live as long
  // as the page.
  connect(GenSynop, &QPushButton::clicked, this, [&actions] { Run(actions.ComposeSynop); });
  connect(Comm2_Peredacha_2, &QPushButton::clicked, this, [&actions] { Run(actions.SendSynop); });
  // Every value label is clickable, but L_Synop_Click acts on indices 12 and 13 alone.
  for (int i = 0; i <= 13; ++i) OnClick(L_Synop(i), [this, i] { L_Synop_Click(i); });
  return synop;
}

QWidget* SynopPage::BuildSoilTab() {
  auto* soil = new QWidget;
  auto* soilCol = new QVBoxLayout(soil);
  Frame13 = new QGroupBox(soil);
  Frame13->setObjectName(QStringLiteral("Frame13"));
  // Sensor titles go in column 0 and their boxes in column 1, on rows 1..13. The "min " and "max"
  // titles head columns 2 and 3, with the extremes below them and PochDatchMin2cm under the
  // minimum in row 2.
  auto* grid = new QGridLayout(Frame13);
  const QString kSoilTitles[] = {QStringLiteral("min "), QStringLiteral("Tg0"),   QStringLiteral("Ta2"),
                                 QStringLiteral("Tg5"),  QStringLiteral("Tg10"),  QStringLiteral("Tg15"),
                                 QStringLiteral("Tg20"), QStringLiteral("Tg020"), QStringLiteral("Tg040"),
                                 QStringLiteral("Tg080"), QStringLiteral("Tg120"), QStringLiteral("Tg160"),
                                 QStringLiteral("Tg240"), QStringLiteral("Tg320"), QStringLiteral("max")};
  auto box = [&](const QString& name) {
    auto* e = new QLineEdit(QStringLiteral("---"), Frame13);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setMaximumWidth(80);
    return e;
  };
  for (int i = 0; i <= 14; ++i) {
    Label5(i) = new QLabel(kSoilTitles[i], Frame13);
    Label5(i)->setObjectName(SynopControlName("Label5", i));
  }
  grid->addWidget(Label5(0), 0, 2);
  grid->addWidget(Label5(14), 0, 3);
  for (int i = 1; i <= 13; ++i) {
    PochDatch(i) = box(SynopControlName("PochDatch", i));
    grid->addWidget(Label5(i), i, 0);
    grid->addWidget(PochDatch(i), i, 1);
  }
  PochDatchMin = box(QStringLiteral("PochDatchMin"));
  PochDatchMax = box(QStringLiteral("PochDatchMax"));
  PochDatchMin2cm = box(QStringLiteral("PochDatchMin2cm"));
  grid->addWidget(PochDatchMin, 1, 2);
  grid->addWidget(PochDatchMax, 1, 3);
  grid->addWidget(PochDatchMin2cm, 2, 2);
  grid->setColumnStretch(4, 1);
  soilCol->addWidget(Frame13);
  Command6 = new QPushButton(QStringLiteral("Запрос"), soil);
  Command6->setObjectName(QStringLiteral("Command6"));
  soilCol->addWidget(Command6, 0, Qt::AlignLeft);
  soilCol->addStretch(1);
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  return soil;
}

void SynopPage::Paint(const MainWindowReportArea& area, const ObserverScreen& screen) {
  PaintReportBox(TextSynop, area.TextSynop);
  // Captions and value labels skip empty texts, while LTimeSYNOP below takes an empty caption too;
  // that is how a double click clears it.
  PaintCaption(LabelSROK_2, area.LabelSROK.at(2));
  for (int i = 0; i <= 13; ++i) PaintCaption(L_Synop(i), area.L_Synop.at(static_cast<size_t>(i)));
  const ReportBoxLooks& boxes = screen.Boxes;
  // The lock follows the screen: Locked true makes the box read-only, and TextSynop_DblClick sets
  // it false.
  if (TextSynop->isReadOnly() != boxes.Synop.Locked) TextSynop->setReadOnly(boxes.Synop.Locked);
  if (boxes.Synop.Back.isValid() && TextSynop->palette().color(QPalette::Base) != boxes.Synop.Back) {
    SetSynopBack(TextSynop, boxes.Synop.Back);
  }
  if (LTimeSYNOP->text() != boxes.SynopSentCaption) LTimeSYNOP->setText(boxes.SynopSentCaption);

  const SoilPageLooks& soil = screen.Soil;
  for (int i = 1; i <= 13; ++i) Put(PochDatch(i), soil.PochDatch.at(static_cast<size_t>(i)));
  Put(PochDatchMin, soil.PochDatchMin);
  Put(PochDatchMax, soil.PochDatchMax);
  Put(PochDatchMin2cm, soil.PochDatchMin2cm);
  Command6->setEnabled(soil.RequestEnabled);  // its own state (a page out of use disables it too)
  if (SSTab3->isTabEnabled(kSoilPage) != screen.Pages.SoilTabAvailable) {
    SSTab3->setTabEnabled(kSoilPage, screen.Pages.SoilTabAvailable);
  }
}

bool SynopPage::Focus(ScreenBox box) {
  if (box != ScreenBox::Synop) return false;
  TextSynop->setFocus();
  return true;
}

// Marks the box unlocked in yellow and empties the sent caption in the screen state only; the
// widget changes when Paint applies it. The SYNOP to send stays as it is until the box is left.
void SynopPage::TextSynop_DblClick() {
  ReportBoxLooks& boxes = station_.Screen.Boxes;
  boxes.Synop = {false, zv::PaletteColour(kSynopEditedBack)};
  boxes.SynopSentCaption.clear();
  ScreenChanged(station_);
}

void SynopPage::TextSynop_LostFocus() {
  ReportBoxLooks& boxes = station_.Screen.Boxes;
  // A focus loss of a locked box, the usual case, changes nothing. So the SYNOP to send is only
  // taken after an edit that began with a double click.
  if (boxes.Synop.Locked) return;
  boxes.Synop = {true, zv::PaletteColour(kSynopLockedBack)};
  // The text is read from the report area, which the box's write-back keeps current, not from the
  // widget. Trimming turns "  abc \n" into "abc".
  station_.Reports.Telegrams.SynopTelegramText = station_.ReportArea.TextSynop.trimmed();
  ScreenChanged(station_);
}

// Runs the sensor request first. It then disables the button in the screen state, counts one more
// round and marks the soil page group changed; nothing here enables the button again.
void SynopPage::Command6_Click() {
  OprosPochvaDatchAll(station_);
  SoilPageLooks& soil = station_.Screen.Soil;
  soil.RequestEnabled = false;
  ++soil.Rounds;
  station_.Changes.Changed(ValueGroup::SoilPage);
}

void SynopPage::L_Synop_Click(int index) {
  // Only the precipitation labels, 12 (12 h) and 13 (6 h), open the dialog; other indices return
  // at once.
  if (index != 12 && index != 13) return;
  // The dialog is modal: exec blocks until it is closed, and the dialog, living on the stack, goes
  // when the handler returns.
  Form6 dialog(station_, host_.Window());
  dialog.exec();
}

}  // namespace ostrel
