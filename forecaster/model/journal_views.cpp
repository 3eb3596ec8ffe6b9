/*
 * Builds what the journal tabs show from a day's archive files. The telegram journal is decoded
 * from cp1251, split into fields by FieldReader, glued into entries by TelegramJournalEntries and
 * optionally filtered. The link journal is unscrambled and then decoded, while the additional
 * information is decoded as it is. ShowTelegramJournal and ShowLinkJournal store the paths they
 * pick in workstation.Views, and ShowTelegramJournal may move JournalViewDate to the current hour,
 * which a following ShowLinkJournal then uses. ChooseJournalDay and ChooseAdditionalInfoDay set or
 * check the day and then call the matching Show function.
 */
#include "forecaster/model/journal_views.h"

#include <QFile>

#include "common/notice_text.h"
#include "forecaster/model/forecaster_dialogs.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/journals.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/scramble.h"

namespace prenta {

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Reads the fields of a text one by one as the view reads the journal: a
// field ends at a comma or a line end (CR LF, CR or LF), neither part of it;
// blanks around an unquoted field are dropped; a field that begins with a
// double quote runs to the closing quote.
class FieldReader {
 public:
  // The reader holds a reference to the text, not a copy, so the text must outlive it.
  explicit FieldReader(const QString& text) : text_(text) {}
  bool Next(QString& field) {
    const qsizetype n = text_.size();
    // Next returns false only after the whole text is read. One separator at the very end is
    // consumed with its field, so a final CR LF or comma yields no extra empty field.
    if (at_ >= n) return false;
    while (at_ < n && IsBlank(text_[at_])) ++at_;
    field.clear();
    if (at_ < n && text_[at_] == QLatin1Char('"')) {
      // An unclosed quote runs the field to the text's end. Whatever lies between the closing
      // quote and the next comma or line end is skipped, so `"A,B" x,C` gives "A,B" and then "C".
      const qsizetype close = text_.indexOf(QLatin1Char('"'), at_ + 1);
      const qsizetype end = close < 0 ? n : close;
      field = text_.mid(at_ + 1, end - at_ - 1);
      at_ = close < 0 ? n : close + 1;
      while (at_ < n && text_[at_] != QLatin1Char(',') && !IsLineEnd(text_[at_])) ++at_;
    } else {
      const qsizetype from = at_;
      while (at_ < n && text_[at_] != QLatin1Char(',') && !IsLineEnd(text_[at_])) ++at_;
      // Trailing blanks are trimmed here; an empty line gives an empty field.
      field = text_.mid(from, at_ - from);
      while (!field.isEmpty() && IsBlank(field.back())) field.chop(1);
    }
    // The field's end: a comma, or one line end (CR LF as one).
    if (at_ < n && text_[at_] == QLatin1Char(',')) {
      ++at_;
    } else if (at_ < n && text_[at_] == QLatin1Char('\r')) {
      ++at_;
      // The LF after a CR is taken with it, so CR LF ends one field rather than making an empty
      // one.
      if (at_ < n && text_[at_] == QLatin1Char('\n')) ++at_;
    } else if (at_ < n) {
      // Only a lone LF reaches this branch, since both loops stop only at a comma, a line end or
      // the end of the text.
      ++at_;
    }
    return true;
  }

