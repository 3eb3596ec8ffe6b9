// Telegram templates and text layout: the template file and its character
// codes, the filler with its counters, the 57- and 70-column layouts and the
// OEM text of the exchange file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "platform/codepage.h"
#include "platform/paths.h"
#include "station/reports/telegrams.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::OperatorMessages;
using ostrel::TelegramCounterArray;
using testing_support::Q;

// The line end that templates and layouts use, so the layout tests split on it; a layout ending
// lines with a plain CR LF would come back as a single-element list.
const QString CRCRLF = QStringLiteral("\r\r\n");

// ---- Character codes ----

TEST(TelegramTemplates, CharacterCodesBetweenAngleBracketsAndWhatStaysAsWritten) {
  // Each pair is a template value and what DecodeTemplateCodes makes of it. Only "<", digits and
  // ">" with a value up to 255 become one character, with leading zeros allowed and codes above
  // 127 read as cp1251 (192 gives А). Anything else stays as written, such as "<256>", "< 13>" or
  // an unclosed "<13". In "<60>13>" the "<60>" becomes "<" and scanning resumes after it, so
  // "<13>" is not decoded again.
  const std::vector<std::pair<const char*, QString>> cases = {
      {"<13><13><10>", CRCRLF},
      {"a<1>b<3>", QStringLiteral("a\x01" "b\x03")},
      {"<013>", QStringLiteral("\r")},
      {"<192><219>", Q("АЫ")},
      {"<", QStringLiteral("<")},                  // a lone "<" (the reader looped for ever)
      {"x<y", QStringLiteral("x<y")},
      {"<13", QStringLiteral("<13")},
      {"<>", QStringLiteral("<>")},
      {"< 13>", QStringLiteral("< 13>")},
      {"<256>", QStringLiteral("<256>")},          // no character code
      {"<99999999999>", QStringLiteral("<99999999999>")},
      {"a>b<13>", QStringLiteral("a>b\r")},        // a ">" before the first "<"
      {"<<13>>", QStringLiteral("<\r>")},
      {"<60>13>", QStringLiteral("<13>")},         // a "<" put in is not read again
  };
  for (const auto& [value, decoded] : cases) {
    // The raw value is streamed on failure so the failing case can be told apart.
    EXPECT_EQ(ostrel::DecodeTemplateCodes(Q(value)), decoded) << value;
  }
}

// ---- The template file ----

