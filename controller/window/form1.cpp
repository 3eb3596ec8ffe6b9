/*
 * Builds and paints the controller's tower screen: a frameless window laid out for 1280 by 1024.
 * It holds cloud layers, a cloud-base strip, the clock with its exit button, a runway picture with
 * two course captions, two wind frames each around a rose, a middle column of visibility, weather
 * and pressure, and the report boxes. The value and title labels are kept by index in the Lisva
 * and LabZ arrays, so a TowerScreen can refer to them. Paint compares each field of the new screen
 * with the last one painted and touches only what changed; the first call sets everything. FitTo
 * shrinks the fonts for a smaller screen, while the keys, the exit button and activation are
 * handed to the OnToggleFrame, OnArchiveViewer, OnExit and OnActivate hooks.
 */
#include "controller/window/form1.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/window/screen_labels.h"
#include "controller/model/controller_display.h"
#include "controller/window/metar_popup.h"
#include "controller/window/winder.h"
#include "platform/palette.h"

namespace kestan {

namespace {

// Fixed RGB colours of the screen; colours given as BGR numbers go through zv::ColourFromBgr
// instead.
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kLightGreen(128, 255, 128);
const QColor kTitleColour(192, 192, 192);
const QColor kRunwayGrey(96, 96, 96);

// The widest caption each value shows, in the forms the decoder writes them
// (the observer's forms where a field is shown as received): the room each
// value keeps, whatever it shows.
const QString kWidestDirection = QStringLiteral("360°");
const QString kWidestMean = QStringLiteral("///// MPS");  // no direction
const QString kWidestSpeed = QStringLiteral("100 м/с");
const QString kWidestCrosswind = QStringLiteral("99.9 м/c Справа");
const QString kWidestAlongWind = QStringLiteral("-99.9 м/c");
const QString kWidestQfe = QStringLiteral("788мм (1050гПа)");
const QString kWidestQnh = QStringLiteral("1050 гПа (788 мм)");
const QString kWidestCloudBase = QStringLiteral(">7500");
const QString kWidestMainCloud = QStringLiteral("OVCTCU");
const QString kWidestCloudLayer = QStringLiteral("7500  OVCTCU");
const QString kWidestMor = QStringLiteral(">10000");
const QString kWidestRvr = QStringLiteral("BLW 200");
const QString kWidestWeather = QStringLiteral("+TSRAGS VCSH FZFG ");  // the caption's 18 characters
const QString kWidestRunwayState = QStringLiteral("R12L/CLRD95");
const QString kWidestTemperature = QStringLiteral("-35°C");
const QString kWidestHumidity = QStringLiteral("100%");

using zv::ArialBold;
using zv::KeepRoomFor;
using zv::MakeLabel;
using zv::SetBack;

}  // namespace

// Dire1 and Dire2 are children of the picture, light green on the runway grey so they sit on the
// strip; their text comes from Paint.
RunwayPicture::RunwayPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Picture3"));
  const QFont font = ArialBold(27.75);
  Dire1 = MakeLabel(this, QStringLiteral("Dire1"), {}, kLightGreen, font);
  Dire2 = MakeLabel(this, QStringLiteral("Dire2"), {}, kLightGreen, font);
  for (QLabel* dire : {Dire1, Dire2}) SetBack(dire, kRunwayGrey);
  setMinimumHeight(80);
}

void RunwayPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A grey strip half the widget's height, never under 24 pixels, centred vertically: at a height
  // of 80 it is 40 pixels tall and starts at y 20.
  const int stripHeight = std::max(24, height() / 2);
  const QRect strip(0, (height() - stripHeight) / 2, width(), stripHeight);
  p.fillRect(strip, kRunwayGrey);
  // The dashed centre line between the two course captions.
  const int left = Dire1->geometry().right() + 16;
  const int right = Dire2->geometry().left() - 16;
  const int y = strip.center().y();
  // Dashes of 24 by 4 pixels every 40 pixels, each drawn only when it fits whole: from 100 to 200
  // that gives dashes at 100 and 140, since one at 180 would end at 204.
  for (int x = left; x + 24 <= right; x += 40) p.fillRect(QRect(x, y - 2, 24, 4), kWhite);
}

