/*
 * Turns the exchange-folder settings and each second's look at the folders into steps that the
 * orchestration applies. ReadExchangeFolders reads the three folders and the wait once.
 * QueueFolderTelegram appends telegrams, and TakeFolderWrite makes the first one busy once it is
 * written. WatchExchangeFolder then counts ticks until the telegram is judged sent or not sent,
 * and Done frees the folder. Each step works on a copy of the state and returns it with its
 * messages and file actions.
 */
#include "station/reports/exchange_folders.h"

#include "common/notice_text.h"
#include "common/settings_notice.h"
#include "platform/profile.h"
#include "platform/settings_reader.h"
#include "station/model/file_health.h"

namespace ostrel {

namespace {

QString Quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// The folder value of a key ending with "\"; nothing when missing or empty.
std::optional<QString> FolderValue(const zv::Profile& file, const QString& key) {
  QString value = file.GetString(u"VEKL_Svyaz", key);
  if (value.isEmpty()) return std::nullopt;
  if (!value.endsWith(QLatin1Char('\\'))) value += QLatin1Char('\\');
  return value;
}

QString MissingFolderText(const QString& key) {
  return zv::SettingsNotice(
      QStringLiteral("                                       Не определен  каталог связи"),
      QStringLiteral("Укажите параметр ") + key + QStringLiteral("=путь в секции Vekl_Svyaz в файле velk2_n.ini"),
      QStringLiteral("                    Дальнейшие выполнение программы невозможно!!!"));
}

void Sent(FolderStep& step) {
  const QString text =
      QStringLiteral("Телеграмма ") + Quoted(step.State.FolderTelegramName) + QStringLiteral(" была отправлена. Квитанция получена.");
  step.Messages.StatusLine(10, false, text);
  step.Messages.Journal(text);
}

void NotSent(FolderStep& step) {
  const QString text =
      QStringLiteral("Ошибка связи!!! Телеграмма ") + Quoted(step.State.FolderTelegramName) + QStringLiteral(" не отправлена.");
  step.Messages.StatusLine(12, false, text);
  step.Messages.Journal(text);
}

// The watch of a telegram is over: the folder is free for the next.
void Done(FolderStep& step) {
  step.EnableSendSvodka = true;
  step.State.FolderBusy = false;
  step.State.FolderSeconds = 0;
  step.State.FolderGoneSeconds = 0;
}

}  // namespace

ExchangeFoldersRead ReadExchangeFolders(const ReportFileInputs& files) {
  ExchangeFoldersRead read;
  const zv::Profile file = zv::Profile::Load(files.MainIniPath);
  const struct {
    const char* key;       // the settings key
    const char* named;     // as the instruction names it
    std::optional<QString>* into;
  } folders[] = {{"Outbox", "OutBox", &read.OutBoxFolder},
                 {"SendErrorBox", "SendErrorBox", &read.SendErrorBoxFolder},
                 {"InBox", "InBox", &read.InBoxFolder}};
  // The loop stops at the first missing folder with Ok false, leaving the later folders and the
  // wait unread. The notice uses the instruction's spelling.
  for (const auto& f : folders) {
    *f.into = FolderValue(file, QLatin1String(f.key));
    if (!*f.into) {
      read.Messages.MessageBox(MissingFolderText(QLatin1String(f.named)));
      read.Ok = false;
      return read;
    }
  }
  // The wait, 3 s when not given; a value that is no whole number is told
  // and the program does not go on with it.
  const zv::SettingEntry wait{.section = QStringLiteral("VEKL_Svyaz"), .key = QStringLiteral("Zadergka"),
                              .kind = zv::SettingKind::Integer, .profileDefault = 3};
  const zv::SettingRead waitRead = zv::ReadSettingKey(file, wait);
  if (const QString notice = zv::SettingFormNotice(wait, waitRead, QStringLiteral("velk2_n.INI"));
      !notice.isEmpty()) {
    read.Messages.MessageBox(notice);
    read.Ok = false;
    return read;
  }
  read.FolderWait = static_cast<int16_t>(waitRead.value.integer);
  return read;
}

QString TelegramNameOf(const QString& text) {
  QString name = QStringLiteral("без названия");
  // The last match wins: "METAR COR ..." ends as "METAR COR", and text holding both "METAR" and
  // "SPECI" ends as "SPECI".
  for (const char* word : {"METAR", "SPECI", "METAR COR", "SPECI COR"}) {
    if (text.contains(QLatin1String(word))) name = QLatin1String(word);
  }
  return name;
}

FolderStep QueueFolderTelegram(const ExchangeFolderState& state, FolderTelegram telegram) {
  FolderStep step;
  step.State = state;
  if (telegram.Name.isEmpty()) telegram.Name = TelegramNameOf(telegram.Text);
  step.State.FolderQueue.push_back(std::move(telegram));
  return step;
}

FolderStep TakeFolderWrite(const ExchangeFolderState& state, int osError) {
  FolderStep step;
  step.State = state;
  ExchangeFolderState& s = step.State;
  if (s.FolderQueue.empty()) return step;
  const FolderTelegram& first = s.FolderQueue.front();
  // The hand-over line is journaled only on the first try, so a telegram retried each second
  // journals it once.
  if (!s.FolderWriteFailing) {
    step.Messages.Journal(QStringLiteral("Отправляется телеграмма ") + Quoted(first.Name) + QStringLiteral(": ") +
                          first.JournalText);
  }
  if (osError != 0) {
    // Only the first failure is told; later failures return silently, with the telegram still
    // first in the queue.
    if (!s.FolderWriteFailing) {
      const QString reason = WriteFailureReason(osError);
      const QString fault = QStringLiteral("Телеграмма ") + Quoted(first.Name) +
                            QStringLiteral(" не записана в каталог связи") +
                            (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
      const QString plan = QStringLiteral("Запись повторяется каждую секунду; телеграмма будет отправлена, как только она удастся");
      step.Messages.Journal(fault + QLatin1Char(' ') + plan);
      step.Messages.Notice(fault + zv::LineBreak + plan);
      s.FolderWriteFailing = true;
    }
    return step;
  }
  // A success after failures is told, so the operator sees that the failing has ended.
  if (s.FolderWriteFailing) {
    const QString text = QStringLiteral("Телеграмма ") + Quoted(first.Name) + QStringLiteral(" записана в каталог связи");
    step.Messages.StatusLine(10, false, text);
    step.Messages.Journal(text);
  }
  // The folder becomes busy with fresh counters for the watch, and the telegram leaves the queue.
  s.FolderWriteFailing = false;
  s.FolderTelegramName = first.Name;
  s.FolderBusy = true;
  s.FolderSeconds = 0;
  s.FolderGoneSeconds = 0;
  s.FolderQueue.pop_front();
  return step;
}

FolderStep WatchExchangeFolder(const ExchangeFolderState& state, int wait, FolderLook look) {
  FolderStep step;
  step.State = state;
  ExchangeFolderState& s = step.State;
  if (!s.FolderBusy) return step;
  if (s.FolderSeconds < INT16_MAX) ++s.FolderSeconds;
  // The outgoing folder is tested first, so a file seen in both folders counts as still outgoing.
  // With wait 3, ticks 1 and 2 return, and tick 3 counts the telegram as not sent.
  if (look.InOutBox) {
    s.FolderGoneSeconds = 0;
    if (wait > s.FolderSeconds) return step;
    NotSent(step);
    step.DeleteFromOutBox = true;
  } else if (look.InErrorBox) {
    NotSent(step);
    step.DeleteFromErrorBox = true;
  } else {
    // Taken away: sent, unless the exchange system puts it into the error
    // folder within the wait.
    if (s.FolderGoneSeconds < INT16_MAX) ++s.FolderGoneSeconds;
    // With wait 3, the telegram counts as sent on its third tick out of both folders. A wait of 1
    // or less sends it on the first such tick.
    if (s.FolderGoneSeconds < wait) return step;
    Sent(step);
  }
  Done(step);
  return step;
}

}  // namespace ostrel
