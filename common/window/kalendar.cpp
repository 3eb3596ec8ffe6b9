/*
 * Runs a modal date picker made of a month combo box, a year text box with a scroll bar, and a
 * grid of 37 day labels under seven weekday titles. Every change goes through SetVals: it rebuilds
 * the grid when the month or year differs from the one shown, and otherwise only moves the
 * highlight. While SetVals updates the combo box, text box and scroll bar, busy_ keeps their
 * change handlers from calling it again. A single eventFilter, installed on each cell, the grid
 * holder and the year box, sends clicks, arrow keys and the year box's focus loss to their
 * handlers.
 */
#include "common/window/kalendar.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/kalendar_days.h"
#include "platform/numtext.h"

namespace zv {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kSundayText(128, 0, 0);
const QColor kChosenBack(0, 0, 128);

// The Sunday column index in the Monday-first grid; a cell whose index modulo 7 equals it gets the
// Sunday text colour.
constexpr int kSunday = 6;

// The Window colour shows only on labels that fill their background, and every day cell is set to
// do so.
void Colour(QLabel* cell, const QColor& back, const QColor& text) {
  QPalette p = cell->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, text);
  cell->setPalette(p);
}

// A number as the year box takes it: an optional sign, digits with an
// optional decimal point and exponent, blanks around.
bool IsNumeric(const QString& text) {
  // Compiled once. " 1996 ", "-5", "1996.5" and "2e3" match; "19x6" and the empty text do not.
  static const QRegularExpression number(
      QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?\s*$)"));
  return number.match(text).hasMatch();
}

}  // namespace