 private:
  const QString& text_;
  qsizetype at_ = 0;
};

bool IsReceivedReport(const QString& entry) {
  const bool report = entry.contains(QLatin1String("SPECI"), Qt::CaseInsensitive) ||
                      entry.contains(QLatin1String("METAR"), Qt::CaseInsensitive) ||
                      entry.contains(QLatin1String("MET REPORT"), Qt::CaseInsensitive);
  // Matching is case-insensitive, unlike IsPrintedReport, so "metar" entries show here but are not
  // printed in received-only mode.
  return report && !entry.contains(QStringLiteral("для"), Qt::CaseInsensitive);
}

std::optional<QByteArray> ReadFile(const QString& fsPath) {
  QFile f(fsPath);
  // Returns nothing when the file cannot be opened; an empty file gives empty bytes.
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

// Drops minutes and seconds: 14:37:05 becomes 14:00:00 of the same date, taken as UTC.
QDateTime AtHour(const QDateTime& t) { return QDateTime(t.date(), QTime(t.time().hour(), 0), Qt::UTC); }

}  // namespace

QString NoLinkJournalNotice() {
  return QStringLiteral("Нет журнала отображения связи за указанную дату") + zv::LineBreak +
         QStringLiteral("Будет выводиться журнал за текущие сутки");
}

QStringList TelegramJournalEntries(const QString& text) {
  FieldReader reader(text);
  QStringList entries;
  QString pending;
  QString field;
  // Fields without "=" collect in pending, each followed by one blank, and the first field ending
  // in "=" closes the entry. For example, "10:00:00 METAR,BKN030=" CR LF becomes "10:00:00 METAR
  // BKN030=". Fields after the last "=" are dropped.
  while (reader.Next(field)) {
    if (!field.endsWith(QLatin1Char('='))) {
      pending += field + QLatin1Char(' ');
      continue;
    }
    entries << pending + field;
    pending.clear();
  }
  return entries;
}

QString TelegramJournalText(QByteArrayView fileBytes, bool receivedOnly) {
  QString view;
  for (const QString& entry : TelegramJournalEntries(zv::FromCp1251(fileBytes))) {
    // Each entry kept gets CR LF, so every entry takes one line of the view.
    if (!receivedOnly || IsReceivedReport(entry)) view += entry + QStringLiteral("\r\n");
  }
  return view;
}

std::optional<QString> LinkJournalText(QByteArrayView fileBytes) {
  // The bytes are unscrambled before decoding because each one was XORed with kJournalXor when
  // written. Everything after the last CR, including an LF that follows it, is dropped and CR LF
  // is added, so a torn last line is not shown. Text without any CR, an empty file included, gives
  // nothing.
  const QString text = zv::FromCp1251(zv::Scrambled(fileBytes.toByteArray(), zv::kJournalXor));
  const qsizetype lastCr = text.lastIndexOf(QLatin1Char('\r'));
  if (lastCr < 0) return std::nullopt;
  return text.left(lastCr + 1) + QStringLiteral("\r\n");
}

JournalTab ShowTelegramJournal(ForecasterWorkstation& workstation, bool receivedOnly, ForecasterDialogs& dialogs) {
  JournalViews& views = workstation.Views;
  views.JournalViewPath = DayFilesFor(workstation.Settings, views.JournalViewDate.date()).TelegramJournalPath;
  // Existence is checked on the Windows path; the read goes through FsPath. On a missing day,
  // JournalViewDate moves to the current hour and both view paths move to today's files.
  if (!workstation.Folders.PathExists(views.JournalViewPath)) {
    dialogs.ShowMessage(QString::fromUtf8(kNoTelegramJournalNotice));
    views.JournalViewDate = AtHour(workstation.Clock.Now());
    views.JournalViewPath = workstation.Files.TelegramJournalPath;
    views.LinkJournalViewPath = workstation.Files.LinkJournalPath;
  }
  JournalTab tab;
  // The title follows JournalViewDate after any fallback. An unreadable file still returns the
  // tab, with TextArx empty.
  tab.LabelArx = TelegramJournalTitle(views.JournalViewDate);
  if (const auto bytes = ReadFile(workstation.Folders.FsPath(views.JournalViewPath))) {
    tab.TextArx = TelegramJournalText(*bytes, receivedOnly);
  }
  return tab;
}

QString TelegramJournalTitle(const QDateTime& day) {
  return QStringLiteral("Метеосообщения  за ") + zv::FormatTime(day, u"DD.MM.YY") + QStringLiteral("г");
}

QString LinkJournalTitle(const QDateTime& day) {
  return QStringLiteral("Журнал связи с АРМ наблюдателя  за ") + zv::FormatTime(day, u"DD.MM.YY") +
         QStringLiteral("г");
}

std::optional<JournalTab> ShowLinkJournal(ForecasterWorkstation& workstation, ForecasterDialogs& dialogs) {
  JournalViews& views = workstation.Views;
  QDateTime shown = views.JournalViewDate;
  views.LinkJournalViewPath = DayFilesFor(workstation.Settings, shown.date()).LinkJournalPath;
  if (!workstation.Folders.PathExists(views.LinkJournalViewPath)) {
    dialogs.ShowMessage(NoLinkJournalNotice());
    views.LinkJournalViewPath = workstation.Files.LinkJournalPath;
    // This fallback changes only the link path and the title's time. JournalViewDate keeps the
    // chosen day.
    shown = workstation.LastTickTime;
  }
  const auto bytes = ReadFile(workstation.Folders.FsPath(views.LinkJournalViewPath));
  // Nothing comes back when the file cannot be read or holds no CR, so the caller keeps the tab as
  // it was.
  if (!bytes) return std::nullopt;
  const auto text = LinkJournalText(*bytes);
  if (!text) return std::nullopt;
  return JournalTab{LinkJournalTitle(shown), *text};
}

JournalTab ChooseJournalDay(ForecasterWorkstation& workstation, const QDate& day, bool receivedOnly,
                            ForecasterDialogs& dialogs) {
  // Noon UTC of the chosen day; ShowTelegramJournal derives the day's files from its date.
  workstation.Views.JournalViewDate = QDateTime(day, QTime(12, 0), Qt::UTC);
  return ShowTelegramJournal(workstation, receivedOnly, dialogs);
}

AdditionalInfoTab ShowAdditionalInfo(const ForecasterWorkstation& workstation, const QDate& day) {
  AdditionalInfoTab tab;
  const QString date = zv::FormatTime(QDateTime(day, QTime(0, 0), Qt::UTC), u"DD.MM.YYYY");
  tab.LabelDopInf = QStringLiteral("Дополнительная информация от наблюдателя за  ") + date;
  const QString path = DayFolder(workstation.Settings, day) + QLatin1String(kAdditionalInfoFileName);
  // There is no existence check: any failure to open shows the label followed by " не поступала".
  if (const auto bytes = ReadFile(workstation.Folders.FsPath(path))) {
    tab.Text = zv::FromCp1251(*bytes);
  } else {
    tab.Text = tab.LabelDopInf + QStringLiteral(" не поступала");
  }
  return tab;
}

std::optional<AdditionalInfoTab> ChooseAdditionalInfoDay(const ForecasterWorkstation& workstation,
                                                          const QDate& day, ForecasterDialogs& dialogs) {
  const QDateTime chosen(day, QTime(0, 0), Qt::UTC);
  // The chosen day counts from its midnight, so the latest time's own day is allowed. Any later
  // day is refused: with the latest time at 23:59, the next day's 00:00 is later.
  const QDateTime latest = workstation.LastTickTime.isValid() ? workstation.LastTickTime : workstation.Clock.Now();
  if (chosen > latest) {
    dialogs.ShowMessage(QString::fromUtf8(kFutureDateNotice));
    return std::nullopt;
  }
  return ShowAdditionalInfo(workstation, day);
}

}  // namespace prenta
