/*
 * Builds the TAF template window from a header frame, the shared field block and a manual text
 * box, and wires each control to a handler. Every header handler follows one order: ReadHeader
 * copies all controls into Header, a rule function rewrites Header, and ShowHeader writes it back,
 * so the rules always see the screen as it stands. HeaderLists pairs each combo box with its list
 * in Header, so reading and showing walk the same eight pairs. Composing reads the header and the
 * block, stores the result in State and shows State.ManTAF, and edits in the box flow back into
 * State once the form has loaded.
 */
#include "forecaster/editors/window/form_taf.h"

#include <QCheckBox>
#include <QDateTime>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forecaster/editors/window/template_block.h"

namespace prenta {

namespace {

// Each frame caption gets a 12-point bold template font and the column-caption colour through its
// palette's WindowText role.
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setFont(TemplateFont(12, true));
  QPalette p = frame->palette();
  p.setColor(QPalette::WindowText, QColor(kTemplateColumnCaption));
  frame->setPalette(p);
  return frame;
}

}  // namespace

FormTAF::FormTAF(QWidget* parent) : QDialog(parent) {
  TemplateWindow(this, QStringLiteral("FormTAF"), QStringLiteral(" Шаблон для ввода TAF."));
  // No close box, no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The header starts from its design values so the widgets below can be created with their lists
  // and texts; Form_Load then replaces them with the loaded header.
  Header = DesignTafHeader();

  Frame1 = Frame(this, QStringLiteral("Frame1"), QStringLiteral("TAF"));
  Frame2 = Frame(this, QStringLiteral("Frame2"), QStringLiteral("Прогноз"));
  Frame3 = Frame(this, QStringLiteral("Frame3"), QStringLiteral("Окно ручного редактирования TAF"));

  // The header.
  QWidget* h = Frame1;
  cbTAF = TemplateCombo(h, QStringLiteral("cbTAF"), Header.cbTAF, 9);
  cbPOGODA = TemplateCombo(h, QStringLiteral("cbPOGODA"), Header.cbPOGODA, 9.75);
  cbLay11 = TemplateCombo(h, QStringLiteral("cbLay11"), Header.cbLay11, 9);
  cbLay22 = TemplateCombo(h, QStringLiteral("cbLay22"), Header.cbLay22, 9);
  cbLay33 = TemplateCombo(h, QStringLiteral("cbLay33"), Header.cbLay33, 9);
  cbCB11 = TemplateCombo(h, QStringLiteral("cbCB11"), Header.cbCB11, 9);
  cbCB22 = TemplateCombo(h, QStringLiteral("cbCB22"), Header.cbCB22, 9);
  cbCB33 = TemplateCombo(h, QStringLiteral("cbCB33"), Header.cbCB33, 9);
  // Each field's inputRejected passes its own k on, so the handler knows which of the
  // kTafHeaderFields fields refused a keystroke.
  for (int k = 0; k < kTafHeaderFields; ++k) {
    MaskTAF[static_cast<size_t>(k)] =
        TemplateEdit(h, QStringLiteral("MaskTAF_%1").arg(k), Header.MaskTAF[static_cast<size_t>(k)], 9.75);
    connect(MaskTAF[static_cast<size_t>(k)], &QLineEdit::inputRejected, this, [this, k] { MaskTAF_ValidationError(k); });
  }
  ckP1 = TemplateTickBox(h, QStringLiteral("ckP1"));
  ckG = TemplateTickBox(h, QStringLiteral("ckG"));
  ckP2 = TemplateTickBox(h, QStringLiteral("ckP2"));
  // Tick boxes 0 to 2 each report their own index on click, which ckTAF_Click hands to
  // TafBoxTicked.
  for (int i = 0; i < 3; ++i) {
    ckTAF[static_cast<size_t>(i)] = TemplateTickBox(h, QStringLiteral("ckTAF_%1").arg(i));
    connect(ckTAF[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i] { ckTAF_Click(i); });
  }
  connect(ckG, &QCheckBox::clicked, this, [this] { ckG_Click(); });
  connect(cbLay11, &QComboBox::activated, this, [this] { cbLay11_Click(); });

  auto* hg = new QGridLayout(Frame1);
  hg->setHorizontalSpacing(4);
  // row puts a caption at the left in column 0; column puts a bottom-aligned heading over the
  // fields, spanning span columns.
  const auto row = [&](int r, const char16_t* caption) {
    hg->addWidget(TemplateCaption(h, QString::fromUtf16(caption), false), r, 0);
  };
  const auto column = [&](int r, int c, const char16_t* caption, int span = 1) {
    hg->addWidget(TemplateCaption(h, QString::fromUtf16(caption), true), r, c, 1, span, Qt::AlignBottom);
  };
  row(0, u"Тип сводки:");
  hg->addWidget(cbTAF, 0, 1, 1, 4);
  row(1, u"Местоположение:");
  hg->addWidget(MaskTAF[0], 1, 1, 1, 3);
  row(2, u"Дата и время запуска:");
  hg->addWidget(MaskTAF[1], 2, 1, 1, 4);
  row(3, u"Дата и период действия:");
  hg->addWidget(MaskTAF[2], 3, 1, 1, 4);
  // Columns 1 to 6 of the wind row line up under these headings: first field, ckP1, second field,
  // ckG, ckP2, third field.
  column(4, 1, u"ddd");
  column(4, 2, u"[P]");
  column(4, 3, u"ff [f]");
  column(4, 4, u"[G]");
  column(4, 5, u"[P]");
  column(4, 6, u"ff [f]");
  row(5, u"Bетер:");  // a Latin B, as the form has always had it
  hg->addWidget(MaskTAF[3], 5, 1);
  hg->addWidget(ckP1, 5, 2);
  hg->addWidget(MaskTAF[4], 5, 3);
  hg->addWidget(ckG, 5, 4);
  hg->addWidget(ckP2, 5, 5);
  hg->addWidget(MaskTAF[5], 5, 6);
  column(6, 1, u"vvvv");
  row(7, u"Видимость:");
  hg->addWidget(MaskTAF[6], 7, 1, 1, 3);
  row(8, u"Погода:");
  hg->addWidget(cbPOGODA, 8, 1, 1, 2);
  hg->addWidget(MaskTAF[7], 8, 3, 1, 3);
  // ckTAF[0] sits beside the weather field, while ckTAF[1] and ckTAF[2] sit beside cloud layers 2
  // and 3 below; layer 1 has no box.
  hg->addWidget(ckTAF[0], 8, 7);
  column(9, 1, u"nnn", 2);
  column(9, 3, u"hhh", 2);
  column(9, 5, u"тип обл.", 2);
  const std::array<QComboBox*, 3> amounts{cbLay11, cbLay22, cbLay33};
  const std::array<QComboBox*, 3> types{cbCB11, cbCB22, cbCB33};
  const char16_t* captions[3] = {u"Обл. слой 1:", u"Обл. слой 2:", u"Обл. слой 3:"};
  for (int i = 0; i < 3; ++i) {
    row(10 + i, captions[i]);
    hg->addWidget(amounts[static_cast<size_t>(i)], 10 + i, 1, 1, 2);
    // Header fields 8, 9 and 10 sit under the "hhh" heading, between each layer's amount list and
    // type list.
    hg->addWidget(MaskTAF[static_cast<size_t>(8 + i)], 10 + i, 3, 1, 2);
    hg->addWidget(types[static_cast<size_t>(i)], 10 + i, 5, 1, 2);
    if (i > 0) hg->addWidget(ckTAF[static_cast<size_t>(i)], 10 + i, 7);
  }
  // The stretch on the empty row 13 takes up spare height, keeping the header rows packed at the
  // top.
  hg->setRowStretch(13, 1);

  // The change group.
  Block = new TemplateFieldBlock(false, Frame2);
  auto* bg = new QVBoxLayout(Frame2);
  bg->addWidget(Block);

  // Text in the title bar's colour.
  ManualTAF = TemplateTextBox(Frame3, QStringLiteral("ManualTAF"), QPalette().color(QPalette::Highlight));
  // This text is set while loaded_ is still false, so the textChanged handler below does not copy
  // it into State.ManTAF.
  ManualTAF->setPlainText(QStringLiteral("MAMA МЫЛА РАМУ."));
  ManualTAF->setMinimumHeight(70);
  auto* mg = new QVBoxLayout(Frame3);
  mg->addWidget(ManualTAF);

  Command3 = TemplateButton(this, QStringLiteral("Command3"), QStringLiteral("Сформировать TAF"));
  Command1 = TemplateButton(this, QStringLiteral("Command1"), QStringLiteral("Ввод"));
  Command2 = TemplateButton(this, QStringLiteral("Command2"), QStringLiteral("Отмена"));
  Block->Command3 = Command3;

  auto* frames = new QHBoxLayout;
  frames->addWidget(Frame1, 1);
  frames->addWidget(Frame2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command3, 1);
  buttons->addWidget(Command1, 1);
  buttons->addWidget(Command2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames, 1);
  layout->addWidget(Frame3);
  layout->addLayout(buttons);

  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // "Ввод" keeps no action: the TAF stays in the window.
  connect(ManualTAF, &QPlainTextEdit::textChanged, this, [this] {
    // After loading, each edit of ManualTAF overwrites State.ManTAF, so hand edits and composed
    // text share one store.
    if (loaded_) State.ManTAF = ManualTAF->toPlainText();
  });
  Form_Load();
}

