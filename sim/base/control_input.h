#pragma once
// The control lines of the simulator programs (zorvek-sim, zorvek-line) on
// their standard input: read when poll() says the input is readable, given
// out line by line. The input may end (the programs then run on until told
// to end otherwise).
#include <QString>

#include <optional>
#include <string>

namespace sim {

class ControlInput {
 public:
  // The descriptor to poll (POLLIN) while the input is open, else -1.
  int PollFd() const;
  // Reads what the input holds now; after its end the input is closed.
  void Read();
  // The next whole line that is not blank, trimmed; nothing when none waits.
  std::optional<QString> Next();

 private:
  bool open_ = true;
  std::string pending_;
};

}  // namespace sim