class TemplateFile : public ::testing::Test {
 protected:
  // Writes Vekl_Tel.ini (cp1251) into the program folder and reads it.
  ostrel::TelegramTemplatesRead Read(const QString& text, int16_t dispatchMode = 2) {
    // The temporary folder stands as both the program folder and the report folders, so each read
    // sees only the file written here.
    QFile f(dir.filePath(QStringLiteral("Vekl_Tel.ini")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Written in cp1251 so Cyrillic section names and values reach the reader in the same bytes as
    // a real file.
    f.write(zv::ToCp1251(text));
    f.close();
    ostrel::ReportFileInputs files;
    files.Folders = zv::FoldersIn(dir.path());
    files.ProgramFolder = dir.path() + QLatin1Char('\\');
    // Mode 4 is the only mode in which the reply sections are read; the default of 2 skips them.
    files.DispatchMode = dispatchMode;
    return ostrel::ReadTelegramTemplates(files);
  }
  // The eight report templates, each "{TEXT}" & its number.
  static QString Reports() {
    // Section i gets "Shablon={TEXT}i", so each slot of TelegramTemplates can be checked against
    // its section; for example Metar_M gets "{TEXT}0" and Metar_M_OPOZ gets "{TEXT}5".
    QString text;
    const char* sections[] = {"Metar_M", "Metar_D", "Speci", "Metar_M_COR", "Metar_D_COR",
                              "Metar_M_OPOZ", "Metar_D_OPOZ", "Speci_COR"};
    for (int i = 0; i < 8; ++i) {
      text += QStringLiteral("[%1]\r\nShablon={TEXT}%2\r\n").arg(QLatin1String(sections[i])).arg(i);
    }
    return text;
  }
  // Removed with the fixture, so every test starts from an empty folder.
  QTemporaryDir dir;
};

TEST_F(TemplateFile, ReportTemplatesRepliesAndKindsInFileOrder) {
  const QString replies = QStringLiteral(
      "[Pelvik_Otvet_Metar]\r\nOK=<1>OK<3>\r\nError=ERR\r\n[Pelvik_Otvet_Speci]\r\nOK=SOK\r\nError=SERR\r\n");
  // tel2 names "ШТОРМ" while its section is written "[шторм]", so section lookup ignores case; the
  // kind keeps its name as tel2 writes it.
  const QString kinds = Q("[Telegrams_dop]\r\ntel1=AVIA\r\ntel2=ШТОРМ\r\n[AVIA]\r\nShablon=A {TEXT}<13><13><10>NNNN\r\n"
                          "[шторм]\r\nShablon=Ш {TEXT}\r\n");
  const auto read = Read(Reports() + replies + kinds, 4);
  ASSERT_TRUE(read.Ok);
  EXPECT_TRUE(read.Messages.Items.empty());
  for (int i = 0; i < ostrel::kTelegramTemplateCount; ++i) {
    EXPECT_EQ(read.Templates.TelegramTemplates[static_cast<size_t>(i)], QStringLiteral("{TEXT}%1").arg(i));
  }
  EXPECT_EQ(read.Templates.ModeFourReplies,
            (std::array<QString, 4>{QStringLiteral("\x01OK\x03"), QStringLiteral("ERR"), QStringLiteral("SOK"),
                                    QStringLiteral("SERR")}));
  ASSERT_EQ(read.Templates.ExtraTelegramNames.size(), 2U);
  // The "<13><13><10>" in a kind's template is decoded as well, giving CR CR LF before NNNN.
  EXPECT_EQ(read.Templates.ExtraTelegramNames[0], (ostrel::ExtraTelegram{"AVIA", "A {TEXT}\r\r\nNNNN"}));
  EXPECT_EQ(read.Templates.ExtraTelegramNames[1], (ostrel::ExtraTelegram{Q("ШТОРМ"), Q("Ш {TEXT}")}));
  // The replies are read in dispatch mode 4 only.
  EXPECT_EQ(Read(Reports() + kinds, 2).Templates.ModeFourReplies, (std::array<QString, 4>{}));
}

TEST_F(TemplateFile, AMissingValueNamesItsKeyAndSectionAndEndsTheProgram) {
  struct Case {
    const char* name;
    QString text;
    int16_t mode;
    const char* box;
  };
  // Each case yields Ok false and exactly one message box, naming the first value found missing in
  // file order. An empty file therefore names Metar_M, and emptying "{TEXT}5" names Metar_M_OPOZ,
  // the sixth section.
  const std::vector<Case> cases = {
      {"no file at all", QString(), 2, "Не определен параметр Shablon в секции Metar_M"},
      {"an empty template", QString(Reports()).replace(QStringLiteral("Shablon={TEXT}5"), QStringLiteral("Shablon=")),
       3, "Не определен параметр Shablon в секции Metar_M_OPOZ"},
      {"a reply missing in mode 4", Reports() + QStringLiteral("[Pelvik_Otvet_Metar]\r\nOK=OK\r\n"), 4,
       "Не определен параметр Error в секции Pelvik_Otvet_Metar"},
      {"the template of a kind", Reports() + QStringLiteral("[Telegrams_dop]\r\ntel1=AVIA\r\n"), 2,
       "Не определен параметр Shablon в секции AVIA"},
  };
  for (const Case& c : cases) {
    const auto read = Read(c.text, c.mode);
    EXPECT_FALSE(read.Ok) << c.name;
    ASSERT_EQ(read.Messages.Items.size(), 1U) << c.name;
    EXPECT_EQ(read.Messages.Items[0].What, ostrel::OperatorMessage::Kind::MessageBox) << c.name;
    EXPECT_EQ(read.Messages.Items[0].Text, Q(c.box)) << c.name;
  }
}

TEST_F(TemplateFile, KindsEndAtTheFirstMissingNumberAndStopAtOneHundred) {
  // Lists tel<from>..tel<to> with sections K<n>, leaving out tel<skip>; 0 skips nothing.
  const auto kinds = [](int from, int to, int skip) {
    QString names = QStringLiteral("[Telegrams_dop]\r\n");
    QString sections;
    for (int n = from; n <= to; ++n) {
      if (n == skip) continue;
      names += QStringLiteral("tel%1=K%1\r\n").arg(n);
      sections += QStringLiteral("[K%1]\r\nShablon={TEXT}\r\n").arg(n);
    }
    return names + sections;
  };
  EXPECT_EQ(Read(Reports() + kinds(1, 40, 0)).Templates.ExtraTelegramNames.size(), 40U);
  // With tel3 missing, reading stops there and only tel1 and tel2 are kept, although tel4..tel40
  // follow.
  EXPECT_EQ(Read(Reports() + kinds(1, 40, 3)).Templates.ExtraTelegramNames.size(), 2U);
  // 101 kinds listed give 100: the count stops at one hundred.
  EXPECT_EQ(Read(Reports() + kinds(1, 101, 0)).Templates.ExtraTelegramNames.size(), 100U);
  // Numbering that starts at tel2 gives no kinds at all.
  EXPECT_TRUE(Read(Reports() + kinds(2, 10, 0)).Templates.ExtraTelegramNames.empty());
}

TEST_F(TemplateFile, AValueIsCutTo125CharactersBeforeItsCodesAreReplaced) {
  // 121 + 4 = 125 characters: the whole value is kept and "<13>" becomes CR.
  const QString fits = QString(121, QLatin1Char('x')) + QStringLiteral("<13>");  // 125
  // 122 + 4 = 126 characters: the cut to 125 drops ">", and the "<13" left behind has no closing
  // bracket, so it stays as written.
  const QString over = QString(122, QLatin1Char('x')) + QStringLiteral("<13>");  // 126: "<13" stays
  const auto read = Read(QString(Reports())
                             .replace(QStringLiteral("Shablon={TEXT}0"), QStringLiteral("Shablon=") + fits)
                             .replace(QStringLiteral("Shablon={TEXT}1"), QStringLiteral("Shablon=") + over));
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Templates.TelegramTemplates[ostrel::kMetarM], QString(121, QLatin1Char('x')) + QLatin1Char('\r'));
  EXPECT_EQ(read.Templates.TelegramTemplates[ostrel::kMetarD], QString(122, QLatin1Char('x')) + QStringLiteral("<13"));
}

// ---- Counters ----

TEST(TelegramCounters, RestartAtTheTermsAndAfterTheLastLetter) {
  struct Case {
    TelegramCounterArray before;
    int minute;
    TelegramCounterArray after;
  };
  // Counters run 192..219; the filled text shows 192 as А and 219 as Ы. At minute 0 or 30 all
  // three reset to 192. At other minutes they are kept, except a 0 (never set) or anything past
  // 219, which becomes 192: {0, 220, 201} at minute 12 gives {192, 192, 201}.
  const std::vector<Case> cases = {
      {{205, 193, 219}, 30, {192, 192, 192}},  // every second of minutes 0 and 30
      {{205, 193, 219}, 0, {192, 192, 192}},
      {{205, 193, 219}, 31, {205, 193, 219}},
      {{0, 220, 201}, 12, {192, 192, 201}},  // never set, or past the last letter
  };
  for (const Case& c : cases) {
    TelegramCounterArray counters = c.before;
    ostrel::KeepTelegramCounters(counters, c.minute);
    EXPECT_EQ(counters, c.after) << c.minute;
  }
}

// ---- Filling ----

TEST(FillTelegramTemplate, PlaceholdersInAnyCaseDateAndSequenceLetters) {
  struct Case {
    const char* name;
    const char* text;
    const char* tmpl;
    TelegramCounterArray before;
    const char* filled;
    TelegramCounterArray after;
  };
  // {ЦЦЦ} takes counter 0, or counter 1 when ЖОРН10 appears in the text or the template in any
  // case; {РРР} takes counter 2. Each becomes two letters plus the counter's letter, and the
  // counter steps on: {192,192,192} gives ЦЦА and leaves 193. Two {РРР} from 219 give РРЫ, then
  // wrap to А and leave 193. Cyrillic "{текст}" is no placeholder. With no {TEXT} the result is
  // empty and the counters stay untouched.
  const std::vector<Case> cases = {
      {"text, date, general letter", "METAR ZQDM 101200Z", "ZCZC {ЦЦЦ}\r\r\n{DATE} ZQDM\r\r\n{TEXT}=",
       {192, 192, 192}, "ZCZC ЦЦА\r\r\n101200 ZQDM\r\r\nMETAR ZQDM 101200Z=", {193, 192, 192}},
      {"lower-case placeholders, own case kept", "Текст", "Zczc {текст}{text} {date} {ррр}", {192, 192, 200},
       "Zczc {текст}Текст 101200 РРИ", {192, 192, 201}},
      {"two {РРР}: consecutive letters", "T", "{РРР} {РРР} {TEXT}", {192, 192, 192}, "РРА РРБ T", {192, 192, 194}},
      {"after Ы comes А", "T", "{РРР} {РРР} {TEXT}", {192, 192, 219}, "РРЫ РРА T", {192, 192, 193}},
      {"a counter the cycle has not kept yet", "T", "{ЦЦЦ}{TEXT}", {0, 0, 0}, "ЦЦАT", {193, 0, 0}},
      {"ЖОРН10 in the text: the second counter", "ЖОРН10 1", "{ЦЦЦ} {TEXT}", {195, 200, 192}, "ЦЦИ ЖОРН10 1",
       {195, 201, 192}},
      {"ЖОРН10 in the template, any case", "1", "жорн10 {ЦЦЦ} {TEXT}", {195, 200, 192}, "жорн10 ЦЦИ 1",
       {195, 201, 192}},
      {"only the first {TEXT}", "T", "{TEXT} {TEXT}", {192, 192, 192}, "T {TEXT}", {192, 192, 192}},
      {"placeholders in the text are filled too", "{DATE}", "{TEXT}", {192, 192, 192}, "101200", {192, 192, 192}},
      {"no {TEXT}: nothing", "T", "ZCZC {ЦЦЦ} {DATE}", {192, 192, 192}, "", {192, 192, 192}},
  };
  for (const Case& c : cases) {
    TelegramCounterArray counters = c.before;
    // The counters are passed by reference, so the after values check how far the fill moved them.
    EXPECT_EQ(ostrel::FillTelegramTemplate(Q(c.text), Q(c.tmpl), QStringLiteral("101200"), counters), Q(c.filled))
        << c.name;
    EXPECT_EQ(counters, c.after) << c.name;
  }
}

TEST(FillTelegramTemplate, DateGroupIsDayHourMinute) {
  // Day, hour and minute with the seconds dropped: the 10th at 14:05:59 gives "101405".
  EXPECT_EQ(ostrel::TelegramDateGroup(QDateTime(QDate(2026, 12, 10), QTime(14, 5, 59), Qt::UTC)),
            QStringLiteral("101405"));
}

// ---- Layout ----

QString Wx(const QString& text, OperatorMessages* messages = nullptr) {
  OperatorMessages m;
  // Laid out as the telegram named METAR; the messages are copied out only when a caller asks for
  // them.
  const QString out = ostrel::WrapTelegramLinesWx(text, QStringLiteral("METAR"), m);
  if (messages) *messages = m;
  return out;
}

// Groups of five digits, "11111 22222 ...", `count` of them.
QString Groups(int count, int first = 1) {
  QStringList groups;
  // Group i is its last digit repeated five times, so Groups(2, 19) is "99999 00000". Nine groups
  // take 9×5 + 8 = 53 columns and ten take 59, so 57 columns hold nine; eleven take 65 and twelve
  // 71, so 70 columns hold eleven.
  for (int i = first; i < first + count; ++i) groups << QString(5, QChar(u'0' + i % 10));
  return groups.join(QLatin1Char(' '));
}

TEST(TelegramLayout, TheWeatherRunStaysOnOneLine) {
  const QString metar = QStringLiteral(
      "METAR ZQ99 101230Z 24005MPS 200V280 0800 R27/0600D +TSRA BR BKN005 OVC020CB 12/11 Q1013 RESHRA TEMPO 0500 FG");
  const QString laid = Wx(metar);
  const QStringList lines = laid.split(CRCRLF);
  ASSERT_EQ(lines.size(), 2);
  // "METAR … R27/0600D" is 50 columns. "+TSRA" alone would fit at 56, but the run "+TSRA BR" would
  // reach 59, so the whole weather run moves to the next line.
  EXPECT_EQ(lines[0].size(), 50);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("R27/0600D")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("+TSRA BR BKN005")));
  // Joining the lines with blanks gives back the input, so only blanks were turned into line ends.
  EXPECT_EQ(lines.join(QLatin1Char(' ')), metar);
}

