#pragma once
// What the data line may bring, as tables every receiver of the line is
// tried with: the common receiver (tests/common/link), Kestan and Prenta
// (frames), Ostrel's exchange (replies). Each row is the bytes as they
// arrive and what every receiver must do with them: the whole messages it
// takes (each taken one decoded, shown and, by Prenta, answered), and how
// many it refuses (nothing of them shown, stored, answered or taken, the
// first of a burst noted).
#include <QByteArray>
#include <QString>

#include <vector>

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "tests/support/link_bodies.h"

namespace testing_support {

// The frame's bytes from "{<" through ">}" with the checksum made for them.
inline QByteArray ClosedFrame(const QByteArray& body) {
  return QByteArray("{<") + body + zv::FrameChecksum(body) + QByteArray(">}");
}
// A reply "[" inner "]" and its checksum byte.
inline QByteArray ClosedReply(const QByteArray& inner) {
  const QByteArray text = "[" + inner + "]";
  return text + zv::ReplyChecksum(text);
}

struct LinkCase {
  const char* what;
  QByteArray line;                // the bytes, as they arrive (in one piece)
  std::vector<QByteArray> taken;  // the whole messages taken, in order
  int refused = 0;                // messages refused by the trust check
};

// Two frames 15 s apart, as the demo's observer writes them.
inline zv::ObserverDataBody CaseBodyA() { return DemoStationBody(QStringLiteral("10.12.2026 12:00:00")); }
inline zv::ObserverDataBody CaseBodyB() {
  return OtherValuesBody(DemoStationBody(QStringLiteral("10.12.2026 12:00:15")));
}

// `body` with an additional information long enough that the frame, fill
// bytes included, has `lineBytes` bytes on the line.
inline zv::ObserverDataBody BodyOfLineBytes(zv::ObserverDataBody body, qsizetype lineBytes) {
  body.AdditionalInfoBlock.clear();
  const qsizetype shortest = zv::FrameLineBytes(zv::WriteObserverDataBody(body).size());
  body.AdditionalInfoBlock = QString(lineBytes - shortest, QLatin1Char('x'));
  return body;
}

inline std::vector<LinkCase> FrameCases() {
  using F = zv::ObserverDataField;
  const QByteArray a = zv::WriteObserverDataBody(CaseBodyA());
  const QByteArray b = zv::WriteObserverDataBody(CaseBodyB());
  const QByteArray frameA = ClosedFrame(a);
  const QByteArray frameB = ClosedFrame(b);
  const QByteArray lineA = FillBytes(5) + frameA + FillBytes(2);
  const QByteArray lineB = FillBytes(5) + frameB + FillBytes(2);
  // The position just behind the n-th ";" of a body.
  const auto behind = [](const QByteArray& body, int n) {
    qsizetype at = -1;
    for (int i = 0; i < n; ++i) at = body.indexOf(';', at + 1);
    return at + 1;
  };
  // Field 8 of A cut inside its caption ("3.0 м/c Спр", 11 bytes) and B
  // from a byte later in its field 8 on ("ва;" and the rest of B).
  const qsizetype crossA = behind(a, 7) + 11;
  const qsizetype crossB = behind(b, 7) + 12;
  zv::ObserverDataBody letters = CaseBodyA();
  letters.Field(F::AirTemp) = QStringLiteral("-2.4O");
  zv::ObserverDataBody shifted = CaseBodyA();
  // A wind group moved by one field: the mean speed where the direction goes.
  shifted.Field(F::WindDir1) = shifted.Field(F::WindMean1);
  // Directions the observer never writes, their checksum good.
  zv::ObserverDataBody wind = CaseBodyA();
  wind.Field(F::WindDir1) = QString::fromUtf8("9999°");
  zv::ObserverDataBody sector = CaseBodyA();
  sector.Field(F::SectorTo2) = QString::fromUtf8("2429°");
  zv::ObserverDataBody qnh = CaseBodyA();
  qnh.Field(F::QnhHpa) = QStringLiteral("101.2");  // a figure lost: the mm Hg do not agree
  const QByteArray foreign = a + "XX:a later version's block;";
  // As long as the 15-s slot (1800 bytes with the fill), a byte longer, and
  // a long additional information of 3001 bytes on the line.
  const QByteArray slotLong = zv::WriteObserverDataBody(BodyOfLineBytes(CaseBodyA(), zv::kFrameSlotBytes));
  const QByteArray overSlot = zv::WriteObserverDataBody(BodyOfLineBytes(CaseBodyA(), zv::kFrameSlotBytes + 1));
  const QByteArray longLine = zv::WriteObserverDataFrame(BodyOfLineBytes(CaseBodyA(), 3001));
  return {
      {"a whole frame among fill bytes", lineA, {frameA}, 0},
      {"two whole frames in one piece", lineA + lineB, {frameA, frameB}, 0},
      {"noise before and between", "noise>}{<x" + lineA + "\r\n;:{ }]" + lineB, {frameA, frameB}, 0},
      {"a frame cut short, then the next whole one", FillBytes(5) + "{<" + a.left(120) + lineB, {frameB}, 0},
      {"cut behind field 20, checksum made for the piece", ClosedFrame(a.left(behind(a, 20))), {}, 1},
      {"cut behind the MP block, checksum made for the piece", ClosedFrame(a.left(a.indexOf("MPR:"))), {}, 1},
      {"fields 5 to 7 lost, checksum made again", ClosedFrame(a.left(behind(a, 4)) + a.mid(behind(a, 7))), {}, 1},
      {"spliced inside a caption, checksum made again", ClosedFrame(a.left(crossA) + b.mid(crossB)), {}, 1},
      {"a field with letters", ClosedFrame(zv::WriteObserverDataBody(letters)), {}, 1},
      {"a wind group shifted by one field", ClosedFrame(zv::WriteObserverDataBody(shifted)), {}, 1},
      {"QNH and its mm Hg disagree", ClosedFrame(zv::WriteObserverDataBody(qnh)), {}, 1},
      {"a wind direction past 360 degrees", ClosedFrame(zv::WriteObserverDataBody(wind)), {}, 1},
      {"a sector edge past 360 degrees", ClosedFrame(zv::WriteObserverDataBody(sector)), {}, 1},
      {"a block of a foreign tag behind the four", FillBytes(5) + ClosedFrame(foreign), {ClosedFrame(foreign)}, 0},
      {"a bad checksum: dropped without a trace", FillBytes(5) + frameA.left(frameA.size() - 3) + "\x01>}", {}, 0},
      {"as long as the line's slot", FillBytes(5) + ClosedFrame(slotLong) + FillBytes(2), {ClosedFrame(slotLong)}, 0},
      {"a byte longer than the line's slot", FillBytes(5) + ClosedFrame(overSlot) + FillBytes(2), {}, 1},
      {"a frame of 3001 bytes, then the next whole one", longLine + lineB, {frameB}, 1},
      {"a frame start with more than the buffer holds behind it", FillBytes(5) + "{<" + a + QByteArray(3000, 'x'), {}, 1},
      {"two refused in a row, then a whole one",
       ClosedFrame(a.left(behind(a, 20))) + ClosedFrame(zv::WriteObserverDataBody(letters)) + lineB,
       {frameB},
       2},
  };
}

// The TREND pair of the replies.
inline QByteArray CaseTrendItems() { return "TM:TEMPO 0900 BR;TMR:TREND TEMPO VIS 900M BR;"; }

inline std::vector<LinkCase> ReplyCases() {
  const QByteArray whole = ClosedReply("OK;RF;" + CaseTrendItems());
  const QByteArray ack = ClosedReply("OK;");
  const QByteArray later = ClosedReply("OK;TM:NOSIG;TMR:TREND NOSIG;");
  const QByteArray foreign = ClosedReply("OK;" + CaseTrendItems() + "XX:1;");
  const int limit = static_cast<int>(zv::kTrendTextLimit);
  const auto pair = [](int metar, int metReport) {
    return ClosedReply("OK;TM:" + QByteArray(metar, 'A') + ";TMR:" + QByteArray(metReport, 'B') + ";");
  };
  const QByteArray atLimit = pair(limit, limit);
  const QByteArray overMetar = pair(limit + 1, 10);
  const QByteArray overMetReport = pair(10, limit + 1);
  return {
      {"a whole reply among fill bytes", FillBytes(5) + whole + FillBytes(3), {whole}, 0},
      {"noise before and between", "x]y" + whole + "\xFF;:]" + FillBytes(5) + later, {whole, later}, 0},
      {"a reply cut short, then the next whole one",
       FillBytes(5) + "[OK;RF;TM:TEMPO 0900 BR;TMR:TREND " + FillBytes(5) + ack + FillBytes(3),
       {ack},
       0},
      {"cut behind the TM block, checksum made for the piece", ClosedReply("OK;RF;TM:TEMPO 0900 BR;"), {}, 1},
      {"cut inside a TREND text, checksum made for the piece", ClosedReply("OK;RF;TM:TEMPO 0900 BR;TMR:TREND TE"), {}, 1},
      // The TM text of one reply runs into the TMR text of the next.
      {"spliced inside a TREND text, checksum made again", ClosedReply("OK;RF;TM:TEMPO 09VIS 900M BR;"), {}, 1},
      {"a control character in a TREND text", ClosedReply("OK;TM:TEMPO\x01;TMR:;"), {}, 1},
      {"letters where the mark goes", ClosedReply("O K;TM:NOSIG;TMR:;"), {}, 1},
      {"longer than the line's slot", ClosedReply("OK;TM:" + QByteArray(1790, 'A') + ";TMR:;"), {}, 1},
      {"a TREND pair at the TREND limit", FillBytes(5) + atLimit, {atLimit}, 0},
      {"a TREND for METAR past the TREND limit", overMetar, {}, 1},
      {"a TREND for MET REPORT past the TREND limit", overMetReport, {}, 1},
      {"a reply start with more than the buffer holds behind it", FillBytes(5) + "[OK;TM:" + QByteArray(3000, 'A'), {}, 1},
      {"a foreign tag behind the TREND", foreign, {foreign}, 0},
      {"a bad checksum: dropped without a trace", whole.chopped(1) + "\x01", {}, 0},
  };
}

}  // namespace testing_support
