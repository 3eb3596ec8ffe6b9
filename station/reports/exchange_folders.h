#pragma once
// The exchange folders of the outside telegram exchange system (dispatch mode
// 2), as plain decisions: the workstation writes one telegram at a time as
// "svodka.DAT" (cp866, ToOemText) into the outgoing folder and watches it
// every second; when the exchange system has taken it away (and it stays out
// of the error folder for the wait) the telegram counts as sent, when it
// turns up in the error folder or is still in the outgoing folder after the
// wait it counts as not sent and the file is deleted. Telegrams handed over
// meanwhile wait in a queue, each with its own name and journal text, and
// one that cannot be written stays first in the queue and is written again
// each second.
//
// The orchestration looks at the folders, writes and deletes the file
// (through the station's whole-write and file-health services) and applies
// each step (RunDispatchTelegram, RunSvodkaTimerTick of
// station/app/report_runs.h).
#include <QString>

#include <cstdint>
#include <optional>

#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/telegram_state.h"

namespace ostrel {

// The exchange file, found in the folders without regard to case.
inline constexpr char16_t kExchangeFileName[] = u"svodka.DAT";

// What the exchange-folder reader read.
struct ExchangeFoldersRead {
  bool Ok = true;  // false: a folder is missing; the message box is said, the program must end
  std::optional<QString> OutBoxFolder;        // each ending with "\"
  std::optional<QString> SendErrorBoxFolder;
  std::optional<QString> InBoxFolder;
  int16_t FolderWait = 3;  // Zadergka
  OperatorMessages Messages;
};

// Reads Outbox, SendErrorBox, InBox (required) and Zadergka (default 3) of
// section VEKL_Svyaz of the main settings file (dispatch mode 2).
ExchangeFoldersRead ReadExchangeFolders(const ReportFileInputs& files);

// The name of a telegram handed over without one, from its text (exact
// case, the later test winning): "METAR", "SPECI", "METAR COR", "SPECI COR";
// "без названия" when it holds none of them.
QString TelegramNameOf(const QString& text);

// What the watch saw of "svodka.DAT" this second.
struct FolderLook {
  bool InOutBox = false;
  bool InErrorBox = false;
};

// One step of the exchange folder: its new state, what to do with the file,
// and what the observer is told.
struct FolderStep {
  ExchangeFolderState State;
  bool DeleteFromOutBox = false;
  bool DeleteFromErrorBox = false;
  bool EnableSendSvodka = false;  // the summary send button usable again
  OperatorMessages Messages;
};

// A telegram handed over (DispatchTelegram): queued behind those waiting; an
// empty name is taken from the text.
FolderStep QueueFolderTelegram(const ExchangeFolderState& state, FolderTelegram telegram);

// The folder is free and a telegram waits for it: the orchestration writes
// the first of the queue now.
inline bool FolderWritesNext(const ExchangeFolderState& state) {
  return !state.FolderBusy && !state.FolderQueue.empty();
}

// The first of the queue was written (`osError` 0) or not (the system's
// error number). Written: it leaves the queue and is watched. Not written:
// it stays first, to be written again at the next tick; the observer is told
// when the failing begins and when it ends. The hand-over journal line is
// written at its first try.
FolderStep TakeFolderWrite(const ExchangeFolderState& state, int osError);

// One tick of the watch (Svodka_Timer) while the folder is busy, with the
// wait `wait` (Zadergka): sent once the file has been out of both folders
// for `wait` ticks; not sent when it is in the error folder, or still in the
// outgoing folder after `wait` ticks (then the file there is deleted).
FolderStep WatchExchangeFolder(const ExchangeFolderState& state, int wait, FolderLook look);

// The watch runs while a telegram is in the folder or waits to be written.
inline bool FolderWatchRuns(const ExchangeFolderState& state) {
  return state.FolderBusy || !state.FolderQueue.empty();
}

}  // namespace ostrel
