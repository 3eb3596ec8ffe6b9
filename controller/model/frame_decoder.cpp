#include "controller/model/frame_decoder.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/link/journal_quote.h"
#include "common/link/observer_data_frame.h"
#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/hour_archive.h"
#include "controller/model/report_blocks.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace kestan {

namespace {

// The wind and sector values one frame gives a rose (index 0 the left rose).
// They start at 0 for every frame, so a blank group gives zeros.
struct RoseCall {
  double Direction = 0;
  bool Sector = false;
  double SectorStart = 0;  // whole degrees
  double SectorEnd = 0;
};

// Cuts the fields of a body one by one, as the decoder reads them: a cut past
// the last field that had its ";" is a decoding error.
class FieldCuts {
 public:
  explicit FieldCuts(const zv::ObserverDataReading& reading) : reading_(reading) {}
  // The next field; false when it had no ";".
  bool Cut(QString& field) {
    if (next_ >= reading_.FieldCount) return false;
    field = reading_.Body.Fields[static_cast<std::size_t>(next_++)];
    return true;
  }
  // Passes over the next field without using it.
  bool Skip() {
    QString unused;
    return Cut(unused);
  }

 private:
  const zv::ObserverDataReading& reading_;
  int next_ = 0;
};

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

// The text without its last two characters (the decimal point and one
// decimal); a shorter text leaves nothing.
QString WithoutDecimal(const QString& text) { return text.left(std::max<qsizetype>(0, text.size() - 2)); }

QString DirectionCaption(int rounded) { return zv::FormatNumber(rounded, u"000") + QStringLiteral("°"); }

// The course field as a number: blanks around it allowed, a sign, figures
// with an optional decimal part and exponent; its whole-number part as a
// 16-bit course, or nothing when it is no number or too large.
std::optional<int16_t> CourseNumber(const QString& field) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?\s*$)"));
  if (!number.match(field).hasMatch()) return std::nullopt;
  const double whole = std::trunc(zv::Val(field));
  if (whole < -32768 || whole > 32767) return std::nullopt;
  return static_cast<int16_t>(whole);
}

// Field 2, the course of the runway end in use. A change exchanges
// the colours of the two wind frames and roses and shows the course caption
// of the end in use.
bool ApplyCourseInUse(ControllerDisplay& display, const QString& field) {
  TowerScreen& screen = display.Screen;
  display.Link.CourseInUseText = field;
  if (field == zv::FormatNumber(display.Link.CourseInUseNow, u"000")) return true;
  const auto course = CourseNumber(field);
  if (!course) return false;
  display.Link.CourseInUseNow = *course;
  std::swap(screen.Frame1BackColor, screen.Frame2BackColor);
  RoseView& left = screen.Winder1();
  RoseView& right = screen.Winder2();
  std::swap(left.BackColor, right.BackColor);
  std::swap(left.WColor, right.WColor);
  std::swap(left.WLColor, right.WLColor);
  const bool leftInUse = display.Settings.LeftCourse == display.Link.CourseInUseNow;
  screen.Dire1.Visible = leftInUse;
  screen.Dire2.Visible = !leftInUse;
  return true;
}

