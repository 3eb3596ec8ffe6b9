#pragma once
// What a computation has to tell the observer, as data: journal lines,
// status lines, notices and sounds in the order it says them. The reports'
// plain functions return it with their results; SayToOperator passes it to
// the station's journal and services in that order.
#include <QString>

#include <vector>

namespace ostrel {

class Station;

struct OperatorMessage {
  enum class Kind {
    Journal,     // WriteJournal(Text)
    StatusLine,  // SetStatusLine(Colour, Beep, Text)
    Notice,      // ShowMessage(Text)
    MessageBox,  // the plain message box (a fault that ends the program)
    Sound,       // PlaySound(Text), a file of "Wav\"
  };
  Kind What = Kind::Journal;
  QString Text;
  int Colour = 0;  // status line: entry of the basic 16-colour palette
  bool Beep = false;
  bool operator==(const OperatorMessage&) const = default;
};

struct OperatorMessages {
  std::vector<OperatorMessage> Items;

  void Journal(const QString& text) { Items.push_back({OperatorMessage::Kind::Journal, text}); }
  void StatusLine(int colour, bool beep, const QString& text) {
    Items.push_back({OperatorMessage::Kind::StatusLine, text, colour, beep});
  }
  void Notice(const QString& text) { Items.push_back({OperatorMessage::Kind::Notice, text}); }
  void MessageBox(const QString& text) { Items.push_back({OperatorMessage::Kind::MessageBox, text}); }
  void Sound(const QString& file) { Items.push_back({OperatorMessage::Kind::Sound, file}); }
  bool operator==(const OperatorMessages&) const = default;
};

// Says `messages` to the observer through the station, in their order.
void SayToOperator(Station& station, const OperatorMessages& messages);

}  // namespace ostrel
