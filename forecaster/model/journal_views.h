#pragma once
// The journal tabs of the forecaster's main window as plain functions.
//
// Tab "Журнал" (TextArx): the telegram journal of a day, each entry on one
// line (the lines of a report joined with blanks, commas read as field ends
// and shown as blanks), with the filter "Принятые телеграммы" (only entries
// holding "SPECI", "METAR" or "MET REPORT" and not "для", whatever the case:
// the forecaster's own TREND entries and anything that is no report are
// hidden) or "Все записи"; the key "7" shows the link journal of the day
// instead. Tab "Доп. инф." (DopInf_Viewer): the observer's additional
// information of a day.
//
// A day without a journal falls back to today's with a notice; a day
// without additional information says so in the viewer.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace prenta {

class ForecasterDialogs;
class ForecasterWorkstation;

inline constexpr char kNoTelegramJournalNotice[] = "Нет журнала работы за указанную дату";
inline constexpr char kFutureDateNotice[] = "Вы хотите вывести данные за срок, который еще не наступил";
QString NoLinkJournalNotice();

// The entries of a telegram journal's text, each up to a field ending in
// "=" (the fields joined with one blank); an entry still open at the end is
// left out. The view and the print read the journal so.
QStringList TelegramJournalEntries(const QString& text);
// The view text of a telegram journal's bytes (cp1251): every complete entry
// (up to a field ending in "=") with CR LF, filtered when `receivedOnly`.
QString TelegramJournalText(QByteArrayView fileBytes, bool receivedOnly);
// The view text of a link journal's bytes (scrambled): the text up to and
// with its last CR, then CR LF; nothing when it holds no CR (the view then
// stays as it was).
std::optional<QString> LinkJournalText(QByteArrayView fileBytes);

// What the tab "Журнал" shows.
struct JournalTab {
  QString LabelArx;   // "Метеосообщения  за DD.MM.YYг"
  QString TextArx;
};

// ShowTelegramJournal: the journal of JournalViewDate (today's after the
// notice when that day has none).
JournalTab ShowTelegramJournal(ForecasterWorkstation& workstation, bool receivedOnly, ForecasterDialogs& dialogs);
// ShowLinkJournal: the link journal of JournalViewDate (today's after the
// notice when that day has none), under the title "Журнал связи с АРМ
// наблюдателя  за DD.MM.YYг" of the day shown; nothing (the tab as it was)
// when the file holds no CR.
std::optional<JournalTab> ShowLinkJournal(ForecasterWorkstation& workstation, ForecasterDialogs& dialogs);
// The titles of the tab "Журнал" for a day: the telegram journal's
// ("Метеосообщения  за DD.MM.YYг", also the printed journal's heading) and
// the link journal's.
QString TelegramJournalTitle(const QDateTime& day);
QString LinkJournalTitle(const QDateTime& day);
// The calendar of the tab "Журнал" chose a day: the journal of that day at
// 12:00.
JournalTab ChooseJournalDay(ForecasterWorkstation& workstation, const QDate& day, bool receivedOnly,
                            ForecasterDialogs& dialogs);

// What the tab "Доп. инф." shows.
struct AdditionalInfoTab {
  QString LabelDopInf;
  QString Text;
};
AdditionalInfoTab ShowAdditionalInfo(const ForecasterWorkstation& workstation, const QDate& day);
// The calendar of the tab "Доп. инф." chose a day: nothing (after the
// notice) for a day after the latest tick's.
std::optional<AdditionalInfoTab> ChooseAdditionalInfoDay(const ForecasterWorkstation& workstation,
                                                          const QDate& day, ForecasterDialogs& dialogs);

}  // namespace prenta