// The wind group rule for one runway end's seven fields on one side.
bool ApplyWindGroup(FieldCuts& cuts, TowerScreen& screen, bool leftSide, RoseCall& rose, int deviation) {
  const WindFrameCaptions& side = leftSide ? kLeftFrame : kRightFrame;
  RoseView& view = screen.Roses[leftSide ? 0 : 1];
  QString direction;
  if (!cuts.Cut(direction)) return false;
  if (IsBlank(direction)) {
    screen.Lisva(side.Direction).Text.clear();
    view.Visible = false;
    screen.Lisva(side.Mean).Text = QStringLiteral("///// MPS");
    if (!cuts.Skip()) return false;
  } else {
    const QString head = direction.left(3);
    const double magnetic = zv::Val(head) - deviation;
    rose.Direction = magnetic;
    QString mean;
    if (!cuts.Cut(mean)) return false;
    const double speed = zv::Val(mean);
    if (head == u"VRB") {
      // A variable wind has no direction to point at.
      screen.Lisva(side.Direction).Text = QStringLiteral("VRB");
      view.Visible = false;
      screen.Lisva(side.Mean).Text = SpeedCaption(speed);
    } else if (speed != 0) {
      screen.Lisva(side.Direction).Text = DirectionCaption(TenDegreeRound(magnetic));
      view.Visible = true;
      screen.Lisva(side.Mean).Text = SpeedCaption(speed);
    } else {
      screen.Lisva(side.Direction).Text = QStringLiteral("000°");
      screen.Lisva(side.Mean).Text = QStringLiteral("0 м/с");
    }
  }

  QString maximum;
  if (!cuts.Cut(maximum)) return false;
  screen.Lisva(side.Maximum).Text = IsBlank(maximum) ? maximum : SpeedCaption(zv::Val(maximum));

  QString from;
  if (!cuts.Cut(from)) return false;
  if (IsBlank(from)) {
    if (!cuts.Skip()) return false;
    ShowWindSector(screen, leftSide, false);
  } else {
    const double start = zv::Val(from.left(3)) - deviation;
    const int startRounded = TenDegreeRound(start);
    screen.Lisva(side.SectorFrom).Text = DirectionCaption(startRounded);
    QString to;
    if (!cuts.Cut(to)) return false;
    const double end = zv::Val(to.left(3)) - deviation;
    const int endRounded = TenDegreeRound(end);
    screen.Lisva(side.SectorTo).Text = DirectionCaption(endRounded);
    ShowWindSector(screen, leftSide, (endRounded - startRounded + 360) % 360 >= 60);
    rose.Sector = true;
    rose.SectorStart = zv::RoundHalfEven(start);
    rose.SectorEnd = zv::RoundHalfEven(end);
  }

  QString cross;
  QString along;
  if (!cuts.Cut(cross)) return false;
  screen.Lisva(side.CrossWind).Text = cross;
  if (!cuts.Cut(along)) return false;
  screen.Lisva(side.AlongWind).Text = along;
  return true;
}

// Fields 17 to 38 to their captions. Caption numbers are those of
// the left / right side; `mirrored` swaps them.
bool ApplyValueFields(FieldCuts& cuts, TowerScreen& screen, bool mirrored, bool& qnhAlarm) {
  const auto side = [mirrored](int left, int right) { return mirrored ? right : left; };
  const auto asReceived = [&cuts, &screen](int caption) {
    QString field;
    if (!cuts.Cut(field)) return false;
    screen.Lisva(caption).Text = field;
    return true;
  };
  const auto cloudGroup = [&cuts, &screen](int index, bool trimmed) {
    QString field;
    if (!cuts.Cut(field)) return false;
    screen.L_KNGO[static_cast<std::size_t>(index)] = trimmed ? field.trimmed() : field;
    return true;
  };
  const auto qfe = [&cuts, &screen](int caption) {
    QString hpa;
    QString mm;
    if (!cuts.Cut(hpa) || !cuts.Cut(mm)) return false;
    screen.Lisva(caption).Text = QfeCaption(hpa, mm);
    return true;
  };

  if (!asReceived(side(18, 21)) || !asReceived(side(21, 18))) return false;  // cloud base per runway end
  if (!cloudGroup(0, false) || !cloudGroup(1, true) || !cloudGroup(2, true)) return false;
  if (!asReceived(side(24, 28)) || !asReceived(26) || !asReceived(side(28, 24))) return false;  // MOR
  if (!asReceived(side(25, 29)) || !asReceived(27) || !asReceived(side(29, 25))) return false;  // RVR
  QString field;
  if (!cuts.Cut(field)) return false;
  screen.CABOK = field;
  if (!asReceived(38)) return false;  // runway state

  if (!cuts.Cut(field)) return false;
  screen.Lisva(34).Text = TemperatureCaption(field);
  if (!cuts.Cut(field)) return false;
  screen.Lisva(36).Text = field + QLatin1Char('%');
  if (!cuts.Cut(field)) return false;
  screen.Lisva(35).Text = TemperatureCaption(field);

  QString qnhHpa;
  QString qnhMm;
  if (!cuts.Cut(qnhHpa) || !cuts.Cut(qnhMm)) return false;
  Caption& qnh = screen.Lisva(30);
  const double qnhValue = zv::Val(qnhHpa);
  if (qnhValue == -1000) {
    qnh.Text.clear();
  } else {
    const double whole = std::trunc(qnhValue);
    if (qnh.Text.isEmpty() || zv::Val(qnh.Text.section(QLatin1Char(' '), 0, 0)) != whole) qnhAlarm = true;
    qnh.Text = QnhCaption(whole, qnhMm);
  }

  return qfe(side(33, 40)) && qfe(side(40, 33));
}