void FormTAF::Form_Load() {
  // loaded_ is set last, after State is cleared and the header and block reload, so only later
  // edits of the box reach State.ManTAF.
  State = {};
  LoadTafHeader(Header);
  ShowHeader();
  Block->Form_Load();
  loaded_ = true;
}

// ReadHeader and ShowHeader both walk this list, so adding a combo here keeps its reading and
// showing in step.
std::array<std::pair<QComboBox*, TemplateList*>, 8> FormTAF::HeaderLists() {
  return {{{cbTAF, &Header.cbTAF},
           {cbPOGODA, &Header.cbPOGODA},
           {cbLay11, &Header.cbLay11},
           {cbLay22, &Header.cbLay22},
           {cbLay33, &Header.cbLay33},
           {cbCB11, &Header.cbCB11},
           {cbCB22, &Header.cbCB22},
           {cbCB33, &Header.cbCB33}}};
}

void FormTAF::ReadHeader() {
  for (const auto& [list, data] : HeaderLists()) ReadList(list, *data);
  for (int k = 0; k < kTafHeaderFields; ++k) ReadField(MaskTAF[static_cast<size_t>(k)], Header.MaskTAF[static_cast<size_t>(k)]);
  ReadTick(ckP1, Header.ckP1);
  ReadTick(ckG, Header.ckG);
  ReadTick(ckP2, Header.ckP2);
  for (int i = 0; i < 3; ++i) ReadTick(ckTAF[static_cast<size_t>(i)], Header.ckTAF[static_cast<size_t>(i)]);
}

