/*
 * Tests a table-driven reader of INI settings. ReadSettingValue and ReadSettingKey turn one key
 * into a typed value or a state, SettingFormNotice words the notice for a faulty value, and
 * ReadSettings walks a table of SettingEntry items in order. Each entry names a section, key and
 * kind, and may carry a condition, a target with a preset, an accept rule and responses for
 * missing or rejected values. Those responses decide whether the walk goes on, skips the rest or
 * ends the program. Notices reach the test through a sink, and profiles are built from text so
 * each case controls exactly which keys exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/settings_reader.h"
#include "tests/support/utf8.h"

namespace {

using zv::SettingBox;
using zv::SettingEntry;
using zv::SettingKind;
using zv::SettingsEnd;
using zv::SettingValue;

using testing_support::Q;
// Compares as std::string, which gtest can print when an expectation fails.
std::string StdText(const QString& text) { return text.toStdString(); }

// The notices of a reading, a message box marked "box: ".
struct Shown {
  // Notices are kept in the order they arrive, so tests compare the whole sequence against a list.
  QStringList notices;
  zv::SettingsNoticeSink Sink() {
    // The sink captures this, so a Shown must outlive every ReadSettings call that is given its
    // sink.
    return [this](SettingBox box, const QString& text) {
      // Only a message box gets the prefix and any other box adds the bare text, so tests see both
      // the text and how it was shown.
      notices << (box == SettingBox::MessageBox ? QStringLiteral("box: ") : QString()) + text;
    };
  }
};

// Builds a profile from literal text, so no file is needed.
zv::Profile Ini(const char* utf8) { return zv::Profile::FromText(Q(utf8)); }

// Every kind read from one value: the text after "K=" in section S.
TEST(SettingValue, EachKindReadsItsValueOrMissing) {
  // 130 characters, five more than the 125 a Text value is cut to.
  const QString longText = QString(130, QLatin1Char('x'));
  // One row per kind and edge: text is nullopt when the value must read as missing, number and
  // integer are the numeric views of a present value, and profileDefault and trim are copied into
  // the entry.
  struct Case {
    const char* name;
    SettingKind kind;
    QString line;  // the key's line; empty: no key
    std::optional<QString> text;  // nullopt: missing
    double number = 0;
    int32_t integer = 0;
    // -1 is the sentinel. With it, an absent key, an empty value or "-1" all read as missing; with
    // 250 or 0, an absent key yields that default as a present value and a read "-1" is kept.
    int profileDefault = -1;
    bool trim = false;
  };
  // Worked rows: "K=2" as a Flag keeps text "2" but gives number and integer 1. "K=FFFF" as Hex is
  // 65535, which as a 16-bit Integer is -1. "K=  +12\t" loses its sign and blanks and gives text
  // "12". An unquoted value of blanks is missing, while quoted blanks are kept.
  const std::vector<Case> cases = {
      {"integer", SettingKind::Integer, QStringLiteral("K=123"), QStringLiteral("123"), 123, 123},
      {"integer with a sign and blanks around", SettingKind::Integer, QStringLiteral("K=  +12\t"), QStringLiteral("12"),
       12, 12},
      {"integer -1 is missing", SettingKind::Integer, QStringLiteral("K=-1"), std::nullopt},
      {"integer absent", SettingKind::Integer, QString(), std::nullopt},
      {"integer empty", SettingKind::Integer, QStringLiteral("K="), std::nullopt},
      {"integer lowest", SettingKind::Integer, QStringLiteral("K=-32768"), QStringLiteral("-32768"), -32768, -32768},
      {"integer highest", SettingKind::Integer, QStringLiteral("K=32767"), QStringLiteral("32767"), 32767, 32767},
      {"integer, other default", SettingKind::Integer, QString(), QStringLiteral("250"), 250, 250, 250},
      {"integer, other default, -1 read", SettingKind::Integer, QStringLiteral("K=-1"), QStringLiteral("-1"), -1, -1,
       250},
      {"long", SettingKind::Long, QStringLiteral("K=40000"), QStringLiteral("40000"), 40000, 40000},
      {"long highest", SettingKind::Long, QStringLiteral("K=2147483647"), QStringLiteral("2147483647"),
       2147483647.0, 2147483647},
      {"long -1 is missing", SettingKind::Long, QStringLiteral("K=-1"), std::nullopt},
      {"long, default 0", SettingKind::Long, QString(), QStringLiteral("0"), 0, 0, 0},
      {"flag", SettingKind::Flag, QStringLiteral("K=2"), QStringLiteral("2"), 1, 1},
      {"flag 0", SettingKind::Flag, QStringLiteral("K=0"), QStringLiteral("0"), 0, 0},
      {"flag -1 is missing", SettingKind::Flag, QStringLiteral("K=-1"), std::nullopt},
      {"number", SettingKind::Number, QStringLiteral("K=0.5"), QStringLiteral("0.5"), 0.5, 0},
      {"number with an exponent", SettingKind::Number, QStringLiteral("K=-2.5e1"), QStringLiteral("-2.5e1"), -25, -25},
      {"number without its integer part", SettingKind::Number, QStringLiteral("K=.5"), QStringLiteral(".5"), 0.5, 0},
      {"number empty", SettingKind::Number, QStringLiteral("K="), std::nullopt},
      {"hex", SettingKind::Hex, QStringLiteral("K=0C"), QStringLiteral("0C"), 12, 12},
      {"hex, either case", SettingKind::Hex, QStringLiteral("K=fF1"), QStringLiteral("fF1"), 0xff1, 0xff1},
      {"hex FFFF is an Integer -1", SettingKind::Hex, QStringLiteral("K=FFFF"), QStringLiteral("FFFF"), -1, -1},
      {"hex missing", SettingKind::Hex, QString(), std::nullopt},
      {"text as it arrives", SettingKind::Text, QStringLiteral("K=\"  ab  \""), QStringLiteral("  ab  ")},
      {"text trimmed", SettingKind::Text, QStringLiteral("K=\"  ab  \""), QStringLiteral("ab"), 0, 0, -1, true},
      {"text of quoted blanks is present", SettingKind::Text, QStringLiteral("K=\"  \""), QStringLiteral("  ")},
      {"text of 125 characters at most", SettingKind::Text, QStringLiteral("K=") + longText, longText.left(125)},
      {"text missing", SettingKind::Text, QStringLiteral("K=  "), std::nullopt},
      {"folder gets its backslash", SettingKind::Folder, QStringLiteral("K=C:\\A"), QStringLiteral("C:\\A\\")},
      {"folder keeps its backslash", SettingKind::Folder, QStringLiteral("K=C:\\A\\"), QStringLiteral("C:\\A\\")},
      {"folder missing", SettingKind::Folder, QString(), std::nullopt},
      {"choice as read", SettingKind::Choice, QStringLiteral("K=Imit"), QStringLiteral("Imit")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a fresh profile holding at most its one key line, so no row sees another row's
    // key.
    const zv::Profile p = zv::Profile::FromText(QStringLiteral("[S]\n") + c.line + QStringLiteral("\n"));
    // The profile writes the section and key in upper case and the entry asks for them in lower
    // case, so every row also checks that lookup ignores case.
    const SettingEntry e{.section = QStringLiteral("s"), .key = QStringLiteral("k"), .kind = c.kind,
                         .profileDefault = c.profileDefault, .trim = c.trim};
    const std::optional<SettingValue> v = zv::ReadSettingValue(p, e);
    // ASSERT stops the test before *c.text is dereferenced on a row that is expected missing but
    // read present; the continue skips value checks for rows that are rightly missing.
    ASSERT_EQ(v.has_value(), c.text.has_value());
    if (!v) continue;
    EXPECT_EQ(StdText(v->text), StdText(*c.text));
    // Exact floating comparison holds because every expected number here, such as 0.5 or -25, is
    // exactly representable.
    EXPECT_EQ(v->number, c.number);
    EXPECT_EQ(v->integer, c.integer);
  }
}

// A number setting must be a number as a whole (blanks around it aside) and
// fit its kind: the leading digits of a text, or 0 for letters, would be a
// wrong value used silently ("1x9" read as 1 m of height).
TEST(SettingValue, NumberSettingsAreNumbersAsAWholeWithinTheirKind) {
  using zv::SettingState;
  struct Case {
    SettingKind kind;
    const char* value;
    SettingState state;
  };
  // Each row pairs a raw value with the state ReadSettingKey must report. "32768" and "-40000"
  // fall outside the 16-bit Integer range -32768..32767, while "-32768" is Present. "-2147483649"
  // is one below the 32-bit Long range. "12.0" is no Integer, "0,5" is no Number, and a Hex value
  // takes no sign. The same "1x9" is fine as Text.
  const Case cases[] = {
      {SettingKind::Integer, "1x9", SettingState::NotANumber},
      {SettingKind::Integer, "12abc", SettingState::NotANumber},
      {SettingKind::Integer, "abc", SettingState::NotANumber},
      {SettingKind::Integer, "ten", SettingState::NotANumber},
      {SettingKind::Integer, "1 2", SettingState::NotANumber},
      {SettingKind::Integer, "12.0", SettingState::NotANumber},
      {SettingKind::Integer, "-", SettingState::NotANumber},
      {SettingKind::Integer, "32768", SettingState::OutOfRange},
      {SettingKind::Integer, "-40000", SettingState::OutOfRange},
      {SettingKind::Integer, "70000", SettingState::OutOfRange},
      {SettingKind::Integer, "-32768", SettingState::Present},
      {SettingKind::Integer, " 250 ", SettingState::Present},
      {SettingKind::Long, "99999999999", SettingState::OutOfRange},
      {SettingKind::Long, "-2147483649", SettingState::OutOfRange},
      {SettingKind::Long, "40000", SettingState::Present},
      {SettingKind::Long, "4O000", SettingState::NotANumber},
      {SettingKind::Flag, "yes", SettingState::NotANumber},
      {SettingKind::Flag, "1", SettingState::Present},
      {SettingKind::Number, "0,5", SettingState::NotANumber},
      {SettingKind::Number, "2.5 m/s", SettingState::NotANumber},
      {SettingKind::Number, "abc", SettingState::NotANumber},
      {SettingKind::Number, "1e", SettingState::NotANumber},
      {SettingKind::Number, ".", SettingState::NotANumber},
      {SettingKind::Number, "&H10", SettingState::NotANumber},
      {SettingKind::Number, "-0.5", SettingState::Present},
      {SettingKind::Number, "3.", SettingState::Present},
      {SettingKind::Hex, "fF1G", SettingState::NotANumber},
      {SettingKind::Hex, "-1", SettingState::NotANumber},
      {SettingKind::Hex, "0C", SettingState::Present},
      {SettingKind::Text, "1x9", SettingState::Present},
      {SettingKind::Integer, "-1", SettingState::Missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Two traces are needed because the same value text appears under different kinds.
    SCOPED_TRACE(static_cast<int>(c.kind));
    // The value goes after "K=" unchanged, so " 250 " checks that blanks around a number are
    // allowed.
    const zv::Profile p = Ini((std::string("[S]\nK=") + c.value + "\n").c_str());
    const SettingEntry e{.section = Q("S"), .key = Q("K"), .kind = c.kind};
    const zv::SettingRead r = zv::ReadSettingKey(p, e);
    EXPECT_EQ(r.state, c.state);
    // ReadSettingValue agrees with the state: it gives a value only for Present, not for Missing
    // or a faulty value.
    EXPECT_EQ(zv::ReadSettingValue(p, e).has_value(), c.state == SettingState::Present);
    const QString notice = zv::SettingFormNotice(e, r, Q("velk2_n.INI"));
    // Only a faulty state (NotANumber or OutOfRange) yields notice text; Present and Missing give
    // an empty string.
    EXPECT_EQ(notice.isEmpty(), c.state == SettingState::Present || c.state == SettingState::Missing);
  }
}

// The notice of a value that is no number: three lines naming the key, its
// value, the section and the file; the reading ends there, whatever the
// entry says of its faults, and no later entry is read.
TEST(SettingsReader, AValueThatIsNoNumberEndsTheReadingWithItsNotice) {
  // Starts at 200, so an unchanged value shows that neither the bad text nor a preset was written.
  int16_t height = 200;
  // Its preset 5 would appear if the reading went past the bad entry.
  int16_t later = 0;
  bool otherwiseRan = false;
  // The bad entry has its own missing, rejected and otherwise responses, so the test shows that a
  // value that is no number bypasses all of them.
  const std::vector<SettingEntry> table = {
      {.section = Q("VELK_ALL"), .key = Q("Heigh_Bar"), .kind = SettingKind::Integer, .target = zv::Into(height),
       .missing = zv::WithNotice(Q("missing")), .rejected = zv::WithNotice(Q("rejected")),
       .otherwise = [&otherwiseRan] { otherwiseRan = true; }},
      {.section = Q("VELK_ALL"), .key = Q("Later"), .kind = SettingKind::Integer, .target = zv::Into(later).Preset(5)},
  };
  Shown shown;
  // The file holds " 1x9 " with blanks around it, and the notice quotes it trimmed as "1x9".
  EXPECT_EQ(zv::ReadSettings(Ini("[VELK_ALL]\nHeigh_Bar= 1x9 \nLater=7\n"), table, shown.Sink(), Q("velk2_n.INI")),
            SettingsEnd::EndProgram);
  // Notice lines are joined with carriage returns: two after the first line and one after the
  // second.
  const QChar lb(u'\r');
  EXPECT_EQ(shown.notices, (QStringList{Q(" Значение параметра Heigh_Bar=1x9 не является целым числом !!!") + lb + lb +
                                        Q("Укажите параметр Heigh_Bar=число в секции VELK_ALL в файле velk2_n.INI") +
                                        lb + Q("Без этого работа системы НЕВОЗМОЖНА!")}));
  EXPECT_EQ(height, 200);
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(otherwiseRan);

  shown.notices.clear();
  // The same table read again, now with a value past the 16-bit range; this also ends the reading,
  // with a range notice that names the limits.
  EXPECT_EQ(zv::ReadSettings(Ini("[VELK_ALL]\nHeigh_Bar=70000\n"), table, shown.Sink(), Q("velk2_n.INI")),
            SettingsEnd::EndProgram);
  ASSERT_EQ(shown.notices.size(), 1);
  // Only the opening line is compared, which names the value and the Integer limits.
  EXPECT_TRUE(shown.notices[0].startsWith(Q(" Значение параметра Heigh_Bar=70000 вне пределов от -32768 до 32767 !!!")));
  EXPECT_EQ(height, 200);
}

// One entry over one value: what reaches the target and which notice is shown.
TEST(SettingsReader, RulesTargetsAndFaults) {
  // Used both as the notice of every entry and as the expected notice, so each row can say which
  // of the two fired.
  const QString missingText = QStringLiteral("missing");
  const QString rejectedText = QStringLiteral("rejected");
  int16_t i16 = 0;
  int32_t i32 = 0;
  uint8_t u8 = 0;
  float f = 0;
  bool b = false;
  QString t;
  struct Case {
    const char* name;
    const char* line;  // "" for no key
    SettingEntry entry;
    QStringList notices;
    std::function<void()> check;
  };
  // Every row's entry comes from here: section S, key K, and missing and rejected responses that
  // only add a notice, so every row expects Completed.
  const auto entry = [&](SettingKind kind, zv::SettingTarget target, zv::SettingRule accept = {}) {
    return SettingEntry{.section = QStringLiteral("S"), .key = QStringLiteral("K"), .kind = kind,
                        .target = std::move(target), .accept = std::move(accept),
                        .missing = zv::WithNotice(missingText), .rejected = zv::WithNotice(rejectedText)};
  };
  // Range(1, 60) includes both ends: 60 is accepted, while 61 and 0 are rejected and leave the
  // preset 30.
  const auto period = [&] { return entry(SettingKind::Integer, zv::Into(i16).Preset(30), zv::Range(1, 60)); };
  // Built before the case vector because its choices are set after construction; the rows that use
  // it copy it.
  auto choice = entry(SettingKind::Choice, zv::Into(i16).Preset(0));
  // Each choice maps a text to the number written to the target. Matching ignores case, in
  // Cyrillic too, but needs the whole text, so "ФИ 1" does not match "ФИ-1".
  choice.choices = {{Q("Imit"), 1000}, {Q("ФИ-1"), 9}, {Q("ПЕЛЕНГ"), 12}};
  // Narrow targets: 40000 as a Long and 1e9 as a Number do not fit the 16-bit i16 and are
  // rejected. "1FF" is 511 and "FFFF" reads -1, so neither fits a byte. 2.5 into i16 rounds half
  // to even and gives 2.
  const std::vector<Case> cases = {
      {"in range", "K=60", period(), {}, [&] { EXPECT_EQ(i16, 60); }},
      {"above the range keeps the preset", "K=61", period(), {rejectedText}, [&] { EXPECT_EQ(i16, 30); }},
      {"below the range", "K=0", period(), {rejectedText}, [&] { EXPECT_EQ(i16, 30); }},
      {"missing keeps the preset", "", period(), {missingText}, [&] { EXPECT_EQ(i16, 30); }},
      {"at least", "K=0", entry(SettingKind::Integer, zv::Into(i16).Preset(7), zv::AtLeast(1)), {rejectedText},
       [&] { EXPECT_EQ(i16, 7); }},
      {"at most", "K=3", entry(SettingKind::Integer, zv::Into(i16).Preset(0), zv::AtMost(2)), {rejectedText},
       [&] { EXPECT_EQ(i16, 0); }},
      {"one of", "K=2", entry(SettingKind::Long, zv::Into(i16).Preset(0), zv::OneOf({1})), {rejectedText},
       [&] { EXPECT_EQ(i16, 0); }},
      {"one of, accepted", "K=1", entry(SettingKind::Long, zv::Into(i16).Preset(0), zv::OneOf({1})), {},
       [&] { EXPECT_EQ(i16, 1); }},
      {"own rule", "K=70", entry(SettingKind::Long, zv::Into(i32), zv::Rule([](const SettingValue& v) {
                                   // Accepts only integers ending in 5, so 70 is rejected; i32 has
                                   // no preset and keeps the loop's reset value 0.
                                   return v.integer % 10 == 5;
                                 })),
       {rejectedText}, [&] { EXPECT_EQ(i32, 0); }},
      {"a Long the Integer variable cannot hold is rejected", "K=40000",
       entry(SettingKind::Long, zv::Into(i16).Preset(5)),
       {rejectedText}, [&] { EXPECT_EQ(i16, 5); }},
      {"a Long into a Single", "K=50000", entry(SettingKind::Long, zv::Into(f)), {}, [&] { EXPECT_EQ(f, 50000.0F); }},
      {"a number into a Single", "K=0.1", entry(SettingKind::Number, zv::Into(f)), {}, [&] { EXPECT_EQ(f, 0.1F); }},
      {"a number into an Integer, halves to even", "K=2.5", entry(SettingKind::Number, zv::Into(i16)), {},
       [&] { EXPECT_EQ(i16, 2); }},
      {"a number into an Integer, beyond it", "K=1e9", entry(SettingKind::Number, zv::Into(i16).Preset(3)),
       {rejectedText}, [&] { EXPECT_EQ(i16, 3); }},
      {"hex mask", "K=0C", entry(SettingKind::Hex, zv::Into(u8), zv::Range(0, 255)), {}, [&] { EXPECT_EQ(u8, 12); }},
      {"hex beyond a byte", "K=1FF", entry(SettingKind::Hex, zv::Into(u8).Preset(0)), {rejectedText},
       [&] { EXPECT_EQ(u8, 0); }},
      {"hex FFFF reads -1: no byte", "K=FFFF", entry(SettingKind::Hex, zv::Into(u8).Preset(0)), {rejectedText},
       [&] { EXPECT_EQ(u8, 0); }},
      {"flag into a Boolean", "K=5", entry(SettingKind::Flag, zv::Into(b)), {}, [&] { EXPECT_TRUE(b); }},
      {"flag 0 into a Boolean", "K=0", entry(SettingKind::Flag, zv::Into(b).Preset(true)), {},
       [&] { EXPECT_FALSE(b); }},
      {"text", "K=a b", entry(SettingKind::Text, zv::Into(t)), {}, [&] { EXPECT_EQ(StdText(t), "a b"); }},
      {"text of blanks, not blank rule", "K=\"   \"",
       entry(SettingKind::Text, zv::Into(t).Preset(Q("99000")), zv::NotBlank()),
       {rejectedText}, [&] { EXPECT_EQ(StdText(t), "99000"); }},
      {"choice without regard to case", "K=фи-1", choice, {}, [&] { EXPECT_EQ(i16, 9); }},
      {"choice, Latin", "K=IMIT", choice, {}, [&] { EXPECT_EQ(i16, 1000); }},
      {"choice, whole text only", "K=ФИ 1", choice, {rejectedText}, [&] { EXPECT_EQ(i16, 0); }},
      {"computed value", "K=70", entry(SettingKind::Long, zv::Into(i16).As([](const SettingValue& v) -> int16_t {
                                   // As replaces the plain copy: the target gets whatever the
                                   // function returns, here 2 for a value of 70.
                                   return v.integer == 70 ? 2 : 1;
                                 })),
       {}, [&] { EXPECT_EQ(i16, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each variable is reset to a known value before every row, so a kept preset, an untouched
    // target and a written value can be told apart.
    i16 = -99;
    i32 = 0;
    u8 = 77;
    f = -1;
    b = false;
    t = QStringLiteral("old");
    Shown shown;
    // An empty line leaves only the section header, which is how the missing rows have no key.
    const zv::Profile p = zv::Profile::FromText(QStringLiteral("[S]\n") + Q(c.line));
    // A one-entry table, so the notices seen belong to this row alone.
    const std::vector<SettingEntry> table{c.entry};
    EXPECT_EQ(zv::ReadSettings(p, table, shown.Sink(), QStringLiteral("Velk2_T.ini")), SettingsEnd::Completed);
    EXPECT_EQ(shown.notices, c.notices);
    c.check();
  }
}

// Faults that go on, skip the rest or end: later entries are then not reached
// (not even their presets), and the notices come in table order.
TEST(SettingsReader, FaultsGoOnSkipTheRestOrEnd) {
  // Present and Bad exist, but the table's Absent key does not, so the second entry always takes
  // its missing response.
  const char* const ini =
      "[A]\n"
      "Present=5\n"
      "Bad=9\n";
  // missing is the response under test, and laterRead says whether the entries after Absent are
  // expected to run.
  struct Case {
    const char* name;
    zv::SettingResponse missing;
    SettingsEnd end;
    QStringList notices;
    bool laterRead;
  };
  const std::vector<Case> cases = {
      {"silently", zv::Silently(), SettingsEnd::Completed, {Q("bad")}, true},
      {"with notice", zv::WithNotice(Q("нет")), SettingsEnd::Completed, {Q("нет"), Q("bad")}, true},
      {"skip the rest", zv::SkipRestAfter(Q("нет")), SettingsEnd::RestSkipped, {Q("нет")}, false},
      {"skip the rest silently", zv::SkipRestAfter(), SettingsEnd::RestSkipped, {}, false},
      {"end", zv::EndAfter(Q("нет")), SettingsEnd::EndProgram, {Q("нет")}, false},
      {"end after a message box", zv::EndAfter(Q("нет"), SettingBox::MessageBox), SettingsEnd::EndProgram,
       {Q("box: нет")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each row. bad and later start at 0, which differs from their presets 4 and 3, so a
    // preset written by an entry that should not be reached would show.
    int32_t present = 0;
    int32_t missing = 1;
    int32_t later = 0;
    int32_t bad = 0;
    bool otherwiseRan = false;
    // Bad=9 breaks AtMost(5), so when it is reached it keeps its preset 4 and adds "bad"; the last
    // entry reads Present again into later.
    const std::vector<SettingEntry> table = {
        {.section = Q("A"), .key = Q("Present"), .kind = SettingKind::Long, .target = zv::Into(present)},
        {.section = Q("A"), .key = Q("Absent"), .kind = SettingKind::Long, .target = zv::Into(missing).Preset(2),
         .missing = c.missing, .otherwise = [&] { otherwiseRan = true; }},
        {.section = Q("A"), .key = Q("Bad"), .kind = SettingKind::Long, .target = zv::Into(bad).Preset(4),
         .accept = zv::AtMost(5), .rejected = zv::WithNotice(Q("bad"))},
        {.section = Q("A"), .key = Q("Present"), .kind = SettingKind::Long, .target = zv::Into(later).Preset(3)},
    };
    Shown shown;
    EXPECT_EQ(zv::ReadSettings(Ini(ini), table, shown.Sink(), QStringLiteral("Velk2_T.ini")), c.end);
    EXPECT_EQ(shown.notices, c.notices);
    EXPECT_EQ(present, 5);
    // Entries up to and including the missing one always run: Absent gets its preset 2 and its
    // otherwise runs, whatever the response.
    EXPECT_EQ(missing, 2);
    EXPECT_TRUE(otherwiseRan);
    // When the rest is skipped or the program ends, the later entries' presets are not even
    // written.
    EXPECT_EQ(bad, c.laterRead ? 4 : 0);
    EXPECT_EQ(later, c.laterRead ? 5 : 0);
  }
}

// A missing file reads as if every key were missing: the first fatal entry ends it.
TEST(SettingsReader, MissingFileEndsAtTheFirstRequiredKey) {
  // NameAp's target has no preset, so code keeps this value when the key is missing.
  QString code = QStringLiteral("ZQ99");
  int16_t course = 45;
  // PathWork has no target and only a notice, so the walk continues to NameAp, whose EndAfter
  // stops it before Kurs1.
  const std::vector<SettingEntry> table = {
      {.section = Q("PARAMAIR"), .key = Q("PathWork"), .kind = SettingKind::Folder,
       .missing = zv::WithNotice(Q("work"))},
      {.section = Q("PARAMAIR"), .key = Q("NameAp"), .kind = SettingKind::Text, .target = zv::Into(code),
       .missing = zv::EndAfter(Q("code"))},
      {.section = Q("PARAMAIR"), .key = Q("Kurs1"), .kind = SettingKind::Integer, .target = zv::Into(course),
       .missing = zv::WithNotice(Q("course"))},
  };
  Shown shown;
  // Loading a path that does not exist still gives a profile, and every lookup in it is missing.
  EXPECT_EQ(zv::ReadSettings(zv::Profile::Load(QStringLiteral("/no/such/Velk2_S.ini")), table, shown.Sink(), QStringLiteral("Velk2_T.ini")),
            SettingsEnd::EndProgram);
  EXPECT_EQ(shown.notices, (QStringList{Q("work"), Q("code")}));
  EXPECT_EQ(StdText(code), "ZQ99");
  // Kurs1 is never reached, so course keeps 45 and its notice never appears.
  EXPECT_EQ(course, 45);
}

// The functions of a table: conditions that depend on earlier keys, steps at
// their place, effects that answer with a notice or end the reading, and a
// fault whose notice depends on what came before (only the first missing key
// of a group is told).
TEST(SettingsReader, FunctionsSeeEarlierEntriesAndAnswerInOrder) {
  // Kurs1Bok exists but Kurs1OS does not; Kurs2OS exists but Kurs2Bok does not, so only the
  // condition keeps Kurs2OS out. Pochva_2 holds only B of the four coefficients.
  const char* const ini =
      "[Ogni]\n"
      "Kurs1Bok=10000\n"
      "Kurs2OS=4000\n"
      "[Port]\n"
      "Number=7\n"
      "[Pochva_2]\n"
      "B=1.5\n";
  // Indexed by end 0 or 1. Each Bok entry's apply sets edgeRead, and the condition of the OS entry
  // that follows reads it.
  float edge[2] = {0, 0};
  float centre[2] = {-1, -1};
  bool edgeRead[2] = {false, false};
  bool oldMethod = false;
  int16_t stage = 0;
  QStringList order;
  // Starts at 9, so the preset 0 of each coefficient entry is visible.
  float coef[4] = {9, 9, 9, 9};
  // Shared by all four coefficient entries, so only the first missing one reports.
  bool faulty = false;

  std::vector<SettingEntry> table;
  // Builds a Bok entry and then its OS entry for ends 1 and 2. e is captured by value, so each
  // lambda keeps its own index after the loop moves on.
  for (int e = 0; e < 2; ++e) {
    const QString end = QString::number(e + 1);
    table.push_back({.section = Q("Ogni"), .key = QStringLiteral("Kurs%1Bok").arg(end), .kind = SettingKind::Long,
                     .target = zv::Into(edge[e]), .apply = [&edgeRead, e] { edgeRead[e] = true; },
                     .otherwise = [&oldMethod] { oldMethod = true; }});
    // profileDefault 0 turns the absent Kurs1OS into a present 0, while the condition on
    // edgeRead[1] skips Kurs2OS despite the 4000 in the file.
    table.push_back({.section = Q("Ogni"), .key = QStringLiteral("Kurs%1OS").arg(end), .kind = SettingKind::Long,
                     .profileDefault = 0, .when = [&edgeRead, e] { return edgeRead[e]; },
                     .target = zv::Into(centre[e])});
  }
  // Read only because an earlier otherwise set oldMethod. The key is missing, so it keeps preset 1
  // and notes "stage".
  table.push_back({.section = Q("Ogni"), .key = Q("DefaultOgni"), .kind = SettingKind::Integer,
                   .when = [&oldMethod] { return oldMethod; }, .target = zv::Into(stage).Preset(1),
                   .missing = zv::WithNotice(Q("stage"))});
  // A Step has no key. Its function runs at its place in the table, and its response is handled
  // like any entry's.
  table.push_back(zv::Step([&order] {
    order << Q("step");
    return zv::WithNotice(Q("step notice"));
  }));
  // The second function is the Step's condition; it returns false, so the first function never
  // runs.
  table.push_back(zv::Step([&order] { order << Q("never"); }, [] { return false; }));
  // This apply takes the read value and answers with a notice, and the reading goes on after it.
  table.push_back({.section = Q("Port"), .key = Q("Number"), .kind = SettingKind::Long,
                   .apply = [&order](const SettingValue& v) {
                     order << Q("COM") + v.text;
                     return zv::WithNotice(Q("Невозможно открыть порт COM") + v.text);
                   }});
  const char* names[] = {"A", "B", "C", "R0"};
  // A, C and R0 are missing and all keep their preset 0. Only A's otherwise gives a notice,
  // because it sets faulty; key is captured by value for the notice text.
  for (int k = 0; k < 4; ++k) {
    const QString key = Q(names[k]);
    table.push_back({.section = Q("Pochva_2"), .key = key, .kind = SettingKind::Number,
                     .target = zv::Into(coef[k]).Preset(0), .otherwise = [&faulty, key]() -> zv::SettingResponse {
                       // An empty response adds no notice, and the reading goes on.
                       if (faulty) return {};
                       faulty = true;
                       return zv::WithNotice(Q("Не найден параметр ") + key);
                     }});
  }
  // Ends the reading after its notice, so the next Step never adds to order.
  table.push_back(zv::Step([] { return zv::EndAfter(Q("end")); }));
  table.push_back(zv::Step([&order] { order << Q("after the end"); }));

  Shown shown;
  EXPECT_EQ(zv::ReadSettings(Ini(ini), table, shown.Sink(), QStringLiteral("Velk2_T.ini")), SettingsEnd::EndProgram);
  EXPECT_EQ(edge[0], 10000.0F);
  EXPECT_EQ(centre[0], 0.0F);   // read with the default 0
  EXPECT_EQ(edge[1], 0.0F);
  EXPECT_EQ(centre[1], -1.0F);  // not read without its edge light
  EXPECT_TRUE(oldMethod);
  EXPECT_EQ(stage, 1);
  // Only the first Step and the port apply ran; the conditional Step and the Step after the end
  // did not.
  EXPECT_EQ(order, (QStringList{Q("step"), Q("COM7")}));
  EXPECT_EQ(coef[0], 0.0F);
  EXPECT_EQ(coef[1], 1.5F);
  EXPECT_EQ(coef[2], 0.0F);
  EXPECT_EQ(coef[3], 0.0F);
  // Notices come in table order.
  EXPECT_EQ(shown.notices, (QStringList{Q("stage"), Q("step notice"), Q("Невозможно открыть порт COM7"),
                                        Q("Не найден параметр A"), Q("end")}));
}

// A preset is put in place only when the entry is reached and its condition holds.
TEST(SettingsReader, PresetOnlyWhenTheEntryIsReached) {
  int16_t stage = 0;
  bool ask = false;
  const std::vector<SettingEntry> table = {
      {.section = Q("S"), .key = Q("DefaultOgni"), .kind = SettingKind::Integer, .when = [&ask] { return ask; },
       .target = zv::Into(stage).Preset(1)},
  };
  // With ask false the entry is skipped entirely, so its preset 1 is not written.
  EXPECT_EQ(zv::ReadSettings(Ini("[S]\n"), table, {}, {}), SettingsEnd::Completed);
  EXPECT_EQ(stage, 0);
  ask = true;
  // Now the entry is reached and the key is missing, so the preset is written.
  EXPECT_EQ(zv::ReadSettings(Ini("[S]\n"), table, {}, {}), SettingsEnd::Completed);
  EXPECT_EQ(stage, 1);
  // Lower-case section and key still match, so the read 3 replaces the preset.
  EXPECT_EQ(zv::ReadSettings(Ini("[s]\ndefaultogni=3\n"), table, {}, {}), SettingsEnd::Completed);
  EXPECT_EQ(stage, 3);
}

}  // namespace
