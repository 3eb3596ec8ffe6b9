#pragma once
// The one place where the system's port names ("COM5", "\\.\COM5") become
// serial lines (platform/serial_line.h).
//
// "COMn" is the tty /dev/ttyS(n-1) unless an override names another device (a
// USB adapter, a pseudo-terminal of the simulator); the overrides come from
// the settings section [Ports], lines like COM3=/dev/ttyUSB0, handed over one
// key/value pair at a time. A test, the simulator or an in-process demo day
// can instead attach an in-memory line (platform/memory_line.h) to a name;
// the exchange engine and the serial-line layer then open that line's port
// end by the name, exactly as they would open the tty.
//
// A copy of the map shares its in-memory lines with the map it was copied
// from.
#include <QString>
#include <QStringView>

#include <map>
#include <memory>

#include "platform/serial_line.h"

namespace zv {

class MemoryLine;

class ComPortMap {
 public:
  // The n of "COMn" or "\\.\COMn" (either case, n from 1); 0 for any other name.
  static int ComNumber(QStringView name);

  // The device of a port name: the override, else /dev/ttyS(n-1); for a
  // name with an in-memory line "memory:COMn"; empty when the name is no
  // COM port.
  QString DevicePath(QStringView portName) const;

  // One line of the [Ports] section: key "COMn" (or "\\.\COMn"), value the
  // device path (blanks around it dropped). False, and nothing kept, when the
  // key is no COM port or the value is empty. It replaces an in-memory line
  // of that name.
  bool Take(QStringView key, QStringView value);

  // Serves the port name by an in-memory line (replacing a device named for
  // it). False for a name that is no COM port or no line.
  bool Attach(QStringView portName, std::shared_ptr<MemoryLine> line);
  // The in-memory line of a name, or nothing.
  std::shared_ptr<MemoryLine> MemoryLineOf(QStringView portName) const;

  // A new, unopened line for the name (a tty or the port end of its
  // in-memory line); nothing when the name is no COM port.
  std::unique_ptr<SerialLine> MakeLine(QStringView portName) const;
  // What tells lines apart: names leading to the same line (the same
  // in-memory line, or one device also through symbolic links) give the
  // same key. Empty when the name is no COM port.
  QString LineKey(QStringView portName) const;

 private:
  std::map<int, QString> overrides_;
  std::map<int, std::shared_ptr<MemoryLine>> memory_;
};

}  // namespace zv
