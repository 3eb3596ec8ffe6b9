#pragma once
// What the telegrams keep while the workstation runs: the templates of the
// telegram template file (Vekl_Tel.ini), the sequence counters of their
// headers, the communications-station transmitter with the telegrams that
// wait for it, and the exchange folder with its queue. Start-up presets it;
// the send buttons, the transmitter runs of the main cycle and the folder
// watch change it (station/app/report_runs.h). Nothing of it is stored.
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace ostrel {

// ---- Templates ----

// The report templates of Vekl_Tel.ini, in the order of the file (each the
// key Shablon of its section).
enum TelegramTemplate : int {
  kMetarM = 0,     // Metar_M: routine METAR, term at minute 00
  kMetarD = 1,     // Metar_D: routine METAR, term at minute 30
  kSpeci = 2,      // Speci
  kMetarMCor = 3,  // Metar_M_COR
  kMetarDCor = 4,  // Metar_D_COR
  kMetarMOpoz = 5, // Metar_M_OPOZ: late METAR, term at minute 00
  kMetarDOpoz = 6, // Metar_D_OPOZ
  kSpeciCor = 7,   // Speci_COR
};
inline constexpr int kTelegramTemplateCount = 8;

// The replies of the communications station in dispatch mode 4 (sections
// Pelvik_Otvet_Metar and Pelvik_Otvet_Speci, keys OK and Error).
enum ModeFourReply : int { kMetarOk = 0, kMetarError = 1, kSpeciOk = 2, kSpeciError = 3 };

// One kind of other telegram (section Telegrams_dop): its name and template.
struct ExtraTelegram {
  QString Name;
  QString Template;
  bool operator==(const ExtraTelegram&) const = default;
};

struct TelegramTemplateSet {
  std::array<QString, kTelegramTemplateCount> TelegramTemplates;
  std::array<QString, 4> ModeFourReplies;  // read in dispatch mode 4 only
  std::vector<ExtraTelegram> ExtraTelegramNames;  // in the order of the tel keys
  bool operator==(const TelegramTemplateSet&) const = default;
};

// TelegramCounters: the cp1251 codes of the sequence letters of the
// headers, "А" (192) to "Ы" (219): 0 for "{ЦЦЦ}", 1 for "{ЦЦЦ}" in telegrams
// that hold "ЖОРН10", 2 for "{РРР}". They start at 0; the main cycle keeps
// them (KeepTelegramCounters, station/reports/telegrams.h).
inline constexpr int kTelegramCounterCount = 3;
using TelegramCounterArray = std::array<int32_t, kTelegramCounterCount>;
inline constexpr int32_t kTelegramCounterFirst = 192;  // "А"
inline constexpr int32_t kTelegramCounterEnd = 220;    // past "Ы": back to "А"

// ---- The transmitter ----

// A telegram for the communications station, with the text of the box it was
// built from (the journal line of the exchange folders names it).
struct ArmedTelegram {
  QString Text;         // in the order of the characters sent
  QString JournalText;  // the box or editor text the sender handed over
  bool operator==(const ArmedTelegram&) const = default;
};

struct TransmitterState {
  QString TelegramToSend;
  QString TelegramJournalText;  // of TelegramToSend
  bool TelegramPending = false;
  QString TelegramReceipt;      // what the last run took from the line as receipt
  int16_t TelegramRetries = 0;  // runs without a receipt since it was armed
  // Telegrams armed while one was pending, oldest first: each is armed in
  // turn when the one before has ended, with its own three transmissions.
  std::deque<ArmedTelegram> WaitingTelegrams;
  bool operator==(const TransmitterState&) const = default;
};

// ---- The exchange folder ----

// A telegram for the exchange folder: its name in the messages, its text and
// the journal text of its hand-over.
struct FolderTelegram {
  QString Name;
  QString Text;
  QString JournalText;
  bool operator==(const FolderTelegram&) const = default;
};

struct ExchangeFolderState {
  bool FolderBusy = false;      // "svodka.DAT" is in the outgoing folder and watched
  QString FolderTelegramName;   // the name of that telegram
  int16_t FolderSeconds = 0;    // watch ticks since it was written
  int16_t FolderGoneSeconds = 0;  // watch ticks it has been in neither folder
  // Telegrams waiting for the folder, oldest first; the first is the next
  // to be written (and, while FolderWriteFailing, the one that could not be).
  std::deque<FolderTelegram> FolderQueue;
  bool FolderWriteFailing = false;  // the first of the queue could not be written; told once
  bool operator==(const ExchangeFolderState&) const = default;
};

// Everything above, as the station keeps it.
struct TelegramState {
  TelegramTemplateSet Templates;
  TransmitterState Transmitter;
  ExchangeFolderState Folder;
  // The SYNOP to send: the SYNOP box's text, without leading and trailing
  // blanks, as the observer left the box after editing it (a composition
  // does not change it).
  QString SynopTelegramText;
};

}  // namespace ostrel