// The link is up: the journal line of the first frame after start or after a
// loss ("c" of "cвязь" and the "c" after it are Latin letters, as the
// journals have always had them).
QString LinkUpEntry(const QDateTime& now) {
  return zv::FormatTime(now, u"hh:mm:ss") + QStringLiteral(" Установлена ") + QLatin1String("c") +
         QStringLiteral("вязь ") + QLatin1String("c") + QStringLiteral(" АРМ наблюдателя,") +
         QStringLiteral(" отображаются текущие данные.");
}

// A frame in the text log: one readable line whatever it holds (its
// checksum byte, line breaks, up to 3000 bytes of a message too long).
QString FrameQuote(QByteArrayView frame) { return zv::JournalQuote(zv::FromCp1251(frame), zv::kFrameQuoteLimit); }

}  // namespace

int TenDegreeRound(double x) {
  if (!std::isfinite(x)) x = 0;
  // The remainder keeps the sign of n, so n lies in -359 .. 359.
  const double n = std::fmod(zv::RoundHalfEven(x), 360.0);
  int r = static_cast<int>(std::floor((n + 5) / 10)) * 10;
  if (r <= 0) r += 360;
  return r;
}

QString SpeedCaption(double speed) { return zv::FormatNumber(speed, u"#0") + QStringLiteral(" м/с"); }

QString TemperatureCaption(const QString& field) {
  static const QString degrees = QStringLiteral("°") + QLatin1Char('C');
  if (IsBlank(field)) return field + degrees;
  const double v = zv::Val(field);
  QString shown = v >= 0 ? zv::FormatNumber(v, u"0") : zv::FormatNumber(v + 0.01, u"#0");
  // A temperature just below zero rounds to zero: "0°C", never "-0°C".
  if (shown == u"-0") shown = QStringLiteral("0");
  return shown + degrees;
}

QString QfeCaption(const QString& hpa, const QString& mm) {
  const QString whole = WithoutDecimal(hpa);
  if (zv::Val(whole) == -1000) return {};
  return WithoutDecimal(mm) + QStringLiteral("мм (") + whole + QStringLiteral("гПа)");
}

QString QnhCaption(double wholeQnh, const QString& mm) {
  return zv::CStrNumber(wholeQnh) + QStringLiteral(" гПа (") + WithoutDecimal(mm) + QStringLiteral(" мм)");
}

qint64 TransmissionSeconds(qsizetype bodyLength) {
  return static_cast<qint64>(zv::RoundHalfEven(static_cast<double>(bodyLength) / 121.0));
}

QDateTime ObserverTimeOnArrival(const QDateTime& observation, qsizetype bodyLength) {
  return observation.addSecs(std::min(TransmissionSeconds(bodyLength), kLongestTransmission));
}

std::optional<QDateTime> ClockTarget(const QDateTime& observation, qsizetype bodyLength, const QDateTime& now) {
  const QDateTime target = ObserverTimeOnArrival(observation, bodyLength);
  if (std::llabs(now.msecsTo(target)) <= 3000) return std::nullopt;
  return target;
}

