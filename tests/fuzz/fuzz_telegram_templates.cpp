// The telegram template file Vekl_Tel.ini: any bytes must be read without a
// crash or a hang (angle brackets that hold no character code included),
// every value it gives stays within the reader's 125 characters, and every
// template it gives fills and lays out a telegram with the counters staying
// on the letters "А" to "Ы".
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

#include "platform/paths.h"
#include "station/model/operator_messages.h"
#include "station/reports/telegrams.h"

namespace {

void CheckCounters(const ostrel::TelegramCounterArray& counters) {
  for (const auto c : counters) {
    if (c < 192 || c > 219) std::abort();
  }
}

void FillAndLayOut(const QString& tmpl, ostrel::TelegramCounterArray& counters) {
  if (tmpl.size() > 125) std::abort();
  const QString text = QStringLiteral("METAR ZQDM 101400Z 27005MPS 0800 +TSRA BR BKN005 ЖОРН10");
  const QString filled = ostrel::FillTelegramTemplate(text, tmpl, QStringLiteral("101400"), counters);
  CheckCounters(counters);
  // The template's own characters, the text and at most a letter more per
  // placeholder: never more than the template and the text together.
  if (filled.size() > tmpl.size() + text.size()) std::abort();
  ostrel::OperatorMessages messages;
  (void)ostrel::WrapTelegramLinesWx(filled, QStringLiteral("METAR"), messages);
  (void)ostrel::WrapTelegramLines(filled, QStringLiteral("SYNOP"), messages);
  (void)ostrel::ToOemText(filled);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QString folder = [] {
    const QString path = QDir::tempPath() + QStringLiteral("/fuzz_telegram_templates_%1").arg(::getpid());
    QDir().mkpath(path);
    return path;
  }();
  QFile f(folder + QStringLiteral("/Vekl_Tel.ini"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  f.close();

  ostrel::ReportFileInputs files;
  files.Folders = zv::FoldersIn(folder);
  files.ProgramFolder = folder + QLatin1Char('\\');
  files.DispatchMode = 4;
  const ostrel::TelegramTemplatesRead read = ostrel::ReadTelegramTemplates(files);
  if (read.Templates.ExtraTelegramNames.size() > 100) std::abort();

  ostrel::TelegramCounterArray counters{};
  ostrel::KeepTelegramCounters(counters, 0);
  for (const QString& t : read.Templates.TelegramTemplates) FillAndLayOut(t, counters);
  for (const QString& reply : read.Templates.ModeFourReplies) {
    if (reply.size() > 125) std::abort();
  }
  for (const auto& kind : read.Templates.ExtraTelegramNames) FillAndLayOut(kind.Template, counters);
  // A lone value of the file's first line, decoded as the reader does.
  (void)ostrel::DecodeTemplateCodes(QString::fromLatin1(reinterpret_cast<const char*>(data),
                                                        static_cast<qsizetype>(std::min<size_t>(size, 200))));
  return 0;
}