// Every resize moves the captions back to the edges.
void RunwayPicture::resizeEvent(QResizeEvent*) { PlaceCaptions(); }

// Each caption is sized to its text, then set 8 pixels in from its edge and centred on Dire1's
// height; both captions use the same font.
void RunwayPicture::PlaceCaptions() {
  for (QLabel* dire : {Dire1, Dire2}) dire->adjustSize();
  const int y = (height() - Dire1->height()) / 2;
  Dire1->move(8, y);
  Dire2->move(width() - Dire2->width() - 8, y);
}

// Laid out for 1280 by 1024; FitTo scales the fonts down when the screen is smaller.
Form1::Form1(ControllerDisplay& display, QWidget* parent) : QMainWindow(parent), display_(display) {
  setWindowTitle(QStringLiteral("KESTAN"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFont(ArialBold(12));
  resize(1280, 1024);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form1"));
  SetBack(central, zv::ColourFromBgr(kScreenBackColor));
  setCentralWidget(central);

  const QFont titleFont = ArialBold(14);
  // The titles beside the values: small enough that both wind frames and
  // the values between them keep their widest captions within a screen
  // 1280 wide.
  const QFont valueTitleFont = ArialBold(12);
  const QFont valueFont = ArialBold(24);
  const QFont cloudBaseFont = ArialBold(21.75);
  const QFont bigFont = ArialBold(20.25);
  // Makes title i in the small grey value-title font, names it LabZ_i, and keeps it at LabZ[i] for
  // Paint's visibility and colour changes.
  const auto title = [&](QWidget* parent, int i, const QString& text) {
    LabZ[static_cast<std::size_t>(i)] =
        MakeLabel(parent, QStringLiteral("LabZ_%1").arg(i), text, kTitleColour, valueTitleFont);
    return LabZ[static_cast<std::size_t>(i)];
  };
  // Makes value label i, named Lisva_i and empty until Paint sets it, with room kept for its
  // widest caption so the layout does not move as values change length.
  const auto value = [&](QWidget* parent, int i, const QColor& colour, const QFont& font, const QString& widest) {
    QLabel* label = MakeLabel(parent, QStringLiteral("Lisva_%1").arg(i), {}, colour, font);
    KeepRoomFor(label, widest);
    Lisva[static_cast<std::size_t>(i)] = label;
    return label;
  };

  // ---- Top row: cloud layers, top strip, clock and "X" ----
  auto* layers = new QFrame(central);
  layers->setObjectName(QStringLiteral("CloudLayers"));
  layers->setFrameShape(QFrame::Box);
  auto* layersGrid = new QGridLayout(layers);
  // "Cлой" with a Latin C, as the screen has always had it.
  title(layers, 18, QLatin1String("C") + QStringLiteral("лой 2"));
  title(layers, 19, QLatin1String("C") + QStringLiteral("лой 3"));
  // L_KNGO[0], the main cloud, uses the big font and the room of "OVCTCU"; the two layers use the
  // title font and the room of a base followed by its cloud.
  for (int i = 0; i < 3; ++i) {
    L_KNGO[static_cast<std::size_t>(i)] = MakeLabel(layers, QStringLiteral("L_KNGO_%1").arg(i), {}, kMagenta,
                                                    i == 0 ? bigFont : titleFont);
    KeepRoomFor(L_KNGO[static_cast<std::size_t>(i)], i == 0 ? kWidestMainCloud : kWidestCloudLayer);
  }
  layersGrid->addWidget(LabZ[18], 0, 0);
  layersGrid->addWidget(L_KNGO[1], 0, 1);
  layersGrid->addWidget(LabZ[19], 1, 0);
  layersGrid->addWidget(L_KNGO[2], 1, 1);

  auto* strip = new QWidget(central);
  auto* stripGrid = new QGridLayout(strip);
  // The main cloud is made in the layers box but shown in the strip, centred between the two cloud
  // bases.
  L_KNGO[0]->setParent(strip);
  L_KNGO[0]->setAlignment(Qt::AlignCenter);
  value(strip, 18, kYellow, cloudBaseFont, kWidestCloudBase);
  // Right-aligned, so the two cloud bases sit at the strip's outer edges; with the three equal
  // column stretches, the main cloud stays in the middle.
  value(strip, 21, kYellow, cloudBaseFont, kWidestCloudBase)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  title(strip, 11, QStringLiteral("ВНГО, м"))->setAlignment(Qt::AlignCenter);
  stripGrid->addWidget(Lisva[18], 0, 0);
  stripGrid->addWidget(L_KNGO[0], 0, 1);
  stripGrid->addWidget(Lisva[21], 0, 2);
  stripGrid->addWidget(LabZ[11], 1, 1);
  stripGrid->setColumnStretch(0, 1);
  stripGrid->setColumnStretch(1, 1);
  stripGrid->setColumnStretch(2, 1);

  auto* clock = new QWidget(central);
  auto* clockGrid = new QGridLayout(clock);
  title(clock, 0, QStringLiteral("Дата, время U T C "));
  DaTime = MakeLabel(clock, QStringLiteral("DaTime"), {}, kWhite, bigFont);
  Command1 = new QPushButton(QStringLiteral("X"), clock);
  Command1->setObjectName(QStringLiteral("Command1"));
  // Fixed size and no focus: a click leaves the keyboard focus where it was, and FitTo leaves this
  // button's font alone.
  Command1->setFixedSize(32, 28);
  Command1->setFocusPolicy(Qt::NoFocus);
  SetBack(Command1, zv::ColourFromBgr(0x404040));
  QPalette buttonPalette = Command1->palette();
  // Button and ButtonText are set too, giving a dark grey button with a white X.
  buttonPalette.setColor(QPalette::Button, zv::ColourFromBgr(0x404040));
  buttonPalette.setColor(QPalette::ButtonText, kWhite);
  Command1->setPalette(buttonPalette);
  clockGrid->addWidget(LabZ[0], 0, 0);
  clockGrid->addWidget(Command1, 0, 1, Qt::AlignRight | Qt::AlignTop);
  clockGrid->addWidget(DaTime, 1, 0, 1, 2);

  // ---- The runway picture and the runway state ----
  Picture3 = new RunwayPicture(central);
  // Aliases of the picture's captions, so Paint reaches them like the other labels.
  Dire1 = Picture3->Dire1;
  Dire2 = Picture3->Dire2;
  auto* runwayState = new QWidget(central);
  auto* runwayStateRow = new QHBoxLayout(runwayState);
  runwayStateRow->addStretch(1);
  runwayStateRow->addWidget(title(runwayState, 4, QStringLiteral("Состояние ВПП")));
  runwayStateRow->addWidget(value(runwayState, 38, kWhite, titleFont, kWidestRunwayState));
  runwayStateRow->addStretch(1);

  // ---- The wind frames ----
  const auto windFrame = [&](const QString& name, const WindFrameCaptions& c, int twoMin, int maxTitle,
                             int crossTitle, int alongTitle, int qfeTitle, int qfe) {
    // One wind frame: row 0 holds the "2 мин" title and row 1 the rose, which takes the spare
    // height. Below come direction and mean, maximum, sector from and to, crosswind, along-runway
    // wind and QFE. Value indices come from the frame's WindFrameCaptions; title indices and the
    // QFE value index come from the arguments.
    auto* frame = new QFrame(central);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(frame);
    auto* rose = new Winder(frame);
    rose->setMinimumSize(150, 150);
    // Strip, point, wedge and sector colours are set from constants here; Paint later changes the
    // wedge and sector colours and the back colour from the screen.
    rose->SetSColor(zv::ColourFromBgr(kStripColor));
    rose->SetPoinColor(zv::ColourFromBgr(kPointColor));
    rose->SetWColor(zv::ColourFromBgr(kWedgeColor));
    rose->SetWLColor(zv::ColourFromBgr(kSectorColor));
    TwoMin[static_cast<std::size_t>(twoMin)] =
        MakeLabel(frame, QStringLiteral("TwoMin_%1").arg(twoMin), QStringLiteral("2 мин"), kTitleColour, titleFont);
    grid->addWidget(TwoMin[static_cast<std::size_t>(twoMin)], 0, 0, 1, 3);
    grid->addWidget(rose, 1, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->addWidget(value(frame, c.Direction, kWhite, valueFont, kWidestDirection), 2, 0);
    grid->addWidget(value(frame, c.Mean, kWhite, valueFont, kWidestMean), 2, 1, 1, 2);
    grid->addWidget(title(frame, maxTitle, QStringLiteral("Максим.")), 3, 0);
    grid->addWidget(value(frame, c.Maximum, kWhite, valueFont, kWidestSpeed), 3, 1, 1, 2);
    grid->addWidget(title(frame, c.SectorTitle, QStringLiteral("Сектор")), 4, 0);
    grid->addWidget(value(frame, c.SectorFrom, kWhite, valueFont, kWidestDirection), 4, 1);
    grid->addWidget(value(frame, c.SectorTo, kWhite, valueFont, kWidestDirection), 4, 2);
    grid->addWidget(title(frame, crossTitle, QStringLiteral("Макс. бок.")), 5, 0);
    grid->addWidget(value(frame, c.CrossWind, kWhite, valueFont, kWidestCrosswind), 5, 1, 1, 2);
    grid->addWidget(title(frame, alongTitle, QStringLiteral("Макс. прод.")), 6, 0);
    grid->addWidget(value(frame, c.AlongWind, kWhite, valueFont, kWidestAlongWind), 6, 1, 1, 2);
    grid->addWidget(title(frame, qfeTitle, QStringLiteral("QFE")), 7, 0);
    grid->addWidget(value(frame, qfe, kWhite, bigFont, kWidestQfe), 7, 1, 1, 2);
    return std::pair{frame, rose};
  };
  std::tie(Frame1, Winder1) = windFrame(QStringLiteral("Frame1"), kLeftFrame, 0, 14, 16, 7, 5, 33);
  std::tie(Frame2, Winder2) = windFrame(QStringLiteral("Frame2"), kRightFrame, 2, 15, 17, 8, 6, 40);
  Winder1->setObjectName(QStringLiteral("Winder1"));
  Winder2->setObjectName(QStringLiteral("Winder2"));

  // ---- Visibility, weather and pressure between the frames ----
  auto* middle = new QWidget(central);
  auto* middleColumn = new QVBoxLayout(middle);
  middleColumn->setContentsMargins(0, 0, 0, 0);  // the boxes keep their own
  auto* visibility = new QFrame(middle);
  visibility->setObjectName(QStringLiteral("Visibility"));
  visibility->setFrameShape(QFrame::Box);
  auto* visibilityGrid = new QGridLayout(visibility);
  // Each of the three columns pairs a MOR value with the RVR below it: 24 over 25, 26 over 27 and
  // 28 over 29.
  visibilityGrid->addWidget(title(visibility, 2, QStringLiteral("МДВ,м")), 0, 0);
  visibilityGrid->addWidget(value(visibility, 24, kCyan, valueFont, kWidestMor), 0, 1);
  visibilityGrid->addWidget(value(visibility, 26, kCyan, valueFont, kWidestMor), 0, 2);
  visibilityGrid->addWidget(value(visibility, 28, kCyan, valueFont, kWidestMor), 0, 3);
  visibilityGrid->addWidget(title(visibility, 3, QStringLiteral("RVR,м")), 1, 0);
  visibilityGrid->addWidget(value(visibility, 25, kYellow, valueFont, kWidestRvr), 1, 1);
  visibilityGrid->addWidget(value(visibility, 27, kYellow, valueFont, kWidestRvr), 1, 2);
  visibilityGrid->addWidget(value(visibility, 29, kYellow, valueFont, kWidestRvr), 1, 3);
  auto* weather = new QFrame(middle);
  weather->setObjectName(QStringLiteral("WeatherPressure"));
  weather->setFrameShape(QFrame::Box);
  auto* weatherGrid = new QGridLayout(weather);
  weatherGrid->addWidget(title(weather, 29, QStringLiteral("Явл. погоды")), 0, 0);
  // CABOK is kept outside Lisva and set by Paint as plain text, spanning three columns.
  CABOK = MakeLabel(weather, QStringLiteral("CABOK"), {}, kWhite, valueFont);
  KeepRoomFor(CABOK, kWidestWeather);
  weatherGrid->addWidget(CABOK, 0, 1, 1, 3);
  // LabZ[24] is the QNH title whose text colour Paint changes with QnhTitleColor.
  weatherGrid->addWidget(title(weather, 24, QStringLiteral("QNH")), 1, 0);
  weatherGrid->addWidget(value(weather, 30, kGreen, bigFont, kWidestQnh), 1, 1, 1, 3);
  weatherGrid->addWidget(title(weather, 25, QStringLiteral("Тв")), 2, 0);
  weatherGrid->addWidget(value(weather, 34, kWhite, valueFont, kWidestTemperature), 2, 1);
  weatherGrid->addWidget(title(weather, 26, QStringLiteral("Тр")), 2, 2);
  weatherGrid->addWidget(value(weather, 35, kWhite, valueFont, kWidestTemperature), 2, 3);
  weatherGrid->addWidget(title(weather, 27, QStringLiteral("Вл")), 3, 0);
  weatherGrid->addWidget(value(weather, 36, kWhite, valueFont, kWidestHumidity), 3, 1);
  middleColumn->addWidget(visibility);
  middleColumn->addWidget(weather);
  middleColumn->addStretch(1);

  // ---- The report boxes ----
  const auto reportBox = [&](const QString& name) {
    QLabel* box = MakeLabel(central, name, {}, kWhite, titleFont);
    box->setWordWrap(true);
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setMinimumHeight(48);
    return box;
  };
  // Mentar, Prichina and Messa are boxed, word-wrapped labels at least 48 pixels tall with text
  // from the top left; Prichina and Messa are then centred.
  Mentar = reportBox(QStringLiteral("Mentar"));
  Prichina = reportBox(QStringLiteral("Prichina"));
  Messa = reportBox(QStringLiteral("Messa"));
  Prichina->setAlignment(Qt::AlignCenter);
  Messa->setAlignment(Qt::AlignCenter);
  // A left press on Mentar opens the METAR popup, through eventFilter.
  Mentar->installEventFilter(this);

  // Row 0 is the top row, rows 1 and 2 the runway picture and runway state across the width, and
  // row 3 the wind frames with the middle column between them, taking the spare height. Row 4 is
  // Mentar over two columns beside Prichina, and row 5 Messa across the width. The equal stretches
  // give each column a third.
  auto* grid = new QGridLayout(central);
  grid->addWidget(layers, 0, 0);
  grid->addWidget(strip, 0, 1);
  grid->addWidget(clock, 0, 2);
  grid->addWidget(Picture3, 1, 0, 1, 3);
  grid->addWidget(runwayState, 2, 0, 1, 3);
  grid->addWidget(Frame1, 3, 0);
  grid->addWidget(middle, 3, 1);
  grid->addWidget(Frame2, 3, 2);
  grid->addWidget(Mentar, 4, 0, 1, 2);
  grid->addWidget(Prichina, 4, 2);
  grid->addWidget(Messa, 5, 0, 1, 3);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 3);

  // With no OnExit set, the X does nothing.
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (OnExit) OnExit();
  });
  // The window takes the keyboard focus so that keyPressEvent sees F10 and Shift+1.
  setFocusPolicy(Qt::StrongFocus);
}

