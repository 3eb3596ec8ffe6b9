#pragma once
// Bodies of the observer's data frame for the tests of its writer, readers
// and the programs that exchange it.
#include <QString>

#include <cstdint>

#include "common/link/observer_data_frame.h"

namespace testing_support {

// A run of `n` fill bytes.
inline QByteArray FillBytes(int n) { return QByteArray(n, '\xFF'); }

// A body with every field and block filled as a busy day fills them.
inline zv::ObserverDataBody FullObserverDataBody() {
  using F = zv::ObserverDataField;
  zv::ObserverDataBody b;
  const char16_t* texts[zv::kObserverDataFieldCount] = {
      u"10.12.2026 09:28:15", u"125", u"150°", u"4.5 м/с", u"9.3 м/c", u"120°", u"180°", u"2.3 м/c Слева",
      u"3.1 м/c", u"330", u"4.9 м/с", u"10.0 м/c", u"", u"", u"1.9 м/c Справа", u"4.0 м/c", u"180", u">2000",
      u"BKN   ", u" 600  OVC", u"", u"750", u"800", u"////M", u"1100", u"BLW 200", u">2000",
      u"+SHRA             ", u"R12/290155", u"-3.4", u"93", u"-4.4", u"1013.6", u"760.3", u"0997.3", u"748.0",
      u"0996.9", u"747.7"};
  for (int i = 0; i < zv::kObserverDataFieldCount; ++i) b.Fields[static_cast<std::size_t>(i)] = QString::fromUtf16(texts[i]);
  b.Field(F::ObservationTime) = QStringLiteral("10.12.2026 09:28:15");
  b.MetarBlock = QStringLiteral("METAR ZQDM 100930Z 15005MPS 0800 R12/1100N FG VV002 M03/M04 Q1014 NOSIG=");
  b.MetReportBlock = QString::fromUtf16(
      u"MET REPORT ZQDM 100930Z WIND RWY 12 TDZ 150/5MPS\r\nVIS RWY 12 TDZ 800M RVR RWY 12 1100M\r\n"
      u"FG OBSC VER VIS 60M T MS03 DP MS04 QNH 1014HPA QFE 997 748MM TREND NOSIG=");
  b.SpecialReasonBlock = QString::fromUtf16(u"Уменьшение МДВ Уменьшение ВНГО(ВВ)");
  b.AdditionalInfoBlock = QString::fromUtf16(u"Гололед на ВПП 12, коэффициент сцепления 0,35");
  return b;
}

// A body as the demo's observer sends it at `time` (runway end 125 in use),
// every field in the form the observer's workstation writes it, with a METAR
// and the other blocks empty.
inline zv::ObserverDataBody DemoStationBody(const QString& time = QStringLiteral("10.12.2026 12:00:00")) {
  zv::ObserverDataBody b;
  const char* fields[zv::kObserverDataFieldCount] = {
      "", "125", "150°", "4.0 м/с", "9.0 м/c", "130°", "190°", "3.0 м/c Справа", "-2.0 м/c",
      "330°", "5.0 м/с", "10.0 м/c", "", "", "2.0 м/c Слева", "1.0 м/c",
      "450", "480", "BKN   ", "  600  OVC", "", "2500", "3000", "2800", "1200", "", "1100",
      "BR                ", "R12/290155", "-2.4", "87", "-4.5", "1013.2", "760.0", "0998.5", "748.9", "0998.1", "748.6"};
  for (int i = 0; i < zv::kObserverDataFieldCount; ++i) {
    b.Fields[static_cast<std::size_t>(i)] = QString::fromUtf8(fields[i]);
  }
  b.Field(zv::ObserverDataField::ObservationTime) = time;
  b.MetarBlock = QStringLiteral("METAR ZQDM 101200Z 15004MPS 2500 BR BKN015 M02/M05 Q1013 NOSIG=");
  return b;
}

// A body with every field at the widest a caption of the observer's window
// gets (the samples its own window is laid out for: "360°", "99.9 м/с",
// "99.9 м/c Справа", "BLW 200", ">7500", a weather code of the full 18
// characters), four-figure pressures, and long report texts: what the
// listeners' screens must show whole.
inline zv::ObserverDataBody WidestObserverDataBody(const QString& time = QStringLiteral("28.12.2026 23:58:45")) {
  zv::ObserverDataBody b;
  const char* fields[zv::kObserverDataFieldCount] = {
      "", "305", "360°", "99.9 м/с", "99.9 м/c", "360°", "360°", "99.9 м/c Справа", "-99.9 м/c",
      "360°", "99.9 м/с", "99.9 м/c", "360°", "360°", "99.9 м/c Справа", "-99.9 м/c",
      ">7500", ">7500", "OVCTCU", " 7500  OVCTCU", " 7500  BKNTCU", ">10000", ">10000", ">10000",
      "BLW 200", "BLW 200", "BLW 200", "+TSRAGS VCSH FZFG ", "R12L/CLRD95", "-35.5", "100", "-35.5",
      "1049.9", "787.5", "1000.4", "750.4", "1000.4", "750.4"};
  for (int i = 0; i < zv::kObserverDataFieldCount; ++i) {
    b.Fields[static_cast<std::size_t>(i)] = QString::fromUtf8(fields[i]);
  }
  b.Field(zv::ObserverDataField::ObservationTime) = time;
  b.MetarBlock = QStringLiteral(
      "SPECI ZQDM 282358Z 36050G60MPS 0050 R12L/0050N R30R/0050N +TSRAGS VCSH FZFG VV001 M35/M35 Q1050 "
      "RESHRA WS R12L TEMPO FM0010 TL0200 00000MPS 0050 +TSRAGS=");
  b.MetReportBlock = QString::fromUtf8(
      "SPECIAL ZQDM 282358Z WIND RWY 12L TDZ 360/50MPS MAX60 MNM40 "
      "RWY 30R TDZ 360/50MPS MAX60 MNM40\r\n"
      "VIS RWY 12L TDZ 50M MID 50M END 50M RVR RWY 12L BLW 200M RWY 30R BLW 200M\r\n"
      "+TSRAGS VCSH FZFG OBSC VER VIS 10M T MS35 DP MS35 QNH 1050HPA QFE RWY 12L 1000HPA 750MM "
      "RWY 30R 1000HPA 750MM TREND TEMPO FM0010 TL0200 0050 +TSRAGS=");
  b.SpecialReasonBlock =
      QString::fromUtf8("Уменьшение МДВ Уменьшение ВНГО(ВВ) Гроза Град Ливень Изменение ветра");
  b.AdditionalInfoBlock = QString::fromUtf8(
      "Гололед на ВПП 12L, коэффициент сцепления 0,25; на рулежных дорожках А, B и C снежный накат, "
      "ведутся работы по очистке, ожидаемое окончание работ в 03:00");
  return b;
}

// `body` with another wind, visibility, temperature and pressure, for tests
// and benchmarks that alternate two frames.
inline zv::ObserverDataBody OtherValuesBody(zv::ObserverDataBody body) {
  using F = zv::ObserverDataField;
  body.Field(F::WindDir1) = QStringLiteral("170°");
  body.Field(F::WindMean1) = QStringLiteral("6.0 м/с");
  body.Field(F::SectorFrom1) = QStringLiteral("140°");
  body.Field(F::WindDir2) = QStringLiteral("350°");
  body.Field(F::Mor1) = QStringLiteral("1800");
  body.Field(F::Rvr1) = QStringLiteral("950");
  body.Field(F::AirTemp) = QStringLiteral("-3.1");
  body.Field(F::QnhHpa) = QStringLiteral("1012.4");
  body.Field(F::QnhMm) = QStringLiteral("759.4");
  body.Field(F::QfeHpa1) = QStringLiteral("0997.6");
  body.Field(F::QfeMm1) = QStringLiteral("748.3");
  return body;
}

// The full body, lengthened by ASCII characters at the end of field 38 so
// that its FrameChecksum is `target`.
inline zv::ObserverDataBody BodyWithChecksum(uint8_t target) {
  zv::ObserverDataBody b = FullObserverDataBody();
  QString& last = b.Field(zv::ObserverDataField::QfeMm2);
  for (;;) {
    const int need = (target - zv::ByteSum(zv::WriteObserverDataBody(b)) + 256) % 256;
    if (need >= 0x20 && need < 0x7F && need != ';' && need != '{' && need != '}') {
      last += QChar(need);
      return b;
    }
    last += u'0';
  }
}

}  // namespace testing_support
