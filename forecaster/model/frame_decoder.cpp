#include "forecaster/model/frame_decoder.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/link/listener_line.h"
#include "common/link/observer_data_frame.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/journals.h"
#include "forecaster/model/trend_reply.h"
#include "platform/numtext.h"

namespace prenta {

namespace {

using Field = zv::ObserverDataField;

// The link is up: the journal line and the status line of the first frame
// after start or after a loss ("c" of "cвязь" and the "c" after it are Latin
// letters, as the journals have always had them).
QString LinkUpText() {
  return QStringLiteral("Установлена ") + QLatin1String("c") + QStringLiteral("вязь ") + QLatin1String("c") +
         QStringLiteral(" АРМ наблюдателя,") + QStringLiteral(" отображаются текущие данные.");
}

// A changed course field as a number: blanks around it allowed, a sign,
// figures with an optional decimal part; rounded (halves to even) to a
// 16-bit course, or nothing when it is no number or too large.
std::optional<int16_t> CourseNumber(const QString& field) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)\s*$)"));
  if (!number.match(field).hasMatch()) return std::nullopt;
  const double value = zv::RoundHalfEven(zv::Val(field));
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

// Field 2: a course other than the one shown exchanges the frames' colours
// and captions and the roses' colours, and shows the course label of the
// end in use. Compared as text, as the observer writes it.
bool ApplyCourseInUse(ForecasterWorkstation& workstation, const QString& field) {
  ObserverLink& link = workstation.Link;
  if (field == zv::FormatNumber(link.ShownCourseInUse, u"000")) return true;
  const auto course = CourseNumber(field);
  if (!course) return false;
  link.ShownCourseInUse = *course;
  MainDisplay& d = workstation.Display;
  std::swap(d.Frame1, d.Frame2);
  std::swap(d.Winder1().BackColor, d.Winder2().BackColor);
  std::swap(d.Winder1().WColor, d.Winder2().WColor);
  std::swap(d.Winder1().WLColor, d.Winder2().WLColor);
  const bool primary = link.ShownCourseInUse == workstation.Settings.PrimaryCourse;
  d.Dire1.Visible = primary;
  d.Dire2.Visible = !primary;
  return true;
}

// One rose from its captions: direction, sector from - 1, sector to + 1, and
// the point direction.
void SetWind(RoseView& rose, const QString& direction, const QString& from, const QString& to, int declination) {
  const double dir = zv::Val(direction);
  rose.Visible = true;
  rose.WindDir = static_cast<float>(dir);
  rose.WindMin = static_cast<float>(zv::Val(from) - 1);
  rose.WindMax = static_cast<float>(zv::Val(to) + 1);
  rose.PoinDir = PointDirection(dir, declination);
}

// A frame the decoder can go through: read without a fault, its time a
// date and time, its course a number (a frame handed over directly may be
// anything; what comes from the line passed the trust check before).
bool Decodable(const zv::ObserverDataReading& reading) {
  if (!reading.Good()) return false;
  const zv::ObserverDataBody& body = reading.Body;
  return zv::ReadObservationTime(body.Field(Field::ObservationTime)).has_value() &&
         CourseNumber(body.Field(Field::RunwayCourseInUse)).has_value();
}

// The refusals of the trust check in the link journal, once per burst.
QString RefusedText(const QString& fault) { return QStringLiteral(" Отклонен кадр АРМ наблюдателя: ") + fault; }
QString BurstText(int refused) {
  return QStringLiteral(" Отклонено кадров АРМ наблюдателя подряд: ") + QString::number(refused);
}

QString ReceivedAt(const ForecasterWorkstation& workstation) {
  return zv::FormatTime(workstation.Clock.Now(), u"HH:NN");
}

}  // namespace

std::optional<QDateTime> ClockTarget(const QDateTime& observation, const QDateTime& now) {
  const QDateTime wholeNow = now.addMSecs(-now.time().msec());
  if (std::llabs(wholeNow.secsTo(observation)) <= 3) return std::nullopt;
  return observation.addSecs(2);
}

float PointDirection(double direction, int declination) {
  return static_cast<float>(10 * zv::RoundHalfEven((direction - declination) / 10 + 0.01));
}