// painted_ holds the last screen painted. With none, old is null and every lambda below applies
// its value; after that only fields that differ are applied, so repeating a screen changes
// nothing.
void Form1::Paint(const TowerScreen& s) {
  const TowerScreen* old = painted_ ? &*painted_ : nullptr;
  const auto caption = [](QLabel* label, const Caption& now, const Caption* before) {
    // A null label is skipped, as a null LabZ slot is below.
    if (label == nullptr) return;
    if (before == nullptr || before->Text != now.Text) label->setText(now.Text);
    if (before == nullptr || before->Visible != now.Visible) label->setVisible(now.Visible);
  };
  const auto text = [](QLabel* label, const QString& now, const QString* before) {
    if (before == nullptr || *before != now) label->setText(now);
  };
  const auto back = [](QWidget* widget, uint32_t now, const uint32_t* before) {
    if (before == nullptr || *before != now) SetBack(widget, zv::ColourFromBgr(now));
  };

  for (int i = 0; i < TowerScreen::kLisvaCount; ++i) {
    caption(Lisva[static_cast<std::size_t>(i)], s.Lisva(i), old ? &old->Lisva(i) : nullptr);
  }
  for (std::size_t i = 0; i < LabZ.size(); ++i) {
    if (LabZ[i] != nullptr && (old == nullptr || old->LabZVisible[i] != s.LabZVisible[i])) {
      LabZ[i]->setVisible(s.LabZVisible[i]);
    }
  }
  for (std::size_t i = 0; i < L_KNGO.size(); ++i) text(L_KNGO[i], s.L_KNGO[i], old ? &old->L_KNGO[i] : nullptr);
  text(CABOK, s.CABOK, old ? &old->CABOK : nullptr);
  // When either course caption changes, the captions are placed again and the picture is
  // repainted, since the span of the dashes depends on their widths.
  const bool courses = old == nullptr || old->Dire1 != s.Dire1 || old->Dire2 != s.Dire2;
  caption(Dire1, s.Dire1, old ? &old->Dire1 : nullptr);
  caption(Dire2, s.Dire2, old ? &old->Dire2 : nullptr);
  if (courses) {
    Picture3->PlaceCaptions();
    Picture3->update();
  }
  back(Frame1, s.Frame1BackColor, old ? &old->Frame1BackColor : nullptr);
  back(Frame2, s.Frame2BackColor, old ? &old->Frame2BackColor : nullptr);
  if (old == nullptr || old->Frame2Visible != s.Frame2Visible) Frame2->setVisible(s.Frame2Visible);
  if (old == nullptr || old->MessaVisible != s.MessaVisible) Messa->setVisible(s.MessaVisible);
  text(DaTime, s.DaTime, old ? &old->DaTime : nullptr);
  if (old == nullptr || old->QnhTitleColor != s.QnhTitleColor) {
    QPalette palette = LabZ[24]->palette();
    palette.setColor(QPalette::WindowText, zv::ColourFromBgr(s.QnhTitleColor));
    LabZ[24]->setPalette(palette);
  }
  const ReportBoxes& r = s.Reports;
  const ReportBoxes* was = old ? &old->Reports : nullptr;
  // Report font sizes are the model's points times fontFactor_, so a screen shrunk by FitTo keeps
  // them in scale: 16 points at a factor of 0.75 give 12.
  const auto points = [this](QLabel* label, double now, const double* before) {
    if (before != nullptr && *before == now) return;
    QFont font = label->font();
    font.setPointSizeF(now * fontFactor_);
    label->setFont(font);
  };
  text(Mentar, r.Mentar, was ? &was->Mentar : nullptr);
  points(Mentar, r.MentarPoints, was ? &was->MentarPoints : nullptr);
  text(Prichina, r.Prichina, was ? &was->Prichina : nullptr);
  text(Messa, r.Messa, was ? &was->Messa : nullptr);
  points(Messa, r.MessaPoints, was ? &was->MessaPoints : nullptr);
  back(Messa, r.MessaBackColor, was ? &was->MessaBackColor : nullptr);
  // The constant is compared with itself, so the report back colour is set on the first paint
  // only.
  back(Mentar, kReportBackColor, was ? &kReportBackColor : nullptr);
  back(Prichina, kReportBackColor, was ? &kReportBackColor : nullptr);
  // The popup is made once, when the screen first asks for it, with its font scaled like the
  // reports; after that its text is set on every paint, whether changed or not.
  if (r.MetarPopupMade && FormMetar == nullptr) {
    FormMetar = new MetarPopup(this);
    FormMetar->setObjectName(QStringLiteral("FormMetar"));
    FormMetar->setWindowTitle(QStringLiteral("METAR, SPECI"));
    FormMetar->setTextFormat(Qt::PlainText);
    FormMetar->setWordWrap(true);
    FormMetar->setFrameShape(QFrame::Panel);
    FormMetar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FormMetar->setFont(ArialBold(9.75 * fontFactor_));
    QPalette palette = FormMetar->palette();
    palette.setColor(QPalette::WindowText, kGreen);
    FormMetar->setPalette(palette);
  }
  if (FormMetar != nullptr) FormMetar->setText(r.Metar);
  if (old == nullptr || old->DaTimeToolTip != s.DaTimeToolTip) DaTime->setToolTip(s.DaTimeToolTip);

  const std::array<Winder*, 2> roses{Winder1, Winder2};
  for (std::size_t i = 0; i < roses.size(); ++i) {
    Winder* rose = roses[i];
    const RoseView& now = s.Roses[i];
    const RoseView* before = old ? &old->Roses[i] : nullptr;
    if (before == nullptr || before->Visible != now.Visible) rose->setVisible(now.Visible);
    bool colours = false;
    // A new back colour also repaints the course label's back, after the course label itself has
    // been set.
    if (before == nullptr || before->BackColor != now.BackColor) {
      rose->SetBackColor(zv::ColourFromBgr(now.BackColor));
      colours = true;
    }
    if (before == nullptr || before->WColor != now.WColor) rose->SetWColor(zv::ColourFromBgr(now.WColor));
    if (before == nullptr || before->WLColor != now.WLColor) rose->SetWLColor(zv::ColourFromBgr(now.WLColor));
    if (before == nullptr || before->StripDir != now.StripDir) rose->SetStripDir(now.StripDir);
    if (before == nullptr || before->CourseLabel != now.CourseLabel) rose->Label_KURS(now.CourseLabel);
    if (colours) rose->Label_BackColor();
    // The wind goes to the rose as one call with all four values whenever any of them changes.
    if (before == nullptr || before->WindDir != now.WindDir || before->WindMin != now.WindMin ||
        before->WindMax != now.WindMax || before->PoinDir != now.PoinDir) {
      rose->SetWind(now.WindDir, now.WindMin, now.WindMax, now.PoinDir);
    }
  }
  // This copy is the baseline that the next Paint compares against.
  painted_ = s;
}

