#pragma once
// Complexes of the exchange engine built from frames, for the engine's tests
// on the in-memory line and on pseudo-terminals.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/devices.h"

namespace devices_testing {

// A frame for the tests: Send, an answer from start to end character
// (or by length), and the pauses.
struct Frame {
  QByteArray send;
  char start = '<';
  char end = '>';
  bool endFixed = true;
  int length = 0;
  int pause1 = 1000;
  int pause2 = 0;
  int gotoKadr = 0;
  int endValue = 0;
  int del = 0;
};

// Builds a complex on "\\.\COM<n>" from commands of frames; 0 when any call fails.
inline int32_t AddComplex(zv::Devices& d, int com, const std::vector<std::vector<Frame>>& commands,
                   const QString& resource = {}) {
  const int32_t h = d._dvCreateComplex(QStringLiteral("\\\\.\\COM%1").arg(com), 9600, 0, 8, 0, 1, 1);
  if (h == 0) return 0;
  if (!resource.isEmpty() && d._dvAddMutex(h, resource) == 0) return 0;
  for (size_t c = 0; c < commands.size(); ++c) {
    for (const Frame& f : commands[c]) {
      const int cmd = static_cast<int>(c);
      if (d._dvStartNewKadr(h, cmd, f.send, static_cast<int32_t>(f.send.size()), f.start, 1, f.end, f.endFixed ? 1 : 0,
                            f.length, f.pause1, 120, f.pause2, f.pause2 > 200 ? 1 : 0, f.endValue, 0) == 0)
        return 0;
      if (f.gotoKadr != 0 && d._dvSetErrorKadr(h, cmd, f.gotoKadr) == 0) return 0;
      if (f.del != 0 && d._dvSetAdvanced(h, cmd, f.del) == 0) return 0;
    }
  }
  return h;
}

}  // namespace devices_testing
