/*
 * Simulates the ФИ-1 transmissometer. Frame 0 of command 0 starts a measurement: it fixes the
 * frame fault and samples MOR once into morNow_. Frame 1 then reuses both, so the T and B frames
 * of one measurement agree. The base is chosen again for each frame from base_ and morNow_.
 */
#include "sim/meters/fi1_meter.h"

#include <cmath>

#include "sim/meters/answer_fault.h"

namespace sim {

namespace {

constexpr double kLongBase = 200;
constexpr double kShortBase = 40;

}  // namespace

double Fi1Meter::Transmittance(double mor, double base) {
  // A non-positive MOR reads as no transmission at all.
  if (mor <= 0) return 0;
  // Over the long base, a MOR of 200 m gives 0.05 and a MOR of 400 m gives 0.05^0.5, about 0.224.
  return std::pow(0.05, base / mor);
}

bool Fi1Meter::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"mor") return Quantity::ParseInto(value, &mor_, error);
  if (key == u"base") {
    const QString v = value.trimmed().toLower();
    if (v == u"long") {
      base_ = Base::kLong;
    } else if (v == u"short") {
      base_ = Base::kShort;
    } else if (v == u"auto") {
      base_ = Base::kAuto;
    } else {
      if (error) *error = QStringLiteral("base is long, short or auto: %1").arg(value);
      return false;
    }
    return true;
  }
  if (key == u"base.switch") return ParseSimNumber(value, &switchMor_, error);
  if (key == u"signal.scale") return ParseSimNumber(value, &signalScale_, error);
  if (key == u"fault") return faults_.Configure(value, {}, error);
  if (error)
    *error = QStringLiteral("unknown key %1 (the ФИ-1 takes mor, base, base.switch, signal.scale, fault)").arg(key);
  return false;
}

AnswerItem Fi1Meter::Answer(const FrameRequest& request) {
  // Frames of other commands skip faults and always get the fixed reply.
  if (request.command != 0) return {AnswerItem::kBytes, QByteArrayLiteral("*OK*"), {}};
  if (request.frame == 0) {
    faults_.StartMeasurement();
    // MOR is held to at least 1 m, so Transmittance never sees zero or a negative value from here.
    morNow_ = std::max(1.0, mor_.At(request.wallTime.time(), *request.rng));
  }
  // With auto, a MOR of 300 below the default switch of 400 selects the short base, so frame 1
  // sends B5.
  const bool shortBase = base_ == Base::kShort || (base_ == Base::kAuto && morNow_ < switchMor_);
  QByteArray frame;
  if (request.frame == 0) {
    const double tau = Transmittance(morNow_, shortBase ? kShortBase : kLongBase);
    // A transmittance of 0.05 with signal.scale 1 goes out as T0.050000 followed by CR.
    frame = "T" + QByteArray::number(tau * signalScale_, 'f', 6) + "\r";
  } else {
    frame = shortBase ? QByteArrayLiteral("B5\r") : QByteArrayLiteral("B0\r");
  }
  return FaultyAnswer(frame, faults_.Current(), *request.rng);
}

}  // namespace sim