Kalendar::Kalendar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Kalendar"));
  setWindowTitle(QStringLiteral("Выберите дату"));
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  MonList = new QComboBox(this);
  MonList->setObjectName(QStringLiteral("MonList"));
  MonList->addItems({QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),
                     QStringLiteral("Апрель"), QStringLiteral("Май"), QStringLiteral("Июнь"),
                     QStringLiteral("Июль"), QStringLiteral("Август"), QStringLiteral("Сентябрь"),
                     QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")});
  YearText = new QLineEdit(QStringLiteral("1996"), this);
  YearText->setObjectName(QStringLiteral("YearText"));
  // Wide enough for five digits plus 12 pixels.
  YearText->setMaximumWidth(YearText->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  YearSwit = new QScrollBar(Qt::Vertical, this);
  YearSwit->setObjectName(QStringLiteral("YearSwit"));
  YearSwit->setRange(kYearMin, kYearMax);
  YearSwit->setValue(1996);
  // A spin bar: its upper arrow goes forward in years.
  YearSwit->setInvertedAppearance(true);
  // Matches the text box's height so the scroll bar sits beside it like a spin control.
  YearSwit->setFixedHeight(YearText->sizeHint().height());
  top->addWidget(MonList, 1);
  top->addWidget(YearText);
  top->addWidget(YearSwit);
  outer->addLayout(top);

  DasHolder = new QWidget(this);
  DasHolder->setObjectName(QStringLiteral("DasHolder"));
  // A plain QWidget takes no focus by default; StrongFocus lets the grid receive arrow keys, which
  // the event filter handles.
  DasHolder->setFocusPolicy(Qt::StrongFocus);
  DasHolder->setAutoFillBackground(true);
  {
    QPalette p = DasHolder->palette();
    p.setColor(QPalette::Window, kWhite);
    DasHolder->setPalette(p);
  }
  auto* grid = new QGridLayout(DasHolder);
  grid->setSpacing(1);
  grid->setContentsMargins(2, 2, 2, 2);
  const QString titles[] = {QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"), QStringLiteral("Чт"),
                            QStringLiteral("Пт"), QStringLiteral("Сб"), QStringLiteral("Вс")};
  for (int c = 0; c < 7; ++c) {
    auto* t = new QLabel(titles[c], DasHolder);
    t->setAlignment(Qt::AlignCenter);
    grid->addWidget(t, 0, c);
  }
  // Wide enough for three digits, although a day shows at most two characters.
  const int cellWidth = fontMetrics().horizontalAdvance(QStringLiteral("000")) + 6;
  for (int i = 0; i < kCells; ++i) {
    auto* cell = new QLabel(DasHolder);
    cell->setObjectName(QStringLiteral("DasList_%1").arg(i));
    cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setAutoFillBackground(true);
    cell->setMinimumWidth(cellWidth);
    QSizePolicy keep = cell->sizePolicy();
    // A hidden cell keeps its space, so the grid keeps seven equal columns even when a whole row
    // is unused.
    keep.setRetainSizeWhenHidden(true);
    cell->setSizePolicy(keep);
    // Cells start blank and hidden until the first SetVals fills them.
    Colour(cell, kWhite, kWhite);
    cell->setVisible(false);
    cell->installEventFilter(this);
    // Row 0 holds the titles, so cell i goes to row 1 + i/7: cell 36 lands in row 6, column 1.
    grid->addWidget(cell, 1 + i / 7, i % 7);
    DasList[static_cast<std::size_t>(i)] = cell;
  }
  DasHolder->installEventFilter(this);
  outer->addWidget(DasHolder);

  Frame1 = new QGroupBox(QStringLiteral("Дата"), this);
  auto* buttons = new QHBoxLayout(Frame1);
  OkBut = new QPushButton(QStringLiteral("Выбрать"), Frame1);
  OkBut->setObjectName(QStringLiteral("OkBut"));
  CancBut = new QPushButton(QStringLiteral("Отменить"), Frame1);
  CancBut->setObjectName(QStringLiteral("CancBut"));
  buttons->addWidget(OkBut);
  buttons->addWidget(CancBut);
  outer->addWidget(Frame1);
  // The dialog takes the layout's size and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  YearText->installEventFilter(this);
  connect(OkBut, &QPushButton::clicked, this, [this] { OkBut_Click(); });
  connect(CancBut, &QPushButton::clicked, this, [this] { CancBut_Click(); });
  connect(MonList, &QComboBox::currentIndexChanged, this, [this] { MonList_Click(); });
  connect(YearSwit, &QScrollBar::valueChanged, this, [this] { YearSwit_Change(); });
  connect(YearText, &QLineEdit::textChanged, this, [this] { YearText_Change(); });
}

void Kalendar::SetVals(int day, int month, int year) {
  // The setCurrentIndex, setText and setValue calls below would otherwise fire the change handlers
  // and call SetVals again.
  busy_ = true;
  // month_ starts at 0 and is reset to 0 by reject, so the grid is rebuilt on the first call after
  // either.
  if (month != month_ || year != year_) {
    month_ = static_cast<int16_t>(month);
    year_ = static_cast<int16_t>(year);
    firstCell_ = static_cast<int16_t>(FirstCellOf(month, year));
    monthDays_ = static_cast<int16_t>(DaysInMonth(month, year));
    for (int i = 0; i < kCells; ++i) {
      QLabel* cell = DasList[static_cast<std::size_t>(i)];
      // Maps a cell to its day. With firstCell_ 6, a month starting on Sunday, cell 6 shows 1,
      // cell 36 shows 31, and cells 0 to 5 are hidden.
      const int d = i - firstCell_ + 1;
      if (d >= 1 && d <= monthDays_) {
        // A field width of 2 pads one-digit days with a blank, for example " 5", so the days line
        // up on the right.
        cell->setText(QStringLiteral("%1").arg(d, 2));
        CellLook(i, false);
        cell->setVisible(true);
      } else {
        cell->clear();
        Colour(cell, kWhite, kWhite);
        cell->setVisible(false);
      }
    }
    MonList->setCurrentIndex(month - 1);
    YearText->setText(QString::number(year));
    YearSwit->setValue(year);
  } else if (day_ >= 1 && day_ <= monthDays_) {
    CellLook(firstCell_ + day_ - 1, false);
  }
  // A day past the month's end is cut to the last day, so 31 in a 30-day month becomes 30. A day
  // below 1 is kept as given, and then no cell is highlighted.
  day_ = static_cast<int16_t>(day > monthDays_ ? monthDays_ : day);
  if (day_ >= 1) CellLook(firstCell_ + day_ - 1, true);
  busy_ = false;
}

bool Kalendar::GetVals(int& day, int& month, int& year) const {
  day = day_;
  month = month_;
  year = year_;
  return confirmed_;
}

void Kalendar::CellLook(int index, bool chosen) {
  if (index < 0 || index >= kCells) return;
  QLabel* cell = DasList[static_cast<std::size_t>(index)];
  if (chosen) {
    Colour(cell, kChosenBack, kWhite);
  } else {
    Colour(cell, kWhite, index % 7 == kSunday ? kSundayText : kBlack);
  }
}

void Kalendar::OkBut_Click() {
  confirmed_ = true;
  // Calls done directly, so the reject override does not run and month_ is kept; Cancel does the
  // same.
  QDialog::done(Accepted);
}

void Kalendar::CancBut_Click() {
  confirmed_ = false;
  QDialog::done(Rejected);
}

void Kalendar::reject() {
  // Setting month_ to 0 makes the next SetVals rebuild the grid even for the same month and year.
  month_ = 0;
  confirmed_ = false;
  QDialog::reject();
}

void Kalendar::DasList_MouseDown(int index) {
  // Hidden cells get no mouse presses, so the index always maps to a day in the month. Focus moves
  // to the grid so the arrow keys work next.
  SetVals(index - firstCell_ + 1, month_, year_);
  DasHolder->setFocus();
}

void Kalendar::MonList_Click() {
  if (busy_) return;
  // The combo box index counts from 0 and months from 1.
  SetVals(day_, MonList->currentIndex() + 1, year_);
}

void Kalendar::YearSwit_Change() {
  if (busy_) return;
  SetVals(day_, month_, YearSwit->value());
}

void Kalendar::YearText_Change() {
  if (busy_) return;
  const QString text = YearText->text();
  if (!IsNumeric(text)) {
    // The reset text comes back into this handler through textChanged and is numeric by then.
    YearText->setText(QString::number(YearSwit->value()));
    return;
  }
  const int y = zv::CInt(zv::Val(text));
  // Only years strictly inside the scroll bar's range are applied. While "2024" is typed, the
  // partial text "20" is ignored and the year shown stays the same.
  if (y > YearSwit->minimum() && y < YearSwit->maximum()) SetVals(day_, month_, y);
}

// On losing focus, an ignored or partial entry is replaced by the year actually in effect.
void Kalendar::YearText_LostFocus() { YearText->setText(QString::number(YearSwit->value())); }

void Kalendar::DasHolder_KeyDown(int key) {
  switch (key) {
    case Qt::Key_Left:
      if (day_ > 1) SetVals(day_ - 1, month_, year_);
      break;
    case Qt::Key_Up:
      // Left and Up move only if the new day stays at 1 or above; Right relies on SetVals cutting
      // the day, so on the last day it stays put.
      if (day_ > 7) SetVals(day_ - 7, month_, year_);
      break;
    case Qt::Key_Right:
      SetVals(day_ + 1, month_, year_);
      break;
    case Qt::Key_Down:
      // Down moves only if a week later is still in the month: from day 25 of a 30-day month it
      // does nothing.
      if (day_ + 7 <= monthDays_) SetVals(day_ + 7, month_, year_);
      break;
    default:
      break;
  }
}

bool Kalendar::eventFilter(QObject* watched, QEvent* event) {
  // Arrow keys on the grid are consumed here; other keys return false and reach the grid as usual.
  if (watched == DasHolder && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
      DasHolder_KeyDown(key);
      return true;
    }
    return false;
  }
  if (watched == YearText && event->type() == QEvent::FocusOut) {
    YearText_LostFocus();
    // Returns false so the line edit still handles its own focus loss.
    return false;
  }
  // Finds which day cell was pressed and consumes the press.
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < kCells; ++i) {
      if (watched == DasList[static_cast<std::size_t>(i)]) {
        DasList_MouseDown(i);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zv