void FormTAF::ShowHeader() {
  for (const auto& [list, data] : HeaderLists()) ShowList(list, *data);
  for (int k = 0; k < kTafHeaderFields; ++k) ShowField(MaskTAF[static_cast<size_t>(k)], Header.MaskTAF[static_cast<size_t>(k)]);
  ShowTick(ckP1, Header.ckP1);
  ShowTick(ckG, Header.ckG);
  ShowTick(ckP2, Header.ckP2);
  for (int i = 0; i < 3; ++i) ShowTick(ckTAF[static_cast<size_t>(i)], Header.ckTAF[static_cast<size_t>(i)]);
}

void FormTAF::Command3_Click() {
  ReadHeader();
  Block->ReadControls();
  const TafComposition composed =
      ComposeTaf(Header, Block->State, Today ? Today() : QDateTime::currentDateTimeUtc().date());
  StoreTafComposition(State, composed);
  // The notice goes out only when a Notice callback is set; the text box is refreshed either way.
  if (!composed.Notice.isEmpty() && Notice) Notice(composed.Notice);
  // A copy is passed because setPlainText fires textChanged, and that handler reassigns
  // State.ManTAF during the call.
  const QString taf = State.ManTAF;
  ManualTAF->setPlainText(taf);
}

void FormTAF::Command2_Click() { reject(); }

void FormTAF::cbLay11_Click() {
  ReadHeader();
  TafFirstLayerPicked(Header);
  ShowHeader();
}

void FormTAF::ckTAF_Click(int i) {
  ReadHeader();
  TafBoxTicked(Header, i);
  ShowHeader();
}

void FormTAF::ckG_Click() {
  ReadHeader();
  TafGustTicked(Header);
  ShowHeader();
}

void FormTAF::MaskTAF_ValidationError(int k) {
  ReadHeader();
  // TafFieldRefused gets the refused field and its caret position and returns the field to focus
  // next, or kFocusStays to leave the focus where it is.
  const int next = TafFieldRefused(Header, k, MaskTAF[static_cast<size_t>(k)]->cursorPosition());
  if (next != kFocusStays) MaskTAF[static_cast<size_t>(next)]->setFocus();
}

}  // namespace prenta
