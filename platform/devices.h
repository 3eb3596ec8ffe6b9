#pragma once
// The instrument exchange engine: request/answer exchanges with instruments on
// serial ports, run on its own behind request/result calls.
//
// A complex is one port with the numbered commands of one instrument (built
// by the set-up calls of ExchangeSetup, platform/device_setup.h). Callers queue
// requests (command number and parameter) and later ask for the state of the
// oldest one, read its answer frames and dismiss it, so that the next can run.
// The calls here only take a short lock and never wait for an instrument.
//
// The line work of a port is a state machine (fed with the bytes that arrive
// and the time, it writes bytes and names the moment it must look again),
// driven in one of two ways:
//   - threads (the program): a worker thread per port sleeps in poll() until
//     its line, a call or that moment wakes it; an idle port costs nothing;
//   - pump (tests, headless simulated days): no threads; the owner calls
//     Pump(), which does all the line work due at the clock's time.
// Ports are serial lines behind the line seam (platform/serial_line.h): a
// tty, or an in-memory line attached to the port map. Timing comes from a
// steady clock (platform/steady_clock.h): the real one in the program,
// whatever program clock runs (instruments answer in real time), or a
// manual one moved by a test.
// docs/devices.md tells what the pauses, END, GOTO, DEL, resources and flags
// do, and how a late answer is kept from a later frame.
#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/com_port_map.h"
#include "platform/device_setup.h"
#include "platform/line_pump.h"
#include "platform/steady_clock.h"

namespace zv {

class Devices : public ExchangeSetup, public Pumped {
 public:
  // States of the oldest request, as _dvGetPerformedCommand gives them.
  enum : int32_t {
    kNothing = 0,         // no request queued
    kUnderWay = 1,        // queued or on the line
    kFinished = 2,        // done; its answer frames can be read
    kNoAnswer = 3,        // a frame's answer did not come in its time
    kBadAnswer = 4,       // an answer ran past the longest answer taken
    kPortFailed = 5,      // the port could not be opened, hung up or failed
    kUnknownCommand = 6,  // the complex has no command of that number
  };
  // Requests a complex may have waiting; further ones are refused.
  static constexpr int kMaxQueue = 64;

  // How the line work is driven (see above).
  enum class Drive { kThreads, kPump };

  // The program's engine: worker threads, real time.
  explicit Devices(ComPortMap ports);
  // `clock` must outlive the engine.
  Devices(ComPortMap ports, const SteadyClock& clock, Drive drive);
  ~Devices() override;
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;

  // Set-up. _dvCreateComplex opens the port (0 when it cannot be opened or the
  // settings are unusable); complexes naming the same device share its port
  // and its worker, one command on the line at a time.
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
  PortFault LastPortFault() const override;

  // Queues a request; 1, or 0 for an unknown complex or a full queue.
  int32_t _dvAddRequest(int32_t complex, int32_t command, int32_t parameter);
  // The state of the oldest request (see the enum). From kFinished up the
  // outs name its command and parameter; below they are left as they are.
  int32_t _dvGetPerformedCommand(int32_t complex, int32_t& command, int32_t& parameter);
  // Copies the answer of frame `kadr` (from 0) of a finished or failed
  // request into buffer[0 .. size-1], start and end characters included, and
  // sets `length` to the bytes copied; the rest of the buffer is left as it
  // is. A frame that did not run or did not answer gives length 0. 1 when
  // the frame exists, else 0.
  int32_t _dvGetResultKadr(int32_t complex, int32_t kadr, char* buffer, int32_t size, int32_t& length);
  // Dismisses the oldest request: a finished or failed one is forgotten, one
  // on the line is abandoned at once, one still waiting is dropped. 1 when
  // there was one. Returns at once; the line of an abandoned frame stays
  // that frame's until its answer has come or its time is over, and then is
  // guarded like the line of a failed frame (docs/devices.md), so that no
  // other frame takes its late answer.
  int32_t _dvKillCurrentKadr(int32_t complex);
  // Closes the complex's port (for every complex on it) as soon as no command
  // is on the line; the next command opens it again.
  int32_t _dvClosePortSimple(int32_t complex) override;

  // Pump drive: does the line work due at the clock's time; true when it
  // did any. Does nothing with worker threads.
  bool Pump() override;
  // Pump drive: the earliest moment line work falls due by itself.
  SteadyTime NextDue() const override;

  // After a port fails it is opened again no sooner than this (default 1 s);
  // commands meanwhile fail at once with kPortFailed.
  void SetReopenInterval(std::chrono::milliseconds interval);
  // Times a worker thread woke up (test hook: an idle or hung-up port must
  // not spin).
  uint64_t WorkerWakeups() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace zv
