#include "station/reports/telegrams.h"

#include <QStringView>

#include <array>

#include "common/notice_text.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/profile.h"

namespace ostrel {

namespace {

// ---- The template file ----

struct TemplateKey {
  const char16_t* Section;
  TelegramTemplate Slot;
};
constexpr std::array<TemplateKey, kTelegramTemplateCount> kTemplateKeys = {{
    {u"Metar_M", kMetarM},
    {u"Metar_D", kMetarD},
    {u"Speci", kSpeci},
    {u"Metar_M_COR", kMetarMCor},
    {u"Metar_D_COR", kMetarDCor},
    {u"Metar_M_OPOZ", kMetarMOpoz},
    {u"Metar_D_OPOZ", kMetarDOpoz},
    {u"Speci_COR", kSpeciCor},
}};

struct ReplyKey {
  const char16_t* Section;
  const char16_t* Key;
  ModeFourReply Slot;
};
constexpr std::array<ReplyKey, 4> kReplyKeys = {{
    {u"Pelvik_Otvet_Metar", u"OK", kMetarOk},
    {u"Pelvik_Otvet_Metar", u"Error", kMetarError},
    {u"Pelvik_Otvet_Speci", u"OK", kSpeciOk},
    {u"Pelvik_Otvet_Speci", u"Error", kSpeciError},
}};

constexpr int kMostExtraTelegrams = 100;

// One value of the template file, its character codes replaced; false, with
// the message box said, when it is missing or empty.
bool ReadTemplateKey(const zv::Profile& file, const QString& section, const QString& key, QString& into,
                     TelegramTemplatesRead& read) {
  const QString value = file.GetString(section, key);
  if (value.isEmpty()) {
    read.Messages.MessageBox(QStringLiteral("Не определен параметр ") + key + QStringLiteral(" в секции ") + section);
    read.Ok = false;
    return false;
  }
  into = DecodeTemplateCodes(value);
  return true;
}

QChar Cp1251Char(int code) { return zv::FromCp1251(QByteArray(1, static_cast<char>(code))).at(0); }

// ---- Filling ----

// Upper case character by character: the same length as `text`, so a place
// found in it is the place in `text`.
QString UpperChars(const QString& text) {
  QString upper = text;
  for (QChar& c : upper) c = c.toUpper();
  return upper;
}

// The letter of a counter, and the counter moved on: after "Ы" comes "А". A
// counter not yet kept by the main cycle (0) starts at "А".
QChar TakeLetter(int32_t& counter) {
  if (counter < kTelegramCounterFirst || counter >= kTelegramCounterEnd) counter = kTelegramCounterFirst;
  const QChar letter = Cp1251Char(counter);
  ++counter;
  if (counter >= kTelegramCounterEnd) counter = kTelegramCounterFirst;
  return letter;
}

// ---- Line layout ----

constexpr std::array<QStringView, 30> kWeatherCodes = {
    u"BC", u"BL", u"BR", u"DR", u"DS", u"DU", u"DZ", u"FC", u"FG", u"FU", u"FZ", u"GR", u"GS", u"HZ", u"IC",
    u"MI", u"PL", u"PO", u"PR", u"RA", u"RE", u"SA", u"SG", u"SH", u"SN", u"SQ", u"SS", u"TS", u"VA", u"VC"};

// Whether the blank at index `i` starts a weather group: the next character
// is "-" or "+", or the next two are a weather code (exact case).
bool StartsWeatherGroup(const QString& text, qsizetype i) {
  if (i + 1 >= text.size()) return false;
  const QChar next = text[i + 1];
  if (next == u'-' || next == u'+') return true;
  if (i + 2 >= text.size()) return false;
  const QStringView two = QStringView(text).mid(i + 1, 2);
  for (const QStringView code : kWeatherCodes) {
    if (two == code) return true;
  }
  return false;
}

// The layout as the station has always done it, position by position: p the
// position examined, c the column counter, b the last break candidate (all
// counted from 1); the last character is never examined.
QString Wrap(QString text, const QString& name, qsizetype columns, qsizetype groupLimit, bool weatherRuns,
             OperatorMessages& messages) {
  qsizetype p = 1;
  qsizetype c = 1;
  qsizetype b = 1;
  bool inWeatherRun = false;
  const auto breakAtB = [&] {
    text = WithoutOuterBlanks(QStringView(text).left(b)) + QString::fromUtf16(kTelegramLineEnd) + QStringView(text).mid(b).toString();
    c = p - b;
    p += 3;
    b = p;
  };
  while (p < text.size()) {
    const QChar ch = text[p - 1];
    if (ch == u' ') {
      if (weatherRuns) {
        if (StartsWeatherGroup(text, p - 1)) {
          if (inWeatherRun) {
            // A further group of the weather run: no break before it.
            ++c;
            ++p;
            continue;
          }
          inWeatherRun = true;
        } else {
          inWeatherRun = false;
        }
      }
      if (c < columns) {
        b = p;
        ++c;
        ++p;
      } else {
        breakAtB();
      }
    } else if (ch == u'\r' && QStringView(text).mid(p - 1, 3) == QStringView(kTelegramLineEnd)) {
      p += 2;
      b = p;
      c = 1;
    } else {
      ++c;
      ++p;
      if (ch != u'\r' && p - b > groupLimit) {
        messages.Notice(QStringLiteral("Очень длинная группа <") + text.mid(b - 1, p - b) +
                        QStringLiteral("> в телеграмме ") + name + zv::LineBreak +
                        QStringLiteral("Телеграмма не отправлена"));
        return {};
      }
    }
  }
  if (c >= columns) breakAtB();
  return text;
}

}  // namespace

// ---- The template file ----

TelegramTemplatesRead ReadTelegramTemplates(const ReportFileInputs& files) {
  TelegramTemplatesRead read;
  const zv::Profile file =
      zv::Profile::Load(files.Folders.FsPath(files.ProgramFolder + QStringLiteral("Vekl_Tel.ini")));
  TelegramTemplateSet& set = read.Templates;
  for (const TemplateKey& k : kTemplateKeys) {
    if (!ReadTemplateKey(file, QString::fromUtf16(k.Section), QStringLiteral("Shablon"), set.TelegramTemplates[k.Slot],
                         read)) {
      return read;
    }
  }
  if (files.DispatchMode == 4) {
    for (const ReplyKey& k : kReplyKeys) {
      if (!ReadTemplateKey(file, QString::fromUtf16(k.Section), QString::fromUtf16(k.Key),
                           set.ModeFourReplies[k.Slot], read)) {
        return read;
      }
    }
  }
  for (int n = 1; n <= kMostExtraTelegrams; ++n) {
    const QString name = file.GetString(u"Telegrams_dop", QStringLiteral("tel%1").arg(n));
    if (name.isEmpty()) break;
    ExtraTelegram kind{name, {}};
    if (!ReadTemplateKey(file, name, QStringLiteral("Shablon"), kind.Template, read)) return read;
    set.ExtraTelegramNames.push_back(std::move(kind));
  }
  return read;
}

QString DecodeTemplateCodes(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size();) {
    if (value[i] == u'<') {
      int code = 0;
      qsizetype j = i + 1;
      while (j < value.size() && value[j] >= u'0' && value[j] <= u'9' && code <= 255) {
        code = code * 10 + (value[j].unicode() - u'0');
        ++j;
      }
      if (j > i + 1 && code <= 255 && j < value.size() && value[j] == u'>') {
        out += Cp1251Char(code);
        i = j + 1;
        continue;
      }
    }
    out += value[i];
    ++i;
  }
  return out;
}

