#pragma once
// The weather-radar system of the demo station: it drops its text telegrams
// as files into the radar folder of the workstation (MRLTelDirectory), at
// the times of day of its script, on the workstation's clock.
//
//   [radar]
//   drop = 10:01 "ЦМРЛ ... НАБЛЮДАТЕЛЮ ГРОЗА АЗ 240 КМ 60 СМЕЩ СВ=ДОКЛАДЧИК ..."
//
// A file is what the radar system writes: a start character (02), the text
// in code page 866 in lines of at most 60 characters (CR LF), an end
// character (03). It is written under a hidden name and then renamed, so
// the workstation never meets a file half written (a text without "=" after
// the address word stands for one that stays unfinished). Telegrams whose
// time passed before the first tick are not dropped.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace zv {
class Clock;
}  // namespace zv

namespace sim {

struct RadarScript {
  struct Drop {
    QTime at;
    QString text;
  };
  std::vector<Drop> drops;  // in the order of their times
};
std::optional<RadarScript> ParseRadarScript(const QString& text, QString* error);
std::optional<RadarScript> LoadRadarScript(const QString& path, QString* error);

// The bytes of the radar file of `text`.
QByteArray RadarFileOf(const QString& text);

class RadarStation {
 public:
  RadarStation(QString folder, RadarScript script, const zv::Clock& clock);
  // Drops the telegrams whose time came since the last tick; gives the
  // names of the files written, or the error of one that was not.
  QStringList Tick(QString* error = nullptr);
  // Drops `text` now; the name of its file, or nothing (with the error).
  std::optional<QString> Drop(const QString& text, QString* error = nullptr);

 private:
  QString folder_;
  RadarScript script_;
  const zv::Clock& clock_;
  QDateTime last_;
  int count_ = 0;
};

}  // namespace sim
