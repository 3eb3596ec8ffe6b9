// Fuzz target: what the forecaster's workstation may receive on the
// observer's line. The first byte chooses the magnetic deviation, the second
// the runway course; the rest arrives in pieces whose lengths the bytes
// themselves choose (a byte below 0x10 ends a piece) and goes through the
// receive buffer into the frame decoder, which answers on an in-memory line.
// Checked: the buffer never holds more than its limit, every frame handed on
// is "{<" .. ">}" with its checksum, a decoded frame is answered with a
// reply the observer's reader takes ("OK", its checksum), an abandoned frame
// with nothing, and the TREND button never arms a text the reply cannot
// carry or the observer's trust check would refuse.
#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/link/forecaster_reply.h"
#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/frame_decoder.h"
#include "forecaster/model/trend_reply.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/memory_line.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The day files go to a folder of the run's own.
const QTemporaryDir& Folder() {
  static const QTemporaryDir dir;
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  zv::ManualClock clock(zv::WallTime(2026, 12, 10, 12, 0, 0));
  prenta::ForecasterWorkstation workstation(clock, zv::FoldersIn(Folder().path()));
  const auto line = zv::MemoryLine::Create();
  workstation.Ports.Attach(u"COM2", line);
  Check(workstation.Commer.Open(QStringLiteral("COM2"), zv::TtySettings{}));
  workstation.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
  workstation.Settings.MagneticDeclination = static_cast<int8_t>(data[0]);
  workstation.Settings.PrimaryCourse = static_cast<int16_t>(data[1] * 2);
  workstation.Link.ShownCourseInUse = workstation.Settings.PrimaryCourse;
  workstation.Files.TelegramJournalPath = QStringLiteral(".\\BASE\\GUR.GUR");
  workstation.Files.LinkJournalPath = QStringLiteral(".\\BASE\\NET.NET");

  const QByteArray input(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
  qsizetype from = 0;
  while (from < input.size()) {
    qsizetype end = from;
    while (end < input.size() && static_cast<uint8_t>(input[end]) >= 0x10) ++end;
    const QByteArrayView piece = QByteArrayView(input).sliced(from, std::min(end + 1, input.size()) - from);
    from += piece.size();
    for (const zv::ReceivedMessage& message : workstation.ReceiveBuffer.Receive(piece)) {
      Check(workstation.ReceiveBuffer.Bytes().size() <= workstation.ReceiveBuffer.Limit());
      if (!message.Trusted()) continue;
      const QByteArray* frame = &message.Bytes;
      Check(frame->startsWith("{<") && frame->endsWith(">}") && zv::CheckFrameChecksum(*frame));
      Check(zv::ObserverDataBodyFault(frame->sliced(2, frame->size() - 5)).isEmpty());
      const prenta::FrameEffects effects = prenta::OnReceive(workstation, *frame);
      Check(workstation.Link.ObserverLinkUp);
      const QByteArray sent = line->FarRead();
      Check(sent == effects.Reply);
      if (!effects.Decoded) {
        Check(sent.isEmpty());
        continue;
      }
      const auto reply = zv::ReadForecasterReply(sent);
      Check(reply && reply->Ok && reply->Complete);

      // The forecaster confirms what the frame brought as his TREND: armed
      // only when the reply carries it whole.
      workstation.Display.Trend.TextTrend = workstation.Display.Mentar;
      workstation.Display.Trend.TextTrendMetrep = workstation.Display.Metrep;
      const prenta::TrendPress press = prenta::PressTrendButton(workstation);
      if (!press.Armed) continue;
      const QByteArray armed = zv::WriteForecasterReply(workstation.Trend.Reply, true);
      const auto read = zv::ReadForecasterReply(armed);
      Check(read && read->Refresh && read->Complete);
      // The observer's trust check takes every reply Prenta writes that keeps within the line's slot.
      if (armed.size() <= zv::kFrameSlotBytes) {
        Check(zv::ForecasterReplyFault(armed.mid(zv::kReplyFillBefore, armed.size() - zv::kReplyFillBefore - zv::kReplyFillAfter)).isEmpty());
      }
      const bool metar = !workstation.Trend.Reply.ConfirmedMetarTrend.isEmpty();
      const bool metReport = !workstation.Trend.Reply.ConfirmedMetReportTrend.isEmpty();
      if (metar || metReport) {
        Check(read->Items.size() == 2);
        Check(read->Items[0].Value == workstation.Trend.Reply.ConfirmedMetarTrend);
        Check(read->Items[1].Value == workstation.Trend.Reply.ConfirmedMetReportTrend);
      }
    }
  }
  return 0;
}