TEST(TelegramLayout, GroupLimitsOf57ColumnLayout) {
  const QString x51(51, QLatin1Char('X'));
  struct Case {
    const char* name;
    QString text;
    bool passes;
  };
  // The first line's last character is not examined, so 52 unbroken characters pass and 53 do not.
  // A group after a blank may hold 50 characters when text follows it, but 51 only as the final
  // group.
  const std::vector<Case> cases = {
      {"52 characters without a blank (the last is not examined)", QString(52, QLatin1Char('X')), true},
      {"53 characters without a blank", QString(53, QLatin1Char('X')), false},
      {"a group of 50 after a blank, more text after it", QStringLiteral("A ") + x51.left(50) + QStringLiteral(" B"),
       true},
      {"a group of 51 after a blank, more text after it", QStringLiteral("A ") + x51 + QStringLiteral(" B"), false},
      {"a group of 51 as the last group", QStringLiteral("A ") + x51, true},
  };
  for (const Case& c : cases) {
    OperatorMessages messages;
    const QString laid = Wx(c.text, &messages);
    EXPECT_EQ(!laid.isEmpty(), c.passes) << c.name;
    EXPECT_EQ(messages.Items.empty(), c.passes) << c.name;
  }
}

TEST(TelegramLayout, RefusalNamesTheGroupFromItsBlankAndTheTelegram) {
  OperatorMessages messages;
  const QString x51(51, QLatin1Char('X'));
  EXPECT_TRUE(Wx(QStringLiteral("A ") + x51 + QStringLiteral(" B"), &messages).isEmpty());
  ASSERT_EQ(messages.Items.size(), 1U);
  EXPECT_EQ(messages.Items[0].What, ostrel::OperatorMessage::Kind::Notice);
  // The notice quotes the group with the blank before it, then the telegram's name; the empty
  // result means the telegram is not sent.
  EXPECT_EQ(messages.Items[0].Text,
            Q("Очень длинная группа < ") + x51 + Q("> в телеграмме METAR\rТелеграмма не отправлена"));
}

