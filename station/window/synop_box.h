#pragma once
// The SYNOP box of the main window (TextSynop): locked (read-only, light
// grey) except while the observer edits it. A double click unlocks it in
// yellow and empties the caption of when the SYNOP was sent (LTimeSYNOP);
// leaving the unlocked box locks it again in light grey and keeps its text,
// without leading and trailing blanks, as the SYNOP to send
// (TelegramState::SynopTelegramText). A composition replaces the box's text
// but neither unlocks it nor changes the SYNOP to send.
//
// Only a move of the focus inside the program counts as leaving: a notice
// box or another program's window coming to the front, or the box's own
// context menu, leave the box unlocked.
namespace ostrel {

class Form1;
class Station;

// Locks the box and answers its double clicks and focus losses from now on.
void ConnectSynopBox(Station& station, Form1& form);

// Form1.TextSynop.DblClick and Form1.TextSynop.LostFocus.
void TextSynopDblClick(Form1& form);
void TextSynopLostFocus(Station& station, Form1& form);

}  // namespace ostrel