// The factor is the smaller of the width and height ratios to 1280 by 1024, capped at 1: a 1024 by
// 768 screen gives min(0.8, 0.75) = 0.75. A screen at least that big, or of zero size, changes
// nothing.
void Form1::FitTo(const QSize& screen) {
  const double factor = std::min({1.0, screen.width() / 1280.0, screen.height() / 1024.0});
  if (factor >= 1.0 || factor <= 0.0) return;
  fontFactor_ = factor;
  // Every child's font is multiplied as it stands, so a second call shrinks the fonts again;
  // fontFactor_ is kept for the report fonts Paint sets later and for the METAR popup.
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (widget == Command1) continue;  // the "X" stays as it is
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    widget->setFont(font);
  }
  zv::RemeasureRooms(*this);
  // Each rose's course label is given its own text again after the font change.
  for (Winder* rose : {Winder1, Winder2}) rose->Label_KURS(rose->Label1->text());
  Picture3->PlaceCaptions();
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // F10 and the archive key are consumed here even when no hook is set; any other key goes on to
  // the window.
  if (event->key() == Qt::Key_F10) {
    if (OnToggleFrame) OnToggleFrame();
    return;
  }
  if (IsArchiveViewerKey(event->key(), event->modifiers())) {
    if (OnArchiveViewer) OnArchiveViewer();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Nothing happens until Paint has made the popup. Its 373 by 237 pixels are the design's twips
// divided by 15, with the width cut to Mentar's: with Mentar 300 wide the popup is 300 by 237, its
// bottom right on Mentar's.
void Form1::ShowMetarPopup() {
  if (FormMetar == nullptr) return;
  // Over the lower part of Mentar: the design's 5595 x 3555 twips.
  const QSize size(std::min(373, Mentar->width()), 237);
  const QPoint bottomRight = Mentar->mapToGlobal(QPoint(Mentar->width(), Mentar->height()));
  FormMetar->ShowAt(QRect(bottomRight - QPoint(size.width(), size.height()), size));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Mentar && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ShowMetarPopup();
    // The press ends here: going on up to the window, it would reach the
    // popup's watch as a press outside it.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only activation changes count: losing activation tells the popup, and gaining it calls
  // OnActivate.
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    if (FormMetar != nullptr) FormMetar->OwnerDeactivated();
    return;
  }
  if (OnActivate) OnActivate();
}

// Exactly Shift with 1, or with '!', which is the key Shift+1 gives on layouts where '!' is the
// shifted 1; Ctrl+Shift+1, or 1 alone, is not the key.
bool IsArchiveViewerKey(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers != Qt::ShiftModifier) return false;  // the keypad's "1" carries KeypadModifier too
  return key == Qt::Key_1 || key == Qt::Key_Exclam;
}

}  // namespace kestan