TEST(TelegramLayout, LinesOf57And70Columns) {
  OperatorMessages m;
  struct Case {
    const char* name;
    QString laid;
    QStringList lines;
  };
  const std::vector<Case> cases = {
      // 57 columns: nine groups of five a line.
      {"57 columns", Wx(Groups(20)), {Groups(9), Groups(9, 10), Groups(2, 19)}},
      // 70 columns, no weather rule: eleven groups a line.
      {"70 columns", ostrel::WrapTelegramLines(Groups(30), QStringLiteral("SYNOP"), m),
       {Groups(11), Groups(11, 12), Groups(8, 23)}},
      // The observer's own line ends (CR CR LF) start a new line.
      {"a line end in the text", Wx(Groups(3) + CRCRLF + Groups(12, 4)), {Groups(3), Groups(9, 4), Groups(3, 13)}},
      // Kept as the station has always done it: a last line that fills the
      // 57 columns exactly is broken once more.
      {"a full last line", Wx(Groups(9) + QStringLiteral(" 123")), {Groups(9), QStringLiteral("123")}},
      {"a last line of 56", Wx(Groups(9) + QStringLiteral(" 12")), {Groups(9) + QStringLiteral(" 12")}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.laid.split(CRCRLF), c.lines) << c.name;
  // None of these layouts may leave a message.
  EXPECT_TRUE(m.Items.empty());
}

TEST(TelegramLayout, GroupLimitOf70ColumnLayoutIs41) {
  OperatorMessages m;
  // At 70 columns a group of 40 after a blank passes and 41 is refused, with the notice naming
  // SYNOP.
  EXPECT_FALSE(ostrel::WrapTelegramLines(QStringLiteral("A ") + QString(40, QLatin1Char('9')) + QStringLiteral(" B"),
                                         QStringLiteral("SYNOP"), m)
                   .isEmpty());
  EXPECT_TRUE(ostrel::WrapTelegramLines(QStringLiteral("A ") + QString(41, QLatin1Char('9')) + QStringLiteral(" B"),
                                        QStringLiteral("SYNOP"), m)
                  .isEmpty());
  ASSERT_EQ(m.Items.size(), 1U);
  EXPECT_TRUE(m.Items[0].Text.contains(Q("> в телеграмме SYNOP\r")));
}

// Whatever the text, the layout ends and keeps every group.
TEST(TelegramLayout, AnyTextEndsAndKeepsItsGroups) {
  const QString pieces[] = {QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\r\r\n"), QStringLiteral("\r"),
                            QStringLiteral("\n"), QStringLiteral("+TSRA"), QStringLiteral("BR"), QStringLiteral("12345"),
                            QStringLiteral("X"), QString(30, QLatin1Char('Y'))};
  // A fixed seed and a linear congruential step make the 300 texts the same on every run, so the
  // failing round number reproduces.
  quint32 seed = 7;
  for (int round = 0; round < 300; ++round) {
    QString text;
    // The piece count (0..59) comes from the seed before the pieces are drawn; the extra step
    // after the loop makes the next round's count differ.
    const int n = static_cast<int>(seed % 60);
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245U + 12345U;
      text += pieces[(seed >> 16) % 10];
    }
    seed = seed * 1103515245U + 12345U;
    OperatorMessages m;
    const QString laid = ostrel::WrapTelegramLinesWx(text, QStringLiteral("T"), m);
    // Refused layouts are skipped; only texts that come back are compared.
    if (laid.isEmpty()) continue;
    QString a = laid, b = text;
    // With blanks, CR and LF removed, both sides must match: the layout may move or add separators
    // but never drop, split or reorder a group.
    a.remove(QLatin1Char(' ')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    b.remove(QLatin1Char(' ')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    EXPECT_EQ(a, b) << round;
  }
}

// ---- OEM text ----

TEST(ToOemText, Cp866WithTheUkrainianIAsLatinAndNoOuterBlanks) {
  EXPECT_EQ(ostrel::ToOemText(Q("  Іі жь АЯ\r\r\nNNNN ")), QByteArray("Ii \xA6\xEC \x80\x9F\r\r\nNNNN"));
  // A text of blanks alone gives an empty byte array.
  EXPECT_EQ(ostrel::ToOemText(QStringLiteral("   ")), QByteArray());
}

}  // namespace
