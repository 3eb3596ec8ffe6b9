#include "station/window/value_display.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>

#include "station/display/alarm_steps.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/label_painter.h"

namespace ostrel {

namespace {

// One blink step of the titles (the first one's colour decides; they share
// their look): their text colour from the step, a beep through the station's
// sound layer when they reappear. True when the sequence has ended.
bool BlinkTitles(Station& station, TitleBlinkState& state, std::initializer_list<QLabel*> titles) {
  QLabel* first = *titles.begin();
  if (first == nullptr) return true;
  const QWidget* holder = first->parentWidget() != nullptr ? first->parentWidget() : first;
  const QColor background = holder->palette().color(holder->backgroundRole());
  const TitleBlinkStep step = BlinkTitle(state, first->palette().color(QPalette::WindowText), background);
  for (QLabel* title : titles) {
    if (title == nullptr) continue;
    QPalette p = title->palette();
    p.setColor(QPalette::WindowText, step.TitleColour);
    title->setPalette(p);
  }
  if (step.Beep) station.Services.Beep();
  return step.Stop;
}

}  // namespace

void PaintValueCaptions(Station& station, Form1& form) {
  form.Labels().Paint(station.Labels);
  form.Labels().PaintRoses(station.Roses);
  if (station.Alarms.StartQnhBlink) {
    station.Alarms.StartQnhBlink = false;
    if (!form.TimerBlink2->isActive()) form.TimerBlink2->start();
  }
}

void BlinkQfe(Station& station, Form1& form) {
  if (BlinkTitles(station, station.Alarms.Qfe, {form.QfeTitle(1), form.QfeTitle(2)})) form.TimerBlink->stop();
}

void BlinkQnh(Station& station, Form1& form) {
  if (BlinkTitles(station, station.Alarms.Qnh, {form.LabZ(19)})) form.TimerBlink2->stop();
}

void BlinkMrlButton(Form1& form) {
  QPushButton* button = form.cbMRLTel;
  QPalette p = button->palette();
  p.setColor(QPalette::Button, NextMrlButtonColour(p.color(QPalette::Button), QApplication::palette().color(QPalette::Button)));
  button->setPalette(p);
  button->setAutoFillBackground(true);
}

}  // namespace ostrel
