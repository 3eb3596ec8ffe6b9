#pragma once
// The description of instrument exchanges, and the set-up calls that build it.
//
// A complex is one serial port with the numbered commands of one instrument;
// a command is a list of frames; a frame sends bytes and awaits one answer.
// ExchangeSetup is the set-up half of the exchange engine's calls (the
// protocol-file loader makes them); the engine (platform/devices.h) runs what
// they describe, and ExchangeRecorder only keeps the description, for the
// simulator, the fuzz target and tests. Both check every call the same way
// (the Check* functions below), so a description the recorder accepts is one
// the engine accepts. docs/devices.md tells what every value means.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/tty.h"

namespace zv {

struct KadrSpec {
  QByteArray send;             // bytes written to the line
  int32_t startChar = 0;       // the answer's first byte (0..255)
  bool startUsed = true;       // bytes before the start character are skipped
  int32_t endChar = 0;         // the answer's last byte, when endFixed
  bool endFixed = true;        // the answer ends at endChar; else after answerLength bytes
  int32_t answerLength = 0;    // bytes after the start character (end character not counted)
  int32_t answerTimeMs = 0;    // Pause1: time for the whole answer after sending
  int32_t maxAnswer = 120;     // the longest answer taken, start and end characters included
  int32_t pauseBeforeMs = 0;   // Pause2: quiet time on the line before sending
  bool longPause = false;      // the pause may let the command's resource go
  int32_t endValue = 0;        // END: non-zero ends the command after this frame
  int32_t errorKadr = 0;       // GOTO: the frame to go on with when this one fails (0: none)
  int32_t condition = 0;       // DEL: > 0 runs when parameter & DEL != 0, < 0 when parameter & -DEL == 0
};

struct CommandSpec {
  std::vector<KadrSpec> kadrs;
  bool lockResource = false;        // holds the complex's resource while it runs
  bool releaseAtEnd = false;        // lets the resource go when it ends, not when dismissed
  bool priority = false;            // goes ahead of waiting commands without priority
  bool releaseInLongPause = false;  // lets the resource go during long pauses
};

struct ComplexSpec {
  QString portName;  // as given, "\\.\COM5"
  TtySettings settings;
  QString resource;  // shared with other complexes; empty for none
  std::vector<CommandSpec> commands;
};

// Limits of the values the engine takes.
inline constexpr int32_t kMaxPauseMs = 600000;
inline constexpr int32_t kMaxAnswerLimit = 4096;

// The line settings of _dvCreateComplex; false when they cannot be used.
// RTS code: 0 low, 1 raised, 2 RTS/CTS handshake, 3 raised; DTR code: 0 low,
// 1 or 2 raised.
bool MakeTtySettings(int32_t baud, int32_t parity, int32_t bits, int32_t stops, int32_t rts, int32_t dtr,
                     TtySettings* settings);

// The checks and effects of the set-up calls on one complex; false is the
// call's 0 result, and then the complex is left as it was.
bool CheckAddMutex(ComplexSpec& c, const QString& resource);
bool CheckStartNewKadr(ComplexSpec& c, int32_t command, const QByteArray& send, int32_t sendLength,
                       int32_t startChar, int32_t startUsed, int32_t endChar, int32_t endFixed,
                       int32_t answerLength, int32_t pause1, int32_t maxAnswer, int32_t pause2,
                       int32_t longPause, int32_t endValue, int32_t reserved);
bool CheckSetErrorKadr(ComplexSpec& c, int32_t command, int32_t gotoKadr);
bool CheckSetAdvanced(ComplexSpec& c, int32_t command, int32_t condition);
bool CheckSetMutexBehaviour(ComplexSpec& c, int32_t command, int32_t lock, int32_t reserved);
bool CheckSetFlagBehaviour(ComplexSpec& c, int32_t command, int32_t releaseAtEnd, int32_t priority,
                           int32_t releaseInLongPause);

// Whether a frame runs for a request with this parameter (the DEL rule).
bool KadrIncluded(const KadrSpec& kadr, int32_t parameter);

// The set-up calls, in the argument order of the exchange engine's calls
// (docs/devices.md). Handles are positive;
// every call gives 0 on failure.
class ExchangeSetup {
 public:
  virtual ~ExchangeSetup() = default;
  virtual int32_t _dvCreateComplex(const QString& port, int32_t baud, int32_t parity, int32_t bits,
                                   int32_t stops, int32_t rts, int32_t dtr) = 0;
  virtual int32_t _dvAddMutex(int32_t complex, const QString& resource) = 0;
  virtual int32_t _dvStartNewKadr(int32_t complex, int32_t command, const QByteArray& send, int32_t sendLength,
                                  int32_t startChar, int32_t startUsed, int32_t endChar, int32_t endFixed,
                                  int32_t answerLength, int32_t pause1, int32_t maxAnswer, int32_t pause2,
                                  int32_t longPause, int32_t endValue, int32_t reserved) = 0;
  virtual int32_t _dvSetErrorKadr(int32_t complex, int32_t command, int32_t gotoKadr) = 0;
  virtual int32_t _dvSetAdvanced(int32_t complex, int32_t command, int32_t condition) = 0;
  virtual int32_t _dvSetMutexBehaviour(int32_t complex, int32_t command, int32_t lock, int32_t reserved) = 0;
  virtual int32_t _dvSetFlagBehaviour(int32_t complex, int32_t command, int32_t releaseAtEnd, int32_t priority,
                                      int32_t releaseInLongPause) = 0;
  // Why the last _dvCreateComplex that gave 0 could not open its port (the
  // device and the system's reason; the reason alone for unusable settings
  // or a name that is no COM port).
  virtual PortFault LastPortFault() const = 0;
  // Closes the complex's port as soon as no command is on its line. The
  // protocol-file loader calls it for a complex whose set-up failed, so a
  // meter left out holds no line.
  virtual int32_t _dvClosePortSimple(int32_t complex) = 0;
};

// Keeps the description and opens nothing. A port name must be "COMn" or
// "\\.\COMn" and the settings usable, as for the engine.
class ExchangeRecorder : public ExchangeSetup {
 public:
  int32_t _dvCreateComplex(const QString& port, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                           int32_t rts, int32_t dtr) override;
  int32_t _dvAddMutex(int32_t complex, const QString& resource) override;
  int32_t _dvStartNewKadr(int32_t complex, int32_t command, const QByteArray& send, int32_t sendLength,
                          int32_t startChar, int32_t startUsed, int32_t endChar, int32_t endFixed,
                          int32_t answerLength, int32_t pause1, int32_t maxAnswer, int32_t pause2,
                          int32_t longPause, int32_t endValue, int32_t reserved) override;
  int32_t _dvSetErrorKadr(int32_t complex, int32_t command, int32_t gotoKadr) override;
  int32_t _dvSetAdvanced(int32_t complex, int32_t command, int32_t condition) override;
  int32_t _dvSetMutexBehaviour(int32_t complex, int32_t command, int32_t lock, int32_t reserved) override;
  int32_t _dvSetFlagBehaviour(int32_t complex, int32_t command, int32_t releaseAtEnd, int32_t priority,
                              int32_t releaseInLongPause) override;
  // Opens nothing, so closes nothing: 1 for a known complex.
  int32_t _dvClosePortSimple(int32_t complex) override;
  PortFault LastPortFault() const override { return fault_; }

  // The complex of a handle; nullptr for an unknown one.
  const ComplexSpec* Complex(int32_t handle) const;
  const std::vector<ComplexSpec>& Complexes() const { return complexes_; }

 private:
  ComplexSpec* Find(int32_t handle);
  std::vector<ComplexSpec> complexes_;
  PortFault fault_;
};

}  // namespace zv