QString PressureCaption(const QString& hpa, const QString& mm) {
  if (zv::Val(hpa) == -1000) return {};
  return hpa + QStringLiteral(" гПа (") + mm + QStringLiteral(" мм)");
}

bool QnhChanged(const QString& shownCaption, const QString& hpa) {
  if (shownCaption.isEmpty()) return false;
  const double shown = std::trunc(zv::Val(shownCaption.section(QLatin1Char(' '), 0, 0)));
  return std::trunc(zv::Val(hpa)) != shown;
}

FrameEffects OnReceive(ForecasterWorkstation& workstation, QByteArrayView frame) {
  FrameEffects out;
  MainDisplay& d = workstation.Display;
  ObserverLink& link = workstation.Link;

  // The link is up.
  if (!link.ObserverLinkUp) {
    link.ObserverLinkUp = true;
    WriteLinkJournal(workstation, LinkJournalLine(workstation.Clock.Now(), QLatin1Char(' ') + LinkUpText()));
    d.LabelMSG = {LinkUpText(), kLightGreen};
  }
  link.LastReceptionTime = workstation.Clock.Now();

  // The 38 fields, as the common reader cuts them.
  const zv::ObserverDataReading reading = zv::ReadObserverDataFrame(frame);
  const auto fail = [&out] {
    out.Failed = true;
    return out;
  };
  // Nothing changes for a frame that cannot be decoded.
  if (!Decodable(reading)) return fail();
  const zv::ObserverDataBody& body = reading.Body;

  // The clock follows the observer's.
  const auto observation = zv::ReadObservationTime(body.Field(Field::ObservationTime));
  if (!observation) return fail();
  if (const auto target = ClockTarget(*observation, workstation.Clock.Now())) {
    workstation.Clock.SetTo(*target);
    out.ClockSetTo = target;
    // The frame arrived at the stepped clock's "now": silence is measured
    // from there, so a clock stepped forward is no silence.
    link.LastReceptionTime = workstation.Clock.Now();
  }

  // The runway end in use.
  if (!ApplyCourseInUse(workstation, body.Field(Field::RunwayCourseInUse))) return fail();

  // The wind as received, and the roses.
  static constexpr int kWindCaptions[] = {4, 5, 6, 1, 2, 8, 0, 13, 14, 15, 10, 11, 17, 3};
  for (int i = 0; i < 14; ++i) {
    d.Lisva[kWindCaptions[i]] = body.Fields[static_cast<std::size_t>(i) + 2];
  }
  const int declination = workstation.Settings.MagneticDeclination;
  SetWind(d.Winder1(), d.Lisva[4], d.Lisva[1], d.Lisva[2], declination);
  SetWind(d.Winder2(), d.Lisva[13], d.Lisva[10], d.Lisva[11], declination);

  // Clouds, visibility, weather and runway state as received.
  d.Lisva[18] = body.Field(Field::CloudBase1);
  d.Lisva[21] = body.Field(Field::CloudBase2);
  d.L_KNGO[0] = body.Field(Field::CloudMain);
  d.L_KNGO[1] = body.Field(Field::CloudLayer2);
  d.L_KNGO[2] = body.Field(Field::CloudLayer3);
  d.Lisva[24] = body.Field(Field::Mor1);
  d.Lisva[26] = body.Field(Field::MorMid);
  d.Lisva[28] = body.Field(Field::Mor2);
  d.Lisva[25] = body.Field(Field::Rvr1);
  d.Lisva[27] = body.Field(Field::RvrMid);
  d.Lisva[29] = body.Field(Field::Rvr2);
  d.CABOK = body.Field(Field::PresentWeather);
  d.Lisva[38] = body.Field(Field::RunwayState);

  // Temperature and humidity with their signs.
  d.Lisva[34] = body.Field(Field::AirTemp) + QStringLiteral("°");
  d.Lisva[36] = body.Field(Field::Humidity) + QLatin1Char('%');
  d.Lisva[35] = body.Field(Field::DewPoint) + QStringLiteral("°");

  // QNH, with the blink on a change of whole hPa; QFE of both ends.
  const QString& qnh = body.Field(Field::QnhHpa);
  if (zv::Val(qnh) != -1000 && QnhChanged(d.Lisva[30], qnh)) out.QnhBlink = true;
  d.Lisva[30] = PressureCaption(qnh, body.Field(Field::QnhMm));
  d.Lisva[32] = PressureCaption(body.Field(Field::QfeHpa1), body.Field(Field::QfeMm1));
  d.Lisva[39] = PressureCaption(body.Field(Field::QfeHpa2), body.Field(Field::QfeMm2));

  // The tagged blocks, in the order they stand.
  for (const zv::LinkItem& block : reading.Blocks) {
    const QString& value = block.Value;
    // A text cut at another place for the frame is the same text: shown as
    // it came, neither journalled nor announced again; so is a MET REPORT or
    // additional information cut to the mark alone, and the whole text
    // coming back after it (what the workstation knows of the text stands
    // behind the box).
    const auto sameText = [&value](QString& shown) {
      if (!zv::SameTextOrItsCut(shown, value)) return false;
      shown = value;
      return true;
    };
    const auto sameObserverText = [&value](QString& shown, QString& known) {
      if (zv::TakeObserverText(known, value)) return false;
      shown = value;
      return true;
    };
    if (block.Tag == QLatin1String(zv::kMetarTag)) {
      if (sameText(d.Mentar)) continue;
      d.Mentar = value;
      d.LabelTimeMetar = QStringLiteral("Телеграмма получена от наблюдателя в ") + ReceivedAt(workstation);
      out.FileFault |= !AppendTelegramJournal(workstation, value);
    } else if (block.Tag == QLatin1String(zv::kMetReportTag)) {
      if (sameObserverText(d.Metrep, d.MetrepKnown)) continue;
      out.Sounds << QString::fromLatin1(value.contains(QLatin1String("SPECIAL")) ? kSpecialReportWav
                                                                                  : kRegularReportWav);
      d.Metrep = value;
      d.LabelTimeMetrep = QStringLiteral("Телеграмма получена от наблюдателя в ") + ReceivedAt(workstation);
      out.FileFault |= !AppendTelegramJournal(workstation, value);
    } else if (block.Tag == QLatin1String(zv::kAdditionalInfoTag)) {
      d.MessaVisible = true;
      if (sameObserverText(d.Messa, d.MessaKnown)) continue;
      out.FileFault |= !AppendAdditionalInfo(workstation, value);
      if (!value.isEmpty()) {
        out.Sounds << QString::fromLatin1(kAdditionalInfoWav);
        d.LabelTimeSoob = QStringLiteral("Информация получена от наблюдателя в ") + ReceivedAt(workstation);
      } else {
        out.Sounds << QString::fromLatin1(kInfoWithdrawnWav);
        d.LabelTimeSoob = QStringLiteral("Информация удалена в ") + ReceivedAt(workstation);
      }
      d.Messa = value;
    }
    // The reasons of a SPECIAL ("MPR") are not used.
  }

  // The values stored, then the reply.
  if (workstation.StoreCurrentValues) workstation.StoreCurrentValues();
  out.Reply = SendForecasterReply(workstation);
  out.Decoded = true;
  return out;
}

std::vector<FrameEffects> OnComm(ForecasterWorkstation& workstation, QByteArrayView bytes) {
  std::vector<FrameEffects> out;
  for (const zv::ReceivedMessage& frame : workstation.ReceiveBuffer.Receive(bytes)) {
    switch (frame.Verdict) {
      case zv::LinkVerdict::kBadChecksum: break;
      case zv::LinkVerdict::kRefused: {
        FrameEffects refused;
        refused.Failed = true;
        refused.Refused = true;
        if (frame.OpensBurst) {
          WriteLinkJournal(workstation, LinkJournalLine(workstation.Clock.Now(), RefusedText(frame.Fault)));
        }
        out.push_back(std::move(refused));
        break;
      }
      case zv::LinkVerdict::kTrusted: {
        if (frame.BurstEnded > 1) {
          WriteLinkJournal(workstation, LinkJournalLine(workstation.Clock.Now(), BurstText(frame.BurstEnded)));
        }
        out.push_back(OnReceive(workstation, frame.Bytes));
        break;
      }
    }
  }
  return out;
}

}  // namespace prenta
