/*
 * Validates and applies the set-up calls that describe instrument exchanges. Each Check* function
 * tests one call's arguments against a ComplexSpec and changes it only after every test passes.
 * ExchangeRecorder keeps a vector of complexes, whose handle is the index plus one, and forwards
 * each call to the matching check, turning false into 0. Frame-level calls act on the last frame
 * of a command, so _dvStartNewKadr must come before the calls that refine it.
 */
#include "platform/device_setup.h"

#include <limits>

namespace zv {
namespace {

// Flags take only 0 or 1, so a 2 meant as true is refused rather than read as set.
bool IsFlag(int32_t v) { return v == 0 || v == 1; }
bool IsByte(int32_t v) { return v >= 0 && v <= 255; }

// The command a frame-level call names: it must exist and hold a frame.
CommandSpec* LastKadrCommand(ComplexSpec& c, int32_t command) {
  // Here a command must already exist (0..size-1), unlike CheckStartNewKadr, which also takes size
  // to append one.
  if (command < 0 || command >= static_cast<int32_t>(c.commands.size())) return nullptr;
  CommandSpec& cmd = c.commands[static_cast<size_t>(command)];
  return cmd.kadrs.empty() ? nullptr : &cmd;
}

}  // namespace

bool MakeTtySettings(int32_t baud, int32_t parity, int32_t bits, int32_t stops, int32_t rts, int32_t dtr,
                     TtySettings* settings) {
  // Codes are range-checked before mapping: rts 1 and 3 both just raise the line, and 2 also turns
  // on the RTS/CTS handshake; dtr 1 and 2 both raise DTR.
  if (rts < 0 || rts > 3 || dtr < 0 || dtr > 2) return false;
  TtySettings s;
  s.baud = baud;
  s.parity = parity;
  s.bits = bits;
  s.stops = stops;
  s.rts = rts != 0;
  s.rtsCtsHandshake = rts == 2;
  s.dtr = dtr != 0;
  if (!IsValidTtySettings(s)) return false;
  *settings = s;
  return true;
}

bool CheckAddMutex(ComplexSpec& c, const QString& resource) {
  if (resource.isEmpty()) return false;
  // One resource per complex: naming the same one again succeeds, while a different one fails and
  // keeps the first.
  if (!c.resource.isEmpty() && c.resource != resource) return false;
  c.resource = resource;
  return true;
}

bool CheckStartNewKadr(ComplexSpec& c, int32_t command, const QByteArray& send, int32_t sendLength,
                       int32_t startChar, int32_t startUsed, int32_t endChar, int32_t endFixed,
                       int32_t answerLength, int32_t pause1, int32_t maxAnswer, int32_t pause2,
                       int32_t longPause, int32_t endValue, int32_t /*reserved*/) {
  // Commands are numbered 0, 1, 2 ... in the order they are built.
  if (command < 0 || command > static_cast<int32_t>(c.commands.size())) return false;
  // Only the first sendLength bytes are sent, so send may be longer but never shorter.
  if (sendLength <= 0 || sendLength > send.size()) return false;
  if (!IsByte(startChar) || !IsFlag(startUsed) || !IsByte(endChar) || !IsFlag(endFixed)) return false;
  if (!IsFlag(longPause)) return false;
  if (pause1 <= 0 || pause1 > kMaxPauseMs || pause2 < 0 || pause2 > kMaxPauseMs) return false;
  // maxAnswer also bounds the next check: with 120 and a fixed end, answerLength can be at most
  // 118, one byte going to the start character and one to the end.
  if (maxAnswer <= 0 || maxAnswer > kMaxAnswerLimit) return false;
  // The awaited answer must fit in the longest answer taken.
  if (answerLength < 0 || answerLength > maxAnswer - 1 - (endFixed ? 1 : 0)) return false;
  KadrSpec k;
  k.send = send.left(sendLength);
  k.startChar = startChar;
  k.startUsed = startUsed == 1;
  k.endChar = endChar;
  k.endFixed = endFixed == 1;
  k.answerLength = answerLength;
  k.answerTimeMs = pause1;
  k.maxAnswer = maxAnswer;
  k.pauseBeforeMs = pause2;
  k.longPause = longPause == 1;
  k.endValue = endValue;
  // Only here is a new command made: a frame numbered with the current count opens it, and any
  // lower number adds a frame to an existing command.
  if (command == static_cast<int32_t>(c.commands.size())) c.commands.emplace_back();
  c.commands[static_cast<size_t>(command)].kadrs.push_back(std::move(k));
  return true;
}

bool CheckSetErrorKadr(ComplexSpec& c, int32_t command, int32_t gotoKadr) {
  CommandSpec* cmd = LastKadrCommand(c, command);
  if (!cmd || gotoKadr < 0) return false;
  // Applies to the command's last frame, the one the latest _dvStartNewKadr added.
  cmd->kadrs.back().errorKadr = gotoKadr;
  return true;
}

bool CheckSetAdvanced(ComplexSpec& c, int32_t command, int32_t condition) {
  CommandSpec* cmd = LastKadrCommand(c, command);
  // INT32_MIN is refused because KadrIncluded negates a negative DEL, and its negation would
  // overflow.
  if (!cmd || condition == std::numeric_limits<int32_t>::min()) return false;
  cmd->kadrs.back().condition = condition;
  return true;
}

bool CheckSetMutexBehaviour(ComplexSpec& c, int32_t command, int32_t lock, int32_t /*reserved*/) {
  CommandSpec* cmd = LastKadrCommand(c, command);
  if (!cmd || !IsFlag(lock)) return false;
  // Only a complex that belongs to a resource can lock it.
  if (lock == 1 && c.resource.isEmpty()) return false;
  // Unlike the flag call, this one overwrites, so a later lock 0 clears an earlier lock 1.
  cmd->lockResource = lock == 1;
  return true;
}

bool CheckSetFlagBehaviour(ComplexSpec& c, int32_t command, int32_t releaseAtEnd, int32_t priority,
                           int32_t releaseInLongPause) {
  CommandSpec* cmd = LastKadrCommand(c, command);
  if (!cmd || !IsFlag(releaseAtEnd) || !IsFlag(priority) || !IsFlag(releaseInLongPause)) return false;
  // Flags add up: each call sets the ones it names.
  cmd->releaseAtEnd = cmd->releaseAtEnd || releaseAtEnd == 1;
  cmd->priority = cmd->priority || priority == 1;
  cmd->releaseInLongPause = cmd->releaseInLongPause || releaseInLongPause == 1;
  return true;
}

bool KadrIncluded(const KadrSpec& kadr, int32_t parameter) {
  // For example, DEL 6 runs the frame for parameter 4 (4 & 6 = 4) but not for 1; DEL -6 runs it
  // for 1 and skips it for 4; DEL 0 always runs.
  if (kadr.condition > 0) return (parameter & kadr.condition) != 0;
  if (kadr.condition < 0) return (parameter & -kadr.condition) == 0;
  return true;
}

int32_t ExchangeRecorder::_dvCreateComplex(const QString& port, int32_t baud, int32_t parity, int32_t bits,
                                           int32_t stops, int32_t rts, int32_t dtr) {
  ComplexSpec c;
  // The port name must map to a COM number above zero; the fault then keeps no device, only the
  // reason.
  if (ComPortMap::ComNumber(port) <= 0) {
    fault_ = {QString(), QStringLiteral("no such port")};
    return 0;
  }
  if (!MakeTtySettings(baud, parity, bits, stops, rts, dtr, &c.settings)) {
    fault_ = {QString(), QStringLiteral("invalid line settings")};
    return 0;
  }
  c.portName = port;
  // The complex is stored only after both checks; the returned handle is the new count, so the
  // first complex is 1.
  complexes_.push_back(std::move(c));
  return static_cast<int32_t>(complexes_.size());
}

ComplexSpec* ExchangeRecorder::Find(int32_t handle) {
  // Handle n maps to index n-1; 0, negatives and numbers past the count give nullptr.
  if (handle <= 0 || handle > static_cast<int32_t>(complexes_.size())) return nullptr;
  return &complexes_[static_cast<size_t>(handle - 1)];
}

const ComplexSpec* ExchangeRecorder::Complex(int32_t handle) const {
  return const_cast<ExchangeRecorder*>(this)->Find(handle);
}

int32_t ExchangeRecorder::_dvAddMutex(int32_t complex, const QString& resource) {
  ComplexSpec* c = Find(complex);
  return c && CheckAddMutex(*c, resource) ? 1 : 0;
}

int32_t ExchangeRecorder::_dvStartNewKadr(int32_t complex, int32_t command, const QByteArray& send,
                                          int32_t sendLength, int32_t startChar, int32_t startUsed,
                                          int32_t endChar, int32_t endFixed, int32_t answerLength,
                                          int32_t pause1, int32_t maxAnswer, int32_t pause2, int32_t longPause,
                                          int32_t endValue, int32_t reserved) {
  ComplexSpec* c = Find(complex);
  return c && CheckStartNewKadr(*c, command, send, sendLength, startChar, startUsed, endChar, endFixed,
                                answerLength, pause1, maxAnswer, pause2, longPause, endValue, reserved)
             ? 1
             : 0;
}

int32_t ExchangeRecorder::_dvSetErrorKadr(int32_t complex, int32_t command, int32_t gotoKadr) {
  ComplexSpec* c = Find(complex);
  return c && CheckSetErrorKadr(*c, command, gotoKadr) ? 1 : 0;
}

int32_t ExchangeRecorder::_dvSetAdvanced(int32_t complex, int32_t command, int32_t condition) {
  ComplexSpec* c = Find(complex);
  return c && CheckSetAdvanced(*c, command, condition) ? 1 : 0;
}

int32_t ExchangeRecorder::_dvSetMutexBehaviour(int32_t complex, int32_t command, int32_t lock,
                                               int32_t reserved) {
  ComplexSpec* c = Find(complex);
  return c && CheckSetMutexBehaviour(*c, command, lock, reserved) ? 1 : 0;
}

int32_t ExchangeRecorder::_dvSetFlagBehaviour(int32_t complex, int32_t command, int32_t releaseAtEnd,
                                              int32_t priority, int32_t releaseInLongPause) {
  ComplexSpec* c = Find(complex);
  return c && CheckSetFlagBehaviour(*c, command, releaseAtEnd, priority, releaseInLongPause) ? 1 : 0;
}

// Nothing was opened, so a known handle gives 1 and the complex stays in the list.
int32_t ExchangeRecorder::_dvClosePortSimple(int32_t complex) { return Find(complex) ? 1 : 0; }

}  // namespace zv