int ArchiveSlotOf(const QDateTime& tickTime) {
  const QTime t = tickTime.time();
  return t.minute() * 4 + static_cast<int>(zv::RoundHalfEven(t.second() / 15.0));
}

void MoveArchiveToHourOf(ControllerDisplay& display, const QDateTime& at) {
  const QDateTime& hour = display.Archive.HourStart;
  // No hour open yet (a decoder run without a start): nothing to move.
  if (!hour.isValid() || HourStartOf(at) == hour) return;
  // What the move cannot do (a file that cannot be made) leaves the record
  // unwritten, which the tick tries again and reports.
  OpenHourArchive(display, at);
}

void StampArchiveRecord(ControllerDisplay& display, const QDateTime& at, const QDateTime& observation,
                        const QString& courseInUse) {
  SecondsArchiveRecord& record = display.Archive.Current;
  // The tick stamps each quarter-minute as it begins. A frame of a
  // quarter-minute the tick has not stamped (the first one after a start, or
  // while the clocks disagree) is labelled with its own time, which also
  // gives its slot: label and slot are of the same time.
  const QTime t = at.time();
  const QString quarter = zv::FormatTime(
      QDateTime(at.date(), QTime(t.hour(), t.minute(), t.second() / 15 * 15), Qt::UTC), u"hh:mm:ss");
  if (display.SlotStamp != quarter) display.SlotStamp = zv::FormatTime(at, u"hh:mm:ss");
  record.Set(ArchiveField::SlotTime, display.SlotStamp);
  const QTime slot = QTime::fromString(display.SlotStamp, QStringLiteral("hh:mm:ss"));
  const int offset = slot.isValid() ? slot.secsTo(observation.time()) : 0;
  record.Set(ArchiveField::SecondsOffset, QString::number(offset));
  record.Set(ArchiveField::CourseInUse, courseInUse);
  record.Set(ArchiveField::LeftCourse, QString::number(display.Settings.LeftCourse));
}

QString PcClockTip(const zv::Clock& clock) {
  const auto difference = clock.PcDifferenceMs();
  if (!difference) return {};
  const qint64 seconds = (std::llabs(*difference) + 500) / 1000;
  if (seconds == 0) return QStringLiteral("Часы ПК идут по времени АРМ наблюдателя");
  QString amount = QString::number(seconds) + QStringLiteral(" с");
  if (seconds >= 60) {
    amount += QStringLiteral(" (%1:%2:%3)")
                  .arg(seconds / 3600)
                  .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  }
  return (*difference > 0 ? QStringLiteral("Часы ПК отстают от времени АРМ наблюдателя на ")
                          : QStringLiteral("Часы ПК спешат относительно времени АРМ наблюдателя на ")) +
         amount;
}

