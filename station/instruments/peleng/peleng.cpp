#include "station/instruments/peleng/peleng.h"

#include <QFile>

#include <chrono>
#include <cmath>
#include <span>

#include "common/notice_text.h"
#include "common/value_codes.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "station/instruments/base/meter_type.h"
#include "station/instruments/base/mor_windows.h"
#include "station/instruments/peleng/peleng_description.h"
#include "station/instruments/peleng/peleng_message.h"
#include "station/model/archive_folders.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/model/timed_series.h"

namespace ostrel {

namespace {

using zv::LineBreak;

constexpr float kNoData = static_cast<float>(zv::NoData);
// Reads without valid data after which a meter's link is declared lost.
constexpr uint8_t kLossCount = 60;
// Reads without valid data after which the service window says so.
constexpr int32_t kServiceLossCount = 16;
// The one-minute window of the running mean.
constexpr std::chrono::milliseconds kMeanWindow(60000);
constexpr int kRestoredColour = 10;
constexpr int kLostColour = 14;
// The meters send with one stop bit: the line is always set so, whatever the
// description file's "Stops" says (the key is read and not used).
constexpr int32_t kOneStopBit = 0;

bool ValidPlace(int point, int slot) { return point >= 0 && point <= 2 && (slot == 1 || slot == 2); }
size_t Index(int point, int slot) { return static_cast<size_t>(point + 3 * (slot - 1)); }

QString ExcludedLine(const QString& path) {
  return QStringLiteral("Измеритель, описанный в файле ") + path + QStringLiteral(" из конфигурации будет исключен.");
}

const QString& MeterName(const Station& st, int point, int slot) {
  return st.Meters.MorMeters[Index(point, slot)].MeterName;
}

QString StatusText(const Station& st, const QString& message, int point, int slot) {
  return MeterStatusText(st.Times.NowTime, message, MeterName(st, point, slot));
}

void Call(const std::function<void(Station&, int16_t, int16_t)>& f, Station& st, int point, int slot) {
  if (f) f(st, static_cast<int16_t>(point), static_cast<int16_t>(slot));
}

// The next message of line `portIndex` decoded into its meter's
// state; the meter's index, or nothing (no whole message, or one of a
// channel no meter of the line has, which is journalled).
std::optional<size_t> TakeMessage(Station& st, int portIndex, QByteArray& buffer) {
  const std::optional<QByteArray> message = TakePelengMessage(buffer);
  if (!message) return std::nullopt;
  const PelengMessage m = DecodePelengMessage(*message);
  const PelengLineTable& lines = st.MeterTypes.PelengLines;
  std::optional<size_t> meter;
  if (m.Channel >= 1 && m.Channel <= 4) {
    for (int point = 0; point <= 2 && !meter; ++point) {
      for (int slot = 1; slot <= 2 && !meter; ++slot) {
        const PelengAssignment& a = lines.PelengAssignments[Index(point, slot)];
        if (a.PortIndex == portIndex && a.Channel == m.Channel) meter = Index(point, slot);
      }
    }
  }
  if (!meter) {
    st.Journal.WriteJournal(
        QStringLiteral("Зарегистрирована посылка с неидентифицированного измерителя \"ПЕЛЕНГ\"!!!"));
    return std::nullopt;
  }
  PelengMeterState& s = st.MeterTypes.Peleng[*meter];
  s.ModeCode = m.ModeCode;
  s.NearBaseValue = m.NearBaseValue;
  s.FarBaseValue = m.FarBaseValue;
  // A mode that names no base leaves the value as it was: nothing, so the
  // message carries no MOR.
  if (const std::optional<int32_t> mor = PelengMorOf(m)) s.MorValue = static_cast<float>(*mor);
  if (s.MorValue == 0) s.MorValue = kNoData;
  s.StatusCode = m.StatusCode;
  return meter;
}

// One read of a line without valid data from the meter at (point,
// slot). Only a message with a MOR and a sound status is valid data: one
// that carries 0, names no base or reports a fault counts as silence, so a
// meter that sends nothing else is declared lost all the same.
void SilenceWatch(Station& st, int point, int slot, const PelengCalls& calls) {
  PelengMeterState& s = st.MeterTypes.Peleng[Index(point, slot)];
  if (s.MorValue > 0 && s.StatusCode == 0) return;
  const MeterWindows& w = st.MeterWindowSinks;
  if (MorMeterServiceSink* form7 = w.SinkFor(w.MorService, point)) {
    if (s.ServiceSilentTicks < kServiceLossCount) ++s.ServiceSilentTicks;
    if (s.ServiceSilentTicks == kServiceLossCount) {
      form7->SetLbStat(slot, QString());
      form7->SetLbMode(slot, QString());
      form7->SetLbBB(slot, QString());
      form7->SetLbDB(slot, QString());
      form7->SetLindText(slot, QStringLiteral("Отсутствует или недействительная посылка"));
    }
    return;
  }
  if (s.SilenceCount >= kLossCount) return;
  if (++s.SilenceCount < kLossCount) return;
  st.Services.SetStatusLine(kLostColour, true,
                            StatusText(st, QStringLiteral(" Нарушение связи с измерителем "), point, slot));
  st.Journal.WriteJournal(QStringLiteral(" Нарушение связи с измерителем: ") + MeterName(st, point, slot));
  Call(calls.MarkMorMeterFaulty, st, point, slot);
  float none = kNoData;
  DeliverPelengMor(st, static_cast<int16_t>(point), static_cast<int16_t>(slot), none, calls);
}

QString BaseText(int32_t value) { return value > 0 ? QString::number(value) : QStringLiteral("---"); }

// The message just decoded for the meter at (point, slot). Whatever
// it held, nothing of it waits afterwards.
void HandleMessage(Station& st, int point, int slot, const PelengCalls& calls) {
  PelengMeterState& s = st.MeterTypes.Peleng[Index(point, slot)];
  if (s.MorValue > 0) {
    MeterWindows& w = st.MeterWindowSinks;
    if (w.MeterDialogIndex == point) {
      if (MorMeterServiceSink* form7 = w.MorService) {
        form7->SetLbStat(slot, PelengStatusText(s.StatusCode));
        form7->SetLbMode(slot, PelengModeText(s.ModeCode));
        form7->SetLbBB(slot, BaseText(s.NearBaseValue));
        form7->SetLbDB(slot, BaseText(s.FarBaseValue));
        form7->SetLindText(slot, QString());
      }
      s.ServiceSilentTicks = 0;
    }
    if (s.StatusCode != 0) {
      // The meter reports a fault of its own: its data are not valid.
      if (s.StatusCode != s.LastStatusCode) {
        st.Journal.WriteJournal(PelengStatusText(s.StatusCode) + MeterName(st, point, slot) + LineBreak +
                                QStringLiteral(" Данные не достоверны"));
      }
      if (s.LastStatusCode == 0) {
        st.Services.SetStatusLine(
            kLostColour, true,
            StatusText(st, QStringLiteral(" Нарушение достоверности данных измерителя "), point, slot));
        Call(calls.MarkMorMeterFaulty, st, point, slot);
        float none = kNoData;
        DeliverPelengMor(st, static_cast<int16_t>(point), static_cast<int16_t>(slot), none, calls);
      }
      s.LastStatusCode = s.StatusCode;
    } else {
      if (s.LastStatusCode != 0) {
        const QString text = QStringLiteral(" Восстановлена достоверность данных измерителя ");
        st.Services.SetStatusLine(kRestoredColour, false, StatusText(st, text, point, slot));
        st.Journal.WriteJournal(text + MeterName(st, point, slot));
        s.LastStatusCode = 0;
        Call(calls.MarkMorMeterRestored, st, point, slot);
      } else if (s.SilenceCount == kLossCount) {
        st.Services.SetStatusLine(kRestoredColour, false,
                                  StatusText(st, QStringLiteral(" Восстановлена связь с измерителем "), point, slot));
        st.Journal.WriteJournal(QStringLiteral(" Восстановлена связь с измерителем: ") + MeterName(st, point, slot));
        s.SilenceCount = 0;
        Call(calls.MarkMorMeterRestored, st, point, slot);
      }
      float mor = s.MorValue;
      DeliverPelengMor(st, static_cast<int16_t>(point), static_cast<int16_t>(slot), mor, calls);
      s.SilenceCount = 0;
    }
  }
  s.MorValue = 0;
}

bool BlanksOnly(const QByteArray& bytes) {
  for (const char c : bytes)
    if (c != ' ') return false;
  return true;
}

}  // namespace

bool IsPelengChannelTaken(const PelengLineTable& lines, int16_t portIndex, int16_t channel) {
  for (const PelengAssignment& a : lines.PelengAssignments)
    if (a.PortIndex == portIndex && a.Channel == channel) return true;
  return false;
}

bool OpenPelengMeter(Station& st, const QString& path, int16_t point, int16_t slot) {
  if (!ValidPlace(point, slot)) return false;
  QFile file(st.Folders.FsPath(path));
  if (!file.open(QIODevice::ReadOnly)) {
    // A description that cannot be read leaves the meter out as a missing one does.
    const QString izmerit = st.Settings.WorkFolder + QStringLiteral("IZMERIT\\");
    st.Dialogs.ShowMessage(QStringLiteral("Нет файла описания протокола связи с датчиком ") + path + LineBreak +
                            QStringLiteral("Проверьте наличие этого файла в директории ") + izmerit + LineBreak +
                            LineBreak + QStringLiteral("До исправления ошибки датчик исключается"));
    return false;
  }
  const PelengDescription d = ParsePelengDescription(file.readAll());
  PelengLineTable& lines = st.MeterTypes.PelengLines;
  int16_t i = 1;
  while (i <= lines.PelengPortCount && lines.PelengPorts[static_cast<size_t>(i - 1)].PortNumber != d.Port) ++i;
  const QString port = QString::number(d.Port);
  if (i == 3) {
    st.Dialogs.ShowMessage(QStringLiteral("Открыто два порта для Пеленга, больше открыть невозможно") + LineBreak +
                            ExcludedLine(path));
    return false;
  }
  if (i > lines.PelengPortCount) {
    const int32_t handle = st.Comm._cmOpenComm(QStringLiteral("\\\\.\\COM") + port);
    const int32_t set = handle != 0 ? st.Comm._cmSetState(handle, d.Baud, d.Parity, d.Bits, kOneStopBit, 0) : 0;
    if (handle == 0 || set == 0) {
      // The device the port leads to and the system's reason, as the
      // other programs name their ports.
      const zv::PortFault& fault = st.Comm.LastPortFault();
      st.Dialogs.ShowMessage(QStringLiteral("Для измерителя, описанного в файле ") + path +
                              QStringLiteral(" не удается открыть порт ") +
                              zv::WithDevice(QStringLiteral("Com") + port, fault) + QStringLiteral(": ") +
                              fault.reason + LineBreak + QStringLiteral("  Измеритель из конфигурации будет исключен"));
      return false;
    }
    lines.PelengPorts[static_cast<size_t>(i - 1)] = {d.Port, handle};
    lines.PelengPortCount = i;
  }
  if (IsPelengChannelTaken(lines, i, d.Channel)) {
    st.Dialogs.ShowMessage(QStringLiteral("Канал ") + QString::number(d.Channel) + QStringLiteral(" порта Com") +
                            port + QStringLiteral(" для 'ПЕЛЕНГА' занят") + LineBreak + ExcludedLine(path));
    return false;
  }
  lines.PelengAssignments[Index(point, slot)] = {i, d.Channel};
  return true;
}

void ReadPelengFrames(Station& st, int16_t point, int16_t slot, bool readOnly, const PelengCalls& calls) {
  PelengLineTable& lines = st.MeterTypes.PelengLines;
  const bool watch = !readOnly && ValidPlace(point, slot);
  for (int i = 1; i <= lines.PelengPortCount; ++i) {
    const int32_t handle = lines.PelengPorts[static_cast<size_t>(i - 1)].Handle;
    QByteArray chunk = calls.Read ? calls.Read(handle, kPelengReadSize) : st.Comm._cmReadComm(handle, kPelengReadSize);
    if (chunk.size() > kPelengReadSize) chunk.truncate(kPelengReadSize);
    QByteArray& buffer = lines.PelengRecvBuffers[static_cast<size_t>(i - 1)];
    std::optional<size_t> decoded;
    if (!chunk.isEmpty() || !BlanksOnly(buffer)) {
      if (!chunk.isEmpty()) {
        if (st.Settings.WriteDatFiles) WritePelengLog(st, chunk, static_cast<int16_t>(i));
        AppendPelengBytes(buffer, chunk);
      }
      decoded = TakeMessage(st, i, buffer);
    }
    if (watch) SilenceWatch(st, point, slot, calls);
    if (decoded) HandleMessage(st, static_cast<int>(*decoded % 3), static_cast<int>(*decoded / 3) + 1, calls);
    // The last call of a tick reads the first line only.
    if (readOnly) break;
  }
}

void DeliverPelengMor(Station& st, int16_t point, int16_t slot, float& mor, const PelengCalls& calls) {
  if (!ValidPlace(point, slot)) return;
  if (mor != kNoData) {
    const MeterWindows& w = st.MeterWindowSinks;
    MorMeterControlSink* form4 = w.SinkFor(w.MorControl, point);
    if (form4 != nullptr && st.Meters.ActiveMorMeter[static_cast<size_t>(point)] == slot) {
      form4->SetLabel4(zv::FormatSingle(mor, u"###0.##"));
    }
    TimedSeries& series = st.MeterTypes.PelengMorSeries[Index(point, slot)];
    AppendTimedSample(st.Clock, kMeanWindow, zv::CLng(std::floor(mor)), series);
    mor = MeanMor(std::span<const int32_t>(series.Values.data(),
                                           std::min(series.Values.size(), static_cast<size_t>(series.Count))));
  }
  if (calls.ProcessMorSample) calls.ProcessMorSample(st, point, slot, mor, 0);
}

void WritePelengLog(Station& st, const QByteArray& text, int16_t portIndex) {
  const QString name = QStringLiteral("Peleng") + QString::number(portIndex) + QStringLiteral(".DAT");
  const QString path = st.Folders.FsPath(DayFolder(st.Settings.ArchiveRoot, st.Times.NowTime.date()) + name);
  const QByteArray line = zv::ToCp1251(zv::FormatTime(st.Clock.Now(), u"hh:nn:ss")) + ' ' + text + "\r\n";
  if (!st.RawLogs.Admit(name, path, line.size())) return;  // full for today
  if (st.Files.AppendLine(path, line, name)) st.RawLogs.Wrote(name, line.size());
}

}  // namespace ostrel
