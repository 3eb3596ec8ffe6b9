// Fuzz target: what the controller's display may receive on the observer's
// line. The first two bytes choose the magnetic deviation and the side of the
// screen; the rest arrives in pieces whose lengths the bytes themselves
// choose (a byte below 0x10 ends a piece) and goes through the receive
// buffer into the frame decoder. Checked: the buffer never holds more than
// its limit, every frame handed on is "{<" .. ">}" with its checksum, and a
// decoded frame leaves every wind direction caption empty, "VRB", "000°"
// (calm) or three figures and "°" from 010 to 360.
#include <QByteArray>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"
#include "common/link/receive_buffer.h"
#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/work_settings.h"
#include "platform/clock.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool DirectionCaption(const QString& text) {
  if (text.isEmpty() || text == QStringLiteral("VRB")) return true;
  if (text.size() != 4 || text[3] != QChar(0xB0)) return false;
  bool ok = false;
  const int value = text.first(3).toInt(&ok);
  if (!ok) return false;
  // "000°" is calm; a direction rounds to 010 .. 360.
  return value == 0 || (value >= 10 && value <= 360 && value % 10 == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  zv::ManualClock clock(zv::WallTime(2026, 12, 10, 12, 0, 0));
  kestan::ControllerDisplay display(clock, zv::FoldersIn(QDir::tempPath()));
  display.Settings.M_Deviac = static_cast<int8_t>(data[0]);
  display.Settings.PositionFlag = data[1] & 1;
  display.Settings.MinuteFramesOnly = (data[1] & 2) ? 1 : 0;
  display.Settings.Kurs1 = 125;
  kestan::LayOutForPosition(display);
  display.TickTime = clock.Now();

  const QByteArray input(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
  qsizetype from = 0;
  while (from < input.size()) {
    qsizetype end = from;
    while (end < input.size() && static_cast<uint8_t>(input[end]) >= 0x10) ++end;
    const QByteArrayView piece = QByteArrayView(input).sliced(from, std::min(end + 1, input.size()) - from);
    from += piece.size();
    for (const zv::ReceivedMessage& message : display.ReceiveBuffer.Receive(piece)) {
      Check(display.ReceiveBuffer.Bytes().size() <= display.ReceiveBuffer.Limit());
      if (!message.Trusted()) continue;
      const QByteArray* frame = &message.Bytes;
      Check(frame->startsWith("{<") && frame->endsWith(">}") && zv::CheckFrameChecksum(*frame));
      Check(zv::ObserverDataBodyFault(frame->sliced(2, frame->size() - 5)).isEmpty());
      const kestan::FrameEffects effects = kestan::OnReceive(display, *frame);
      Check(display.Link.LastReceiveTime.isValid());
      if (!effects.Decoded) continue;
      for (const int caption : {4, 13, 1, 2, 10, 11}) {
        Check(DirectionCaption(display.Screen.Lisva(caption).Text));
      }
      Check(display.Archive.ArchiveSlot >= 0 && display.Archive.ArchiveSlot <= 240);
    }
  }
  return 0;
}