FrameEffects OnReceive(ControllerDisplay& display, QByteArrayView frame) {
  FrameEffects out;
  const QDateTime now = display.Clock.Now();
  TowerScreen& screen = display.Screen;
  ObserverLinkState& link = display.Link;

  // The link is alive (a first frame shows the link's return).
  if (!link.LastReceiveTime.isValid()) {
    screen.MessaVisible = false;
    display.Journal(LinkUpEntry(now));
  }
  link.LastReceiveTime = now;

  const auto fail = [&display, &out, frame] {
    display.Log(QStringLiteral("Ошибка: ") + FrameQuote(frame));
    out.Failed = true;
    return out;
  };

  // The fields and blocks, as the common reader cuts them.
  const zv::ObserverDataReading reading = zv::ReadObserverDataFrame(frame);
  FieldCuts cuts(reading);
  QString field;
  if (!cuts.Cut(field)) return fail();
  const auto observation = ReadObservationTime(field);
  if (!observation) return fail();

  // Only minute frames, when so set.
  if (display.Settings.MinuteFramesOnly == 1 && observation->time().second() != 0) {
    out.MinuteSkipped = true;
    return out;
  }

  // The clock follows the observer's.
  link.ObservationTime = *observation;
  // The body is the frame without "{<", the checksum byte and ">}".
  const qsizetype bodyLength = std::max<qsizetype>(0, frame.size() - 5);
  link.Time_OSTREL = ObserverTimeOnArrival(*observation, bodyLength);
  const auto target = ClockTarget(*observation, bodyLength, now);
  if (target) {
    display.Clock.SetTo(*target);
    out.ClockSetTo = target;
    // The frame arrived at the stepped clock's "now": silence is measured
    // from there, so a clock stepped forward is no silence.
    link.LastReceiveTime = display.Clock.Now();
    screen.DaTimeToolTip = PcClockTip(display.Clock);
  }

  // The runway end in use.
  if (!cuts.Cut(field) || !ApplyCourseInUse(display, field)) return fail();

  // The two wind groups and the roses.
  const bool mirrored = display.Settings.PositionFlag == 1;
  std::array<RoseCall, 2> roses{};
  const int deviation = display.Settings.M_Deviac;
  if (!ApplyWindGroup(cuts, screen, !mirrored, roses[mirrored ? 1 : 0], deviation)) return fail();
  if (!ApplyWindGroup(cuts, screen, mirrored, roses[mirrored ? 0 : 1], deviation)) return fail();
  for (std::size_t i = 0; i < roses.size(); ++i) {
    const RoseCall& call = roses[i];
    RoseView& view = screen.Roses[i];
    view.WindDir = static_cast<float>(call.Direction);
    view.WindMin = static_cast<float>(call.Sector ? call.SectorStart - 1 : call.Direction - 1);
    view.WindMax = static_cast<float>(call.Sector ? call.SectorEnd + 1 : call.Direction + 1);
    view.PoinDir = static_cast<float>(call.Direction);
  }

  // The values.
  if (!ApplyValueFields(cuts, screen, mirrored, out.QnhAlarm)) return fail();

  // The tagged blocks: the report boxes, their sounds and log lines.
  out.Blocks = reading.Blocks;
  BlockEffects blocks = HandleReportBlocks(screen, out.Blocks);
  out.Sounds = std::move(blocks.Sounds);
  out.TeleLines = std::move(blocks.TeleLines);

  // The record of the hour archive, in the slot of the frame's own time:
  // the observer's clock, the system's time base, sends each frame at the
  // second of its slot. Kestan's clock, read when the frame is decoded, may
  // stand elsewhere (the transmission time, a clock that lags behind).
  MoveArchiveToHourOf(display, *observation);
  StampArchiveRecord(display, *observation, *observation, link.CourseInUseText);
  BuildArchiveRecord(display.Archive.Current, screen);
  out.ArchiveUnwritten = !FileArchiveRecord(display, *observation);
  display.Tick.ArchiveRetriesLeft = out.ArchiveUnwritten ? kArchiveRetries : 0;
  out.ArchiveRecordDue = true;
  out.Decoded = true;
  return out;
}

std::vector<FrameEffects> OnComm(ControllerDisplay& display, QByteArrayView bytes) {
  std::vector<FrameEffects> out;
  for (const zv::ReceivedMessage& frame : display.ReceiveBuffer.Receive(bytes)) {
    switch (frame.Verdict) {
      case zv::LinkVerdict::kBadChecksum: break;
      case zv::LinkVerdict::kRefused: {
        if (frame.OpensBurst) {
          display.Log(QStringLiteral("Ошибка: кадр отклонен: ") + frame.Fault + QStringLiteral(": ") +
                      FrameQuote(frame.Bytes));
        }
        FrameEffects refused;
        refused.Refused = true;
        out.push_back(std::move(refused));
        break;
      }
      case zv::LinkVerdict::kTrusted:
        if (frame.BurstEnded > 1) {
          display.Log(QStringLiteral("Ошибка: отклонено кадров подряд: ") + QString::number(frame.BurstEnded));
        }
        out.push_back(OnReceive(display, frame.Bytes));
        break;
    }
  }
  return out;
}

}  // namespace kestan
