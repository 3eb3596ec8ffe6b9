/*
 * Builds the widgets the meter dialogs share, and paints them without needless updates. Each
 * builder gives its widgets a Qt parent, so the dialog owns them, and sets their objectName as the
 * control name. TitledValues keeps a running row count, so each Add or AddButton lands on the next
 * free grid row. The paint helpers compare before they set. The meter-choice helpers tick radio
 * buttons with their signals blocked, so `clicked` runs only when the observer ticks a choice.
 */
#include "station/window/dialog_parts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace ostrel {

ManualEntryBox AddManualEntryBox(QWidget* dialog, QBoxLayout* column) {
  ManualEntryBox box;
  box.Frame1 = new QGroupBox(QStringLiteral("Ручной ввод"), dialog);
  box.Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* row = new QHBoxLayout(box.Frame1);
  box.Text1 = new QLineEdit(box.Frame1);
  box.Text1->setObjectName(QStringLiteral("Text1"));
  row->addWidget(box.Text1);
  column->addWidget(box.Frame1);
  // Without KeepRoomWhenHidden, the hidden box takes no room in the column until the dialog shows
  // it.
  box.Frame1->setVisible(false);
  return box;
}

EnterCancelButtons AddEnterCancelButtons(QWidget* dialog, QBoxLayout* column, const char* enterName,
                                         const char* cancelName) {
  EnterCancelButtons b;
  // The row has no parent until column->addLayout takes it in.
  auto* row = new QHBoxLayout;
  b.CommandV = new QPushButton(QStringLiteral("Ввод"), dialog);
  b.CommandV->setObjectName(QLatin1String(enterName));
  b.CommandQ = new QPushButton(QStringLiteral("Отмена"), dialog);
  b.CommandQ->setObjectName(QLatin1String(cancelName));
  // With Enter bound to "Ввод" and autoDefault off on "Отмена", focus on "Отмена" never makes it
  // take Enter.
  b.CommandV->setDefault(true);
  b.CommandQ->setAutoDefault(false);
  row->addStretch(1);
  row->addWidget(b.CommandV);
  row->addWidget(b.CommandQ);
  column->addLayout(row);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  // With autoDefault off, a focused button does not take Enter from the dialog's default button.
  button->setAutoDefault(false);
  return button;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(QLatin1String(name));
  return frame;
}

TitledValues::TitledValues(QGroupBox* frame) : frame_(frame), grid_(new QGridLayout(frame)) {}

QLabel* TitledValues::Add(const QString& title, const char* name, int minimumWidth) {
  QLabel* value = MakeLabel(frame_, name);
  value->setMinimumWidth(minimumWidth);
  grid_->addWidget(new QLabel(title, frame_), rows_, 0);
  // rows_ goes up after use: the first Add fills row 0 and the second fills row 1, and AddButton
  // then spans both columns of the next row.
  grid_->addWidget(value, rows_++, 1);
  return value;
}

QPushButton* TitledValues::AddButton(const char* name, const QString& caption) {
  QPushButton* button = MakeButton(frame_, name, caption);
  grid_->addWidget(button, rows_++, 0, 1, 2);
  return button;
}

QWidget* FramesInOnePlace(QWidget* parent, std::initializer_list<QWidget*> frames) {
  auto* place = new QWidget(parent);
  auto* grid = new QGridLayout(place);
  grid->setContentsMargins(0, 0, 0, 0);
  for (QWidget* frame : frames) {
    frame->setParent(place);
    KeepRoomWhenHidden(frame);
    // Every frame sits in cell (0, 0) over the others; because they keep their room when hidden,
    // the cell is as large as the largest frame even when none shows.
    grid->addWidget(frame, 0, 0, Qt::AlignTop);
  }
  return place;
}

void KeepRoomWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

void PaintTextColour(QWidget* widget, const QColor& colour) {
  // A palette set again costs a polish of the widget: only a change counts.
  if (widget->palette().color(QPalette::WindowText) == colour) return;
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::ButtonText, colour);
  p.setColor(QPalette::Text, colour);
  widget->setPalette(p);
}

void PaintLamp(QWidget* lamp, const QColor& back) {
  if (lamp->palette().color(QPalette::Window) == back) return;
  QPalette p = lamp->palette();
  p.setColor(QPalette::Window, back);
  lamp->setPalette(p);
}

QLabel* MakeLamp(QWidget* parent, const QString& name) {
  auto* lamp = new QLabel(parent);
  lamp->setObjectName(name);
  lamp->setFixedSize(14, 14);
  lamp->setFrameShape(QFrame::Panel);
  lamp->setFrameShadow(QFrame::Sunken);
  // Without auto-fill, the label would not paint its Window colour, and PaintLamp would show
  // nothing.
  lamp->setAutoFillBackground(true);
  return lamp;
}

QButtonGroup* AddMeterChoices(QWidget* dialog, QBoxLayout* column, ControlArray<QRadioButton, 0, 2>& options,
                              QLabel** title, std::function<void(int)> clicked) {
  *title = MakeLabel(dialog, "Label1", QStringLiteral("Тип подключенного измерителя"));
  column->addWidget(*title);
  auto* group = new QButtonGroup(dialog);
  const QString captions[] = {QStringLiteral("Все отключены"), QStringLiteral("Основной"), QStringLiteral("Резервный")};
  for (int i = 0; i <= 2; ++i) {
    options(i) = new QRadioButton(captions[i], dialog);
    options(i)->setObjectName(QStringLiteral("Option1_%1").arg(i));
    group->addButton(options(i), i);
    column->addWidget(options(i));
    // toggled fires on the untick as well; `on` keeps only the newly ticked choice. Moving the
    // tick from 1 to 2 therefore runs clicked(2) once.
    QObject::connect(options(i), &QRadioButton::toggled, dialog, [clicked, i](bool on) {
      if (on && clicked) clicked(i);
    });
  }
  return group;
}

void TickChoiceOnly(QButtonGroup* group, ControlArray<QRadioButton, 0, 2>& options, int index) {
  // An exclusive group will not let its checked button be unticked, so exclusivity is off while
  // the choices are set; this lets index -1 clear them all. It is turned back on at the end.
  group->setExclusive(false);
  for (int i = 0; i <= 2; ++i) {
    // With the signals blocked, toggled does not fire and the `clicked` callback of
    // AddMeterChoices does not run.
    const QSignalBlocker quiet(options(i));
    options(i)->setChecked(i == index);
  }
  group->setExclusive(true);
}

void PaintMeterChoices(QButtonGroup* group, ControlArray<QRadioButton, 0, 2>& options, const MeterChoices& choices) {
  for (int i = 0; i <= 2; ++i) {
    // Caption and Enabled are read by slot index 0..2, the same index as the option.
    options(i)->setText(choices.Caption[static_cast<size_t>(i)]);
    options(i)->setEnabled(choices.Enabled[static_cast<size_t>(i)]);
  }
  TickChoiceOnly(group, options, choices.Ticked);
}

}  // namespace ostrel