// ---- Filling ----

void KeepTelegramCounters(TelegramCounterArray& counters, int minute) {
  if (minute == 0 || minute == 30) counters.fill(kTelegramCounterFirst);
  for (int32_t& c : counters) {
    if (c == 0 || c == kTelegramCounterEnd) c = kTelegramCounterFirst;
  }
}

QString FillTelegramTemplate(const QString& text, const QString& tmpl, const QString& date,
                             TelegramCounterArray& counters) {
  static const QString kText = QStringLiteral("{TEXT}");
  static const QString kDate = QStringLiteral("{DATE}");
  static const QString kSequenceR = QStringLiteral("{РРР}");
  static const QString kSequenceC = QStringLiteral("{ЦЦЦ}");
  static const QString kKeyword = QStringLiteral("ЖОРН10");
  const qsizetype at = UpperChars(tmpl).indexOf(kText);
  if (at < 0) return {};
  QString result = tmpl.left(at) + text + tmpl.mid(at + kText.size());
  // Each occurrence in turn, the first first; the search goes on behind
  // what was put in (which holds no placeholder).
  const auto replaceEach = [&result](const QString& placeholder, const auto& replacement) {
    for (qsizetype pos = 0; (pos = UpperChars(result).indexOf(placeholder, pos)) >= 0;) {
      const QString with = replacement();
      result.replace(pos, placeholder.size(), with);
      pos += with.size();
    }
  };
  replaceEach(kDate, [&date] { return date; });
  replaceEach(kSequenceR, [&counters] { return QStringLiteral("РР") + TakeLetter(counters[2]); });
  replaceEach(kSequenceC, [&counters, &result] {
    const size_t counter = UpperChars(result).contains(kKeyword) ? 1 : 0;
    return QStringLiteral("ЦЦ") + TakeLetter(counters[counter]);
  });
  return result;
}

QString TelegramDateGroup(const QDateTime& time) { return zv::FormatTime(time, u"ddhhnn"); }

// ---- Line layout ----

QString WrapTelegramLinesWx(const QString& text, const QString& name, OperatorMessages& messages) {
  return Wrap(text, name, 57, 51, true, messages);
}

QString WrapTelegramLines(const QString& text, const QString& name, OperatorMessages& messages) {
  return Wrap(text, name, 70, 41, false, messages);
}

// ---- The exchange file ----

QByteArray ToOemText(const QString& text) {
  QString ansi = text;
  ansi.replace(QChar(0x0406), u'I');  // І: the OEM code page has no such letter
  ansi.replace(QChar(0x0456), u'i');  // і
  // One byte per character, so the blanks are those of the text.
  return zv::ToCp866(WithoutOuterBlanks(ansi));
}

QString WithoutOuterBlanks(QStringView text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return text.mid(from, to - from).toString();
}

}  // namespace ostrel
