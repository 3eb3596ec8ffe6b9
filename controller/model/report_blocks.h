#pragma once
// The report blocks of the tower: the tagged blocks behind the frame's
// positional fields (the METAR "MR", the MET REPORT or SPECIAL "MP", the
// reasons of the SPECIAL "MPR", the observer's additional information "SN")
// go into the report boxes of the screen. A new MET REPORT, SPECIAL or
// additional information is announced by a voice file (one more for each
// reason of a new SPECIAL) and recorded in the day's telegram log. A text
// the observer's frame had to cut ends in the cut mark and is shown as it
// came; the same text cut at another place is no new one and is neither
// announced nor logged again, nor is a MET REPORT or additional information
// cut to the mark alone, nor the whole text coming back after it
// (zv::TakeObserverText, against what the tower knows of the text). The
// handler only changes the screen data and returns the sounds and log lines
// for the program to play and write.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "common/link/link_items.h"

namespace kestan {

struct TowerScreen;

// The reason phrases of a SPECIAL and their voice files, in the order they
// are looked for (and spoken).
struct ReasonPhrase {
  const char16_t* Phrase;
  const char* VoiceFile;
};
extern const std::array<ReasonPhrase, 14> kReasonPhrases;

// The voice files of the report blocks.
inline constexpr char kGetSpecialWav[] = "GetSpecial.wav";
inline constexpr char kGetMetRepWav[] = "GetMetRep.wav";
inline constexpr char kGetDopInfoWav[] = "GetDopInfo.wav";
inline constexpr char kKillDopInfoWav[] = "KillDopInfo.wav";

// Font sizes of the boxes (points) and the lengths above which the smaller
// one is taken.
inline constexpr int kLongMetReport = 620;
inline constexpr int kLongAdditionalInfo = 90;

struct BlockEffects {
  QStringList Sounds;     // voice files to ask for, in this order
  QStringList TeleLines;  // texts for the telegram log "Tele.DAT", in this order
};

// Handles the blocks of one frame, in the order they stand (as the common
// reader gives them: a block behind an unknown tag is already lost there).
BlockEffects HandleReportBlocks(TowerScreen& screen, const std::vector<zv::LinkItem>& blocks);

}  // namespace kestan
