#pragma once
// The answer generators of the simulated instruments, one class per meter
// type. The simulator engine recognises which frame of which command the
// exchange engine sent (from the meter's protocol file) and asks the meter's
// type what to answer; modes, delays, noise and silence are the engine's.
//
// A new meter type is a small class deriving from MeterType plus one line in
// MakeMeterType (meter_type.cpp).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/device_setup.h"

namespace sim {

// One answer: bytes, no answer at all, or line noise instead of an answer.
struct AnswerItem {
  enum Kind { kBytes, kSilent, kGarbage } kind = kBytes;
  QByteArray bytes;
  bool operator==(const AnswerItem&) const = default;
};

// A request the exchange engine sent: the frame it matched and its bytes.
struct FrameRequest {
  int command = 0;
  int frame = 0;
  const zv::KadrSpec* kadr = nullptr;
  QByteArray received;
};

class MeterType {
 public:
  virtual ~MeterType() = default;
  // A scenario key of this type (at start or by the "set" command); false
  // with the reason in `error` for a key it does not know or a bad value.
  virtual bool Configure(const QString& key, const QString& value, QString* error) = 0;
  // What to answer to a request.
  virtual AnswerItem Answer(const FrameRequest& request) = 0;
};

// The meter type of a scenario's "type" key; nullptr for an unknown one.
std::unique_ptr<MeterType> MakeMeterType(const QString& type);
QStringList MeterTypeNames();

// An answer list of the scenario: items separated by commas, each a quoted
// text ("<12>\r", escapes \r \n \t \\ \" \xHH; the text goes out in cp1251),
// hexadecimal bytes (&H02 31 32 03), silent or garbage. Nothing on error.
std::optional<std::vector<AnswerItem>> ParseAnswerItems(const QString& text, QString* error);

// The generic meter: answers given per frame in the scenario,
// "answer.<command>.<frame> = <list>", used in turn and cycling. A frame
// without answers gets none.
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
};

}  // namespace sim
