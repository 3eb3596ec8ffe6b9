/*
 * Builds the modal RMK keypad: a text box above a left grid of keys and a right column of keys,
 * laid out from row tables that the caller passes or from the observer's default tables. Each key
 * press goes through PressKey or PressBackspace, which read the box's text and selection, edit
 * them and write them back with the focus in the box. Every key pointer is stored in the Text or
 * Button array under its table index, so a click handler finds its caption by index. "Ввести RMK"
 * either hands the text to Accept, or checks it with KeypadAcceptedText and then stores Result and
 * closes, or reports through Refuse.
 */
#include "common/window/frm_rmk.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/keypad_editing.h"
#include "common/window/frm_rmk_keys.h"
#include "common/window/keypad_box.h"

namespace zv {

namespace {

const QColor kKeypadBack(255, 224, 192);
const QColor kTextBack(192, 255, 0);

// A key as wide as its caption needs, not the style's 80-pixel least
// button: twenty keys of that in a row pushed "Ввести RMK" off a 1280-pixel
// screen. It still widens to its column.
class RmkKey : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override {
    QSize size = QPushButton::sizeHint();
    // The width is the caption's advance plus 16 pixels of padding, with 36 as the floor: a
    // caption 10 pixels wide gets 36, and one 100 pixels wide gets 116.
    size.setWidth(std::max(fontMetrics().horizontalAdvance(text()) + 16, 36));
    return size;
  }
  // The minimum equals the hint, so the grid can never squeeze a key below its caption.
  QSize minimumSizeHint() const override { return sizeHint(); }
};

// A key never takes the focus: the caret stays in the text box, and Enter
// stays with "Ввести RMK".
QPushButton* KeyButton(QWidget* parent, const KeypadKey& k) {
  const QString caption = QString::fromUtf16(k.Caption);
  auto* key = new RmkKey(caption, parent);
  // The name joins the array and the index, for example "Text_36" or "Button_3", so a name is
  // unique as long as no index repeats within an array.
  key->setObjectName(QStringLiteral("%1_%2").arg(k.In == KeypadKey::Text ? u"Text" : u"Button").arg(k.Index));
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoDefault(false);
  key->setToolTip(QString::fromUtf16(k.Tooltip));
  // The RMK and "#" keys are bold, and "#" is also 4 points larger.
  if (caption == u"RMK" || caption == u"#") {
    QFont f = key->font();
    f.setBold(true);
    if (caption == u"#") f.setPointSize(f.pointSize() + 4);
    key->setFont(f);
  }
  return key;
}

}  // namespace

// Uses the caption "RMK" and the observer's static key tables, which live for the whole program.
frmRMK::frmRMK(const QString& text, QWidget* parent)
    : frmRMK(text, QStringLiteral("RMK"), RmkKeypadLeftRows(), RmkKeypadRightRows(), parent) {}

