// Fuzz target: the protocol-file loader. Any bytes as a protocol file must
// give a handle or 0 with at most one message, never a crash or a hang. The
// complex is built into a recorder (no port is opened) that takes any port
// settings, so the fuzzer reaches the commands and frames.
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/device_setup.h"
#include "station/instruments/kom_file.h"
#include "station/model/operator_dialogs.h"

namespace {

class Dialogs : public ostrel::OperatorDialogs {
 public:
  void ShowMessage(const QString&) override { ++shown; }
  void ShowMessageBox(const QString&) override { ++shown; }
  bool AskYesNo(const QString&) override { return false; }
  int shown = 0;
};

class AnyPort : public zv::ExchangeRecorder {
 public:
  int32_t _dvCreateComplex(const QString& port, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    if (port.size() > 16) std::abort();  // "\\.\COM" and a 16-bit number
    return ExchangeRecorder::_dvCreateComplex(QStringLiteral("COM1"), 9600, 0, 8, 0, 1, 1);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  AnyPort setup;
  Dialogs dialogs;
  ostrel::ComplexTable table;
  const int32_t handle = ostrel::LoadKomFileData(QStringLiteral("IZMERIT\\FUZZ.KOM"), bytes, setup, dialogs, table);
  // A complex comes with no message; 0 with at most one.
  if (handle != 0 && dialogs.shown != 0) std::abort();
  if (dialogs.shown > 1) std::abort();
  if (table.ComplexCount != 1) std::abort();
  ostrel::HexToLong(QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 8))));
  return 0;
}
