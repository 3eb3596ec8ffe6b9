#pragma once
// The answer generators of the simulated instruments, one class per meter
// type. The simulator engine recognises which frame of which command the
// exchange engine sent (from the meter's protocol file) and asks the meter's
// type what to answer; modes, delays, noise and silence are the engine's.
//
// A new meter type is a small class deriving from MeterType plus one line in
// MakeMeterType (meter_type.cpp).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>

#include <map>
#include <optional>
#include <random>
#include <memory>
#include <utility>
#include <vector>

#include "platform/device_setup.h"

namespace sim {

// A setting refused: the reason into `error` (when asked for), false.
inline bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// A piece of a template answer: bytes as written, or a placeholder filled
// when the answer goes out.
struct TemplatePiece {
  enum Kind {
    kText,   // the bytes as written
    kCount,  // {n}: the meter's request count, this request included
    kValue,  // {value}: the meter's value, set in the scenario or by "set"
    kSum8,   // {sum8}: the bytes before it added up modulo 256, two hex digits
  } kind = kText;
  QByteArray bytes;
  bool operator==(const TemplatePiece&) const = default;
};

// One answer: bytes, a template filled at each request, no answer at all, or
// line noise instead of an answer.
struct AnswerItem {
  enum Kind { kBytes, kSilent, kGarbage, kTemplate } kind = kBytes;
  QByteArray bytes;
  std::vector<TemplatePiece> pieces;  // of a template
  bool operator==(const AnswerItem&) const = default;
};

// A request the exchange engine sent: the frame it matched and its bytes.
struct FrameRequest {
  int command = 0;
  int frame = 0;
  const zv::KadrSpec* kadr = nullptr;
  QByteArray received;
  int64_t count = 0;  // requests of this meter recognised so far, this one included
  QDateTime wallTime;          // the simulator's wall-clock time of the request
  std::mt19937* rng = nullptr;  // the meter's own seeded generator
};

class MeterType {
 public:
  virtual ~MeterType() = default;
  // A scenario key of this type (at start or by the "set" command); false
  // with the reason in `error` for a key it does not know or a bad value.
  virtual bool Configure(const QString& key, const QString& value, QString* error) = 0;
  // What to answer to a request.
  virtual AnswerItem Answer(const FrameRequest& request) = 0;

  // The file the scenario's "protocol" key names is by default a protocol
  // file of commands, which the simulator reads with the workstation's
  // loader. A type whose meter has no commands (the ПЕЛЕНГ: its description
  // file names port and channel) reads the file itself: the n of the port
  // "COMn" it names, or 0 with the reason in `error`.
  virtual bool HasProtocolFile() const { return true; }
  virtual int ReadDescriptionFile(const QString& path, QString* error) {
    if (error) *error = QStringLiteral("the type reads no description file: %1").arg(path);
    return 0;
  }

  // A meter that sends messages on its own, unasked: the time from one
  // message to the next (read again after every message, so a "set" can
  // change it); nothing for a meter that only answers.
  virtual std::optional<std::chrono::milliseconds> SendPeriod() const { return std::nullopt; }
  // Its message now due: `request` has command and frame -1, no bytes
  // received, `count` the messages so far (this one included), the wall
  // time of the moment the message is due and the meter's generator.
  virtual AnswerItem Unasked(const FrameRequest& request) { return {AnswerItem::kSilent, {}, {}}; }
};

// The meter type of a scenario's "type" key; nullptr for an unknown one.
std::unique_ptr<MeterType> MakeMeterType(const QString& type);
QStringList MeterTypeNames();

// An answer list of the scenario: items separated by commas, each a quoted
// text ("<12>\r", escapes \r \n \t \\ \" \xHH; the text goes out in cp1251),
// a template (template "<{value}>{sum8}\r": a quoted text with placeholders
// {n}, {value}, {sum8}), hexadecimal bytes (&H02 31 32 03), silent or
// garbage. Nothing on error.
std::optional<std::vector<AnswerItem>> ParseAnswerItems(const QString& text, QString* error);

// The bytes of a template answer for the meter's request count and value.
QByteArray FillTemplate(const std::vector<TemplatePiece>& pieces, int64_t count, const QByteArray& value);

// The generic meter: answers given per frame in the scenario,
// "answer.<command>.<frame> = <list>", used in turn and cycling, and the
// value its templates show, "value = <text>" (default 0). A frame without
// answers gets none.
class GenericMeter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

 private:
  struct List {
    std::vector<AnswerItem> items;
    size_t next = 0;
  };
  std::map<std::pair<int, int>, List> answers_;
  QByteArray value_ = "0";
};

}  // namespace sim
