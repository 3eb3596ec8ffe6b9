/*
 * Resolves port names to serial lines. ComNumber parses the number; DevicePath and MakeLine then
 * pick, in order, an attached in-memory line, a [Ports] override or the default tty. LineKey
 * yields a key that is equal for names reaching the same line. Take and Attach each erase the
 * other map's entry for the number, so a number is served by at most one of them.
 */
#include "platform/com_port_map.h"

#include <QFileInfo>

#include "platform/memory_line.h"
#include "platform/tty.h"

namespace zv {

int ComPortMap::ComNumber(QStringView name) {
  if (name.startsWith(u"\\\\.\\")) name = name.mid(4);
  // At least one character must follow "COM", so a bare "COM" gives 0.
  if (name.size() < 4 || name.left(3).compare(u"COM", Qt::CaseInsensitive) != 0) return 0;
  const QStringView digits = name.mid(3);
  int n = 0;
  for (QChar c : digits) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + (c.unicode() - u'0');
    // Capping the value keeps a long digit string from overflowing int; "COM100000" gives 0.
    if (n > 99999) return 0;
  }
  return n;
}

QString ComPortMap::DevicePath(QStringView portName) const {
  const int n = ComNumber(portName);
  if (n <= 0) return {};
  if (memory_.count(n)) return QStringLiteral("memory:COM%1").arg(n);
  const auto it = overrides_.find(n);
  if (it != overrides_.end()) return it->second;
  // Numbering shifts by one: COM1 is /dev/ttyS0 and COM5 is /dev/ttyS4.
  return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

bool ComPortMap::Take(QStringView key, QStringView value) {
  const int n = ComNumber(key.trimmed());
  const QString device = value.trimmed().toString();
  if (n <= 0 || device.isEmpty()) return false;
  overrides_[n] = device;
  memory_.erase(n);
  return true;
}

bool ComPortMap::Attach(QStringView portName, std::shared_ptr<MemoryLine> line) {
  const int n = ComNumber(portName.trimmed());
  if (n <= 0 || !line) return false;
  memory_[n] = std::move(line);
  overrides_.erase(n);
  return true;
}

std::shared_ptr<MemoryLine> ComPortMap::MemoryLineOf(QStringView portName) const {
  const auto it = memory_.find(ComNumber(portName));
  return it == memory_.end() ? nullptr : it->second;
}

std::unique_ptr<SerialLine> ComPortMap::MakeLine(QStringView portName) const {
  if (auto memory = MemoryLineOf(portName)) return memory->PortEnd();
  const QString device = DevicePath(portName);
  if (device.isEmpty()) return nullptr;
  return std::make_unique<TtyLine>(device);
}

QString ComPortMap::LineKey(QStringView portName) const {
  if (auto memory = MemoryLineOf(portName))
    return QStringLiteral("memory:%1").arg(reinterpret_cast<quintptr>(memory.get()), 0, 16);
  const QString device = DevicePath(portName);
  if (device.isEmpty()) return {};
  const QString canonical = QFileInfo(device).canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist, and then the raw device path is the
  // key.
  return canonical.isEmpty() ? device : canonical;
}

}  // namespace zv
