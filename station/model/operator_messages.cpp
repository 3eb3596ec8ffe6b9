/*
 * Replays a list of operator messages through the station in list order: each item goes, by its
 * kind, to the journal, the status line, the notice box, the plain message box or the sound
 * player.
 */
#include "station/model/operator_messages.h"

#include "station/model/operator_dialogs.h"
#include "station/model/station.h"

namespace ostrel {

void SayToOperator(Station& station, const OperatorMessages& messages) {
  for (const OperatorMessage& m : messages.Items) {
    switch (m.What) {
      case OperatorMessage::Kind::Journal: station.Journal.WriteJournal(m.Text); break;
      case OperatorMessage::Kind::StatusLine: station.Services.SetStatusLine(m.Colour, m.Beep, m.Text); break;
      case OperatorMessage::Kind::Notice: station.Dialogs.ShowMessage(m.Text); break;
      case OperatorMessage::Kind::MessageBox: station.Dialogs.ShowMessageBox(m.Text); break;
      case OperatorMessage::Kind::Sound: station.Services.PlaySound(m.Text); break;
    }
  }
}

}  // namespace ostrel
