// zorvek-probe: runs one command of a protocol file through the exchange
// engine and prints what came back; for trying instruments and simulators by
// hand.
//
//   zorvek-probe [--ports-file FILE] KOMFILE [COMMAND [PARAMETER]]
//
// FILE holds "COMn=/dev/..." lines (as zorvek-sim writes them, or as the
// settings' [Ports] section). Prints "state N" and one line per answer frame
// ("frame 0: <02>12345<03>", bytes outside printable ASCII in hex). What
// the loader would tell the operator goes to standard error, and a protocol
// file that was not loaded is named there with the reason. Exit
// status 0 when the command finished (state 2), 3 when it failed, 1 when the
// protocol file could not be loaded, 2 on a usage error.
#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/tty.h"
#include "sim/base/tool_main.h"
#include "station/model/operator_dialogs.h"
#include "station/instruments/kom_file.h"

namespace {

// Prints what the workstation would show, on standard error, under a line
// that names the box ("notice:" for the notice box, "message box:" for the
// platform's plain one); the lines of the text are split at its CRs.
class PrintingDialogs : public ostrel::OperatorDialogs {
 public:
  void ShowMessage(const QString& text) override { Print("notice", text); }
  void ShowMessageBox(const QString& text) override { Print("message box", text); }
  bool AskYesNo(const QString& text) override {
    Print("question", text);
    return false;
  }

 private:
  static void Print(const char* box, QString text) {
    text.replace(QChar(13), u'\n');
    std::fprintf(stderr, "%s:\n%s\n", box, text.toLocal8Bit().constData());
  }
};

QString Shown(const QByteArray& bytes) {
  QString out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && c != '<')
      out += QChar(c);
    else
      out += QStringLiteral("<%1>").arg(b, 2, 16, QChar(u'0')).toUpper();
  }
  return out;
}

int Usage() {
  std::fprintf(stderr, "usage: zorvek-probe [--ports-file FILE] KOMFILE [COMMAND [PARAMETER]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList rest;
  const auto options = sim::ReadToolOptions(argc, argv, {"--ports-file"}, &rest);
  if (!options || rest.isEmpty() || rest.size() > 3) return Usage();
  const QString portsFile = options->value(QStringLiteral("--ports-file"));
  bool ok = true;
  const int command = rest.size() > 1 ? rest[1].toInt(&ok) : 0;
  if (!ok) return Usage();
  const int parameter = rest.size() > 2 ? rest[2].toInt(&ok) : 0;
  if (!ok) return Usage();

  zv::ComPortMap map;
  if (!portsFile.isEmpty()) {
    QFile f(portsFile);
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "zorvek-probe: cannot read %s\n", portsFile.toLocal8Bit().constData());
      return 2;
    }
    for (const QByteArray& line : f.readAll().split('\n')) {
      const qsizetype eq = line.indexOf('=');
      if (eq > 0) map.Take(QString::fromLocal8Bit(line.left(eq)), QString::fromLocal8Bit(line.mid(eq + 1)));
    }
  }
  zv::Devices devices(map);
  PrintingDialogs dialogs;
  ostrel::ComplexTable table;
  QString fault;
  const int32_t h = ostrel::LoadKomFile(rest[0], devices, dialogs, table, &fault);
  if (h == 0) {
    // The file and why, also when the loader says nothing to the operator.
    std::fprintf(stderr, "zorvek-probe: the protocol file %s was not loaded: %s\n", rest[0].toLocal8Bit().constData(),
                 fault.toLocal8Bit().constData());
    return 1;
  }
  devices._dvAddRequest(h, command, parameter);
  int32_t c = -1, p = 0, state;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(15);
  while ((state = devices._dvGetPerformedCommand(h, c, p)) == zv::Devices::kUnderWay &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::printf("state %d\n", state);
  for (int k = 0;; ++k) {
    char buf[4096];
    int32_t len = 0;
    if (devices._dvGetResultKadr(h, k, buf, sizeof buf, len) == 0) break;
    std::printf("frame %d: %s\n", k, Shown(QByteArray(buf, len)).toLocal8Bit().constData());
  }
  return state == zv::Devices::kFinished ? 0 : 3;
}
