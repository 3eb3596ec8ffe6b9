/*
 * Builds the parameters tab and links it both ways to the station. The constructor lays out the
 * course options, the time-of-day frame with its forcing boxes and the lights lists of both RVR
 * methods, and the manual time-of-day frames of each method, then wires them in Connect. Each
 * click handler hands the observer's choice to the station's model functions, which decide the
 * outcome. Paint then writes the observer screen back into the controls, touching only what
 * differs and with signals blocked, so painting runs no handler.
 */
#include "station/window/parameters_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "station/model/lights_stage.h"
#include "station/model/runway_end.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/processing/mor_rvr.h"

namespace ostrel {

namespace {

// Gives each member of a control array an object name, e.g. "OptionKurs_1" for index 1.
QString ParameterControlName(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

void PaintForcingBox(QCheckBox* box, bool ticked, bool shown) {
  // Blocking the box's signals keeps setChecked from reaching ForcingBox_Click; the check skips
  // calls that would change nothing.
  const QSignalBlocker quiet(box);
  if (box->isChecked() != ticked) box->setChecked(ticked);
  // A hidden state equal to the wanted visibility means the box shows wrongly, so only then is
  // setVisible called.
  if (box->isHidden() == shown) box->setVisible(shown);
}

template <class Options>
void PaintOptions(const Options& options, const ManualTimeOfDayOptions& state) {
  for (int i = Options::Lower; i <= Options::Upper; ++i) {
    QRadioButton* option = options(i);
    const QSignalBlocker quiet(option);
    const bool usable = state.Usable.at(static_cast<size_t>(i));
    option->setEnabled(usable);  // its own state (a page out of use disables it too)
    // Only the chosen option is ticked here; the radio buttons sharing one frame untick the others
    // themselves, and those handlers act only on a tick.
    if (i == state.Chosen && !option->isChecked()) option->setChecked(true);
  }
}

void PaintShown(QWidget* widget, bool shown) {
  if (widget->isHidden() == shown) widget->setVisible(shown);
}

}  // namespace

ParametersTab::ParametersTab(Station& station, QWidget* parent) : QWidget(parent), station_(station) {
  auto* grid = new QGridLayout(this);

  Frame4 = new QGroupBox(QStringLiteral("Курс рабочего старта"), this);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  auto* courses = new QHBoxLayout(Frame4);
  // The course options start with no text; Paint gives them their captions from the screen.
  for (int i = 0; i <= 1; ++i) {
    OptionKurs(i) = new QRadioButton(Frame4);
    OptionKurs(i)->setObjectName(ParameterControlName("OptionKurs", i));
    courses->addWidget(OptionKurs(i));
  }
  OptionKurs(0)->setChecked(true);  // end 1 in use as designed
  grid->addWidget(Frame4, 0, 0);

  Frame5 = new QGroupBox(QStringLiteral("Время суток"), this);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  auto* tod = new QVBoxLayout(Frame5);
  lTOD = new QLabel(QStringLiteral("Время суток определено автоматически"), Frame5);
  lTOD->setObjectName(QStringLiteral("lTOD"));
  cbSumerki = new QCheckBox(QStringLiteral("Сумерки"), Frame5);
  cbSumerki->setObjectName(QStringLiteral("cbSumerki"));
  cbSumerki->setVisible(false);
  cbYarkiyDen = new QCheckBox(QStringLiteral("Яркий день"), Frame5);
  cbYarkiyDen->setObjectName(QStringLiteral("cbYarkiyDen"));
  cbYarkiyDen->setVisible(false);
  ComboOgni = new QComboBox(Frame5);
  ComboOgni->setObjectName(QStringLiteral("ComboOgni"));
  ComboOgni->addItems(OldLightsItems());
  ComboOgni->setCurrentIndex(-1);  // no item chosen until start-up chooses one
  ComboOgniNew = new QComboBox(Frame5);
  ComboOgniNew->setObjectName(QStringLiteral("ComboOgniNew"));
  ComboOgniNew->addItems(NewLightsItems());
  ComboOgniNew->setCurrentIndex(-1);
  // The new method's lights list and manual frame start hidden; Paint shows them when the screen
  // asks for them.
  ComboOgniNew->setVisible(false);
  tod->addWidget(lTOD);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(cbSumerki);
  boxes->addWidget(cbYarkiyDen);
  tod->addLayout(boxes);
  tod->addWidget(ComboOgni);
  tod->addWidget(ComboOgniNew);
  grid->addWidget(Frame5, 1, 0, 2, 1);

  frTOD = new QGroupBox(this);
  frTOD->setObjectName(QStringLiteral("frTOD"));
  auto* manual = new QVBoxLayout(frTOD);
  const QString dayNight[] = {QStringLiteral("День"), QStringLiteral("Сумерки"), QStringLiteral("Ночь")};
  for (int i = 0; i <= 2; ++i) {
    OptionDay_Night(i) = new QRadioButton(dayNight[i], frTOD);
    OptionDay_Night(i)->setObjectName(ParameterControlName("OptionDay_Night", i));
    manual->addWidget(OptionDay_Night(i));
  }
  OptionDay_Night(0)->setChecked(true);
  // Night starts unusable; PaintOptions later sets each option's usability from the screen.
  OptionDay_Night(2)->setEnabled(false);
  grid->addWidget(frTOD, 0, 1, 2, 1);

  frTODNew = new QGroupBox(this);
  frTODNew->setObjectName(QStringLiteral("frTODNew"));
  auto* manualNew = new QVBoxLayout(frTODNew);
  const QString dayNightNew[] = {QStringLiteral("День"), QStringLiteral("Сумерки"), QStringLiteral("Ночь"),
                                 QStringLiteral("Яркий день")};
  for (int i = 0; i <= 3; ++i) {
    OptionDay_Nightnew(i) = new QRadioButton(dayNightNew[i], frTODNew);
    OptionDay_Nightnew(i)->setObjectName(ParameterControlName("OptionDay_Nightnew", i));
    manualNew->addWidget(OptionDay_Nightnew(i));
  }
  OptionDay_Nightnew(0)->setChecked(true);
  OptionDay_Nightnew(2)->setEnabled(false);
  frTODNew->setVisible(false);
  grid->addWidget(frTODNew, 0, 2, 2, 1);
  // Stretching the empty row 3 and column 3 keeps the frames packed at the top left.
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(3, 1);
  // Connecting after the initial setChecked calls keeps construction from running any handler.
  Connect();
}

void ParametersTab::Connect() {
  for (int i = 0; i <= 1; ++i) {
    // A radio emits toggled both when ticked and when unticked; only the ticked one's index goes
    // on.
    connect(OptionKurs(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptionKurs_Click(i);
    });
  }
  for (int i = 0; i <= 2; ++i) {
    connect(OptionDay_Night(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ManualTimeOfDay_Click(i, true);
    });
  }
  for (int i = 0; i <= 3; ++i) {
    connect(OptionDay_Nightnew(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ManualTimeOfDay_Click(i, false);
    });
  }
  // Paint changes these lists with their signals blocked, so only the observer's choice reaches
  // Lights_Click.
  connect(ComboOgni, &QComboBox::currentIndexChanged, this, [this](int item) { Lights_Click(item, true); });
  connect(ComboOgniNew, &QComboBox::currentIndexChanged, this, [this](int item) { Lights_Click(item, false); });
  connect(cbSumerki, &QCheckBox::toggled, this, [this](bool on) { ForcingBox_Click(ForcingBox::Twilight, on); });
  connect(cbYarkiyDen, &QCheckBox::toggled, this, [this](bool on) { ForcingBox_Click(ForcingBox::BrightDay, on); });
}

void ParametersTab::Paint(const ObserverScreen& screen) {
  const RunwayEndPanels& ends = screen.Ends;
  for (int i = 0; i <= 1; ++i) {
    QRadioButton* option = OptionKurs(i);
    const QString& caption = ends.CourseCaptions.at(static_cast<size_t>(i));
    // An empty caption from the screen leaves the option's current text.
    if (!caption.isEmpty() && option->text() != caption) option->setText(caption);
    const QSignalBlocker quiet(option);
    if (i == ends.CourseChosen && !option->isChecked()) option->setChecked(true);
  }

  const DaylightControls& d = screen.Daylight;
  if (!d.Caption.isEmpty() && lTOD->text() != d.Caption) lTOD->setText(d.Caption);
  PaintForcingBox(cbSumerki, d.TwilightTicked, d.TwilightShown);
  PaintForcingBox(cbYarkiyDen, d.BrightDayTicked, d.BrightDayShown);
  PaintOptions(OptionDay_Night, d.OldOptions);
  PaintOptions(OptionDay_Nightnew, d.NewOptions);
  PaintShown(frTOD, d.OldManualShown);
  PaintShown(frTODNew, d.NewManualShown);
  PaintShown(ComboOgni, d.OldLightsShown);
  PaintShown(ComboOgniNew, d.NewLightsShown);
  // A negative stage means none to show; otherwise it is set in the list of the method in use,
  // ComboOgni when OldMethod is true.
  if (d.LightsStage >= 0) {
    QComboBox* lights = d.OldMethod ? ComboOgni : ComboOgniNew;
    const QSignalBlocker quiet(lights);
    if (lights->currentIndex() != d.LightsStage) lights->setCurrentIndex(d.LightsStage);
  }
}

void ParametersTab::OptionKurs_Click(int index) { RunwayEndChosen(station_, index); }

void ParametersTab::ForcingBox_Click(ForcingBox box, bool ticked) {
  // TickForcingBox takes the tick with the station's RVR calls, then DaylightChanged runs as a
  // separate step, unlike the manual and lights handlers, which pass an outcome to
  // ShowDaylightOutcome.
  TickForcingBox(station_, box, ticked, RvrCallsOf(station_));
  DaylightChanged(station_);
}

void ParametersTab::ManualTimeOfDay_Click(int index, bool oldMethod) {
  // The index is narrowed to int16_t; the options here run from 0 to 3.
  ShowDaylightOutcome(station_,
                      ChooseTimeOfDayByHand(station_, static_cast<int16_t>(index), oldMethod, RvrCallsOf(station_)));
}

void ParametersTab::Lights_Click(int item, bool oldMethod) {
  ShowDaylightOutcome(station_, ChooseLights(station_, oldMethod, item, RvrCallsOf(station_)));
}

}  // namespace ostrel