frmRMK::frmRMK(const QString& text, const QString& caption, const std::vector<RmkKeyRow>& leftRows,
               const std::vector<RmkKeyRow>& rightRows, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmRMK"));
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, kKeypadBack);
  setPalette(back);
  setAutoFillBackground(true);

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  QPalette textBack = Text1->palette();
  textBack.setColor(QPalette::Base, kTextBack);
  Text1->setPalette(textBack);

  // Each row goes on grid row r. A row marked AtRightEnd starts at columns minus its key count, so
  // its last key sits in the last column: a one-key row starts at column 14 of the 15-column left
  // block. Index is captured by value because the loop variable dies.
  const auto placeKeys = [this](const std::vector<RmkKeyRow>& rows, QGridLayout* grid, int columns) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      const RmkKeyRow& row = rows[static_cast<size_t>(r)];
      int c = row.AtRightEnd ? columns - static_cast<int>(row.Keys.size()) : 0;
      for (const KeypadKey& k : row.Keys) {
        QPushButton* key = KeyButton(this, k);
        grid->addWidget(key, r, c++);
        const int index = k.Index;
        if (k.In == KeypadKey::Text) {
          // at() throws std::out_of_range for an index past 78 (Text) or 53 (Button). A later key
          // with the same index replaces the earlier pointer in the array.
          Text.at(static_cast<size_t>(index)) = key;
          connect(key, &QPushButton::clicked, this, [this, index] { Text_Click(index); });
        } else {
          Button.at(static_cast<size_t>(index)) = key;
          connect(key, &QPushButton::clicked, this, [this, index] { Button_Click(index); });
        }
      }
    }
  };
  auto* left = new QGridLayout;
  left->setSpacing(2);
  // The widest left row, the digit row, has 15 keys.
  placeKeys(leftRows, left, 15);
  auto* right = new QGridLayout;
  right->setSpacing(2);
  // Each right-column row holds at most 3 keys.
  placeKeys(rightRows, right, 3);

  Back = new QPushButton(QStringLiteral("Backspase"), this);
  Back->setObjectName(QStringLiteral("Back"));
  Probel = new QPushButton(QStringLiteral("Пробел"), this);
  Probel->setObjectName(QStringLiteral("Пробел"));
  Probel->setToolTip(QStringLiteral("Пробел"));
  // These two keys follow the same focus rules as the table keys, so the caret never leaves the
  // text box.
  for (QPushButton* key : {Back, Probel}) {
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
  }
  Command1 = new QPushButton(QStringLiteral("Ввести RMK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  QFont bold = Command1->font();
  bold.setBold(true);
  Command1->setFont(bold);
  // Because it is the default button, Enter pressed in the text box triggers it.
  Command1->setDefault(true);

  auto* leftColumn = new QVBoxLayout;
  leftColumn->addLayout(left);
  auto* edit = new QHBoxLayout;
  // The stretch factors 1 and 3 make the space key three times as wide as the backspace key.
  edit->addWidget(Back, 1);
  edit->addWidget(Probel, 3);
  leftColumn->addLayout(edit);
  auto* rightColumn = new QVBoxLayout;
  rightColumn->addLayout(right);
  // The stretch pushes Command1 to the bottom of the right column.
  rightColumn->addStretch(1);
  rightColumn->addWidget(Command1);
  auto* keys = new QHBoxLayout;
  // The left block gets three quarters of the width and the right column one quarter.
  keys->addLayout(leftColumn, 3);
  keys->addLayout(rightColumn, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1);
  layout->addLayout(keys);
  setTabOrder(Command1, Text1);

  connect(Probel, &QPushButton::clicked, this, [this] { Probel_Click(); });
  connect(Back, &QPushButton::clicked, this, [this] { Back_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // The remarks as they stand, the caret at their start.
  Text1->setText(text);
  // setText leaves the caret at the end of the text, so it is moved back to the start.
  Text1->setCursorPosition(0);
}

void frmRMK::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Called after the base handler, so typing reaches the box as soon as the dialog appears.
  Text1->setFocus();
}

// The key's caption is exactly what gets inserted at the caret.
void frmRMK::Text_Click(int index) { PressKey(*Text1, Text.at(static_cast<size_t>(index))->text()); }

void frmRMK::Button_Click(int index) { PressKey(*Text1, Button.at(static_cast<size_t>(index))->text()); }

void frmRMK::Probel_Click() { PressKey(*Text1, QStringLiteral(" ")); }

void frmRMK::Back_Click() { PressBackspace(*Text1); }

void frmRMK::Command1_Click() {
  // On this path Result is never set, and the dialog closes only when Accept returns true.
  if (Accept) {
    if (Accept(Text1->text())) accept();
    return;
  }
  // An empty optional means the text is refused. The notice is given the label and the current
  // length.
  const std::optional<QString> taken = KeypadAcceptedText(Text1->text());
  if (!taken) {
    if (Refuse) Refuse(KeypadTooLongNotice(QStringLiteral("Текст RMK"), static_cast<int>(Text1->text().size())));
    return;
  }
  // Result holds the text that KeypadAcceptedText returned, not the raw contents of the box.
  Result = *taken;
  accept();
}

}  // namespace zv
