#pragma once
// A test tool of the data line, not a part of any program: a relay that
// sits in one direction of the line joiner and cuts messages short, as a
// line that breaks for a moment does, so that the receivers' handling of cut
// messages can be tried live (zorvek-line --cut).
//
// Bytes outside messages (fill bytes, noise) pass at once. A message (a
// frame "{<" .. ">}", or a reply "[" .. "]" and its checksum byte) is held
// until it is whole, then passed whole or, with the share asked, cut: only
// its bytes up to a point inside it go on (at least its start marker and one
// byte, never its end marker), the rest of it is lost, and the next message
// follows as it comes. Of the cut messages the share asked is closed again
// with a checksum made for the piece and the end marker ("{<" piece
// checksum ">}", "[" piece "]" checksum), so that the piece passes every
// checksum test and only the receivers' trust check can tell it from a whole
// message. Never more than MaxInARow messages in a row are cut; the frames'
// and the replies' cutters of one line share that count (ShareRowWith), and
// only a whole reply ends a row, so that the observer meets no more than
// MaxInARow exchanges in a row without a whole answer (a longer silence is
// a lost link, rightly declared). The choices come from a seeded generator,
// so a run can be played again.
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <memory>
#include <random>

#include "common/link/receive_buffer.h"

namespace sim {

class LineCutter {
 public:
  struct Settings {
    double CutShare = 1.0 / 3;     // of the messages, cut
    double CloseShare = 0.5;       // of the cut ones, closed with a good checksum
    int MaxInARow = 2;
    uint32_t Seed = 1;
  };
  // What became of the last message passed.
  enum class Fate { kWhole, kCut, kCutClosed };

  LineCutter(zv::LinkMessageKind kind, Settings settings);
  // Counts the cuts in a row with `other` (whose whole messages end a row;
  // this one's no longer do).
  void ShareRowWith(LineCutter& other);

  // The bytes as the relay passes them on; `fates` gets the fate of every
  // message completed, in order.
  QByteArray Pass(QByteArrayView bytes, std::vector<Fate>* fates = nullptr);

  int Messages() const { return messages_; }
  int Cut() const { return cut_; }
  int CutClosed() const { return cutClosed_; }

 private:
  QByteArray CutShort(QByteArrayView message, bool close);

  zv::LinkMessageKind kind_;
  Settings settings_;
  std::mt19937 random_;
  QByteArray held_;
  std::shared_ptr<int> inARow_ = std::make_shared<int>(0);
  bool endsRow_ = true;
  int messages_ = 0;
  int cut_ = 0;
  int cutClosed_ = 0;
};

}  // namespace sim
