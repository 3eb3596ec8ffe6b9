#pragma once
// What the observer's workstation keeps for the data link to the controller's
// display and the forecaster's workstation: the texts the next data frame
// carries. (The TREND the forecaster's reply brings goes into the report
// area's TREND boxes, Station::ReportArea.)
#include <QByteArray>
#include <QString>

#include "common/link/receive_buffer.h"

namespace ostrel {

// The texts of the frame's blocks; empty at start, each kept until its
// writer replaces it, so every frame repeats the last ones.
struct LinkTexts {
  QString LinkMetarText;       // the last METAR or SPECI handed to the link (the send buttons)
  QString LinkMetReportText;   // the last MET REPORT or SPECIAL handed to the link
  QString LinkSpecialReason;   // the reason phrases of the last SPECIAL
  QString LinkAdditionalInfo;  // the observer's additional information; empty: withdrawn
  bool operator==(const LinkTexts&) const = default;
};

struct WorkstationLinkState {
  LinkTexts Texts;
  // A MET REPORT or SPECIAL was handed to the link since the last frame (set
  // by its send button; the exchange reports it on the status line).
  bool MetReportSentFlag = false;
  // The texts the last frames had to shorten to keep within their 15-s slot:
  // a text is noted in the journal once when it is first cut.
  QString CutMetReportText;
  QString CutAdditionalInfo;
  QString CutSpecialReason;
  // A METAR (never cut) with which the frame overran its slot, noted once.
  QString OverlongMetarText;
  // The receiver of the forecaster's replies: what the link line brought of
  // a reply still coming (a long TREND arrives over several reads), the
  // refusals of its trust check counted.
  zv::LinkReceiver ReplyReceiver{zv::LinkMessageKind::kReply, zv::kReplyBufferLimit};
};

}  // namespace ostrel
