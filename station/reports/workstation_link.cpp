#include "station/reports/workstation_link.h"

#include "platform/codepage.h"
#include "platform/commwork.h"
#include "platform/numtext.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"

namespace ostrel {
namespace {

using F = zv::ObserverDataField;

// mm Hg per hPa.
constexpr double kMmPerHpa = 0.75006;

// The text with its leading and trailing blanks removed.
QString WithoutBlanks(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return text.sliced(from, to - from);
}

// Fields 3-9 (end 1) or 10-16 (end 2): the 2-minute wind captions of the
// end; "VRB" goes out as the mean direction of the end's wind meter in use.
void PutWind(zv::ObserverDataBody& body, const ObserverFrameSnapshot& s, int end, F first) {
  const MainWindowLabels& l = s.Labels;
  QString direction = l.L_Fsr2m(end).Caption;
  if (direction == u"VRB") {
    const int meter = s.ActiveWindMeter[static_cast<std::size_t>(end - 1)];
    direction = meter == 0 ? QString()
                           : zv::FormatNumber(s.MeanWindDir2Min[static_cast<std::size_t>(EndMeterIndex(end, meter))],
                                              u"000");
  }
  const QString* texts[] = {&direction,
                            &l.L_Vsr2m(end).Caption,
                            &l.L_VMax2m(end).Caption,
                            &l.L_FMin2m(end).Caption,
                            &l.L_FMax2m(end).Caption,
                            &l.L_VPMax2m(end).Caption,
                            &l.L_VMaxProd(end).Caption};
  int n = static_cast<int>(first);
  for (const QString* t : texts) body.Field(static_cast<F>(n++)) = *t;
}

// Fields 17-21 by the cloud rule: no cloud base with "SKC", "NSC" or "NSD";
// in manual cloud mode only the cloud base of the runway end in use.
void PutClouds(zv::ObserverDataBody& body, const ObserverFrameSnapshot& s) {
  const MainWindowLabels& l = s.Labels;
  const QString& main = l.L_HNDL(0).Caption;
  const QString group = WithoutBlanks(main);
  body.Field(F::CloudMain) = main;
  if (group == u"SKC" || group == u"NSC" || group == u"NSD") return;
  body.Field(F::CloudBase1) = !s.ManualCloudMode || s.CourseIndex == 0 ? l.Ngo_Ruch(1).Caption : QString();
  body.Field(F::CloudBase2) = !s.ManualCloudMode || s.CourseIndex == 1 ? l.Ngo_Ruch(2).Caption : QString();
  body.Field(F::CloudLayer2) = l.L_HNDL(1).Caption;
  body.Field(F::CloudLayer3) = l.L_HNDL(2).Caption;
}

// A QFE in mm Hg: from the hPa value as the screen rounds it.
QString QfeMm(float hpa) { return zv::FormatNumber(zv::Val(zv::FormatSingle(hpa, u"###0.0")) * kMmPerHpa, u"###0.0"); }

// A journal line the first time a text has to be cut for the frame; `kept`
// remembers the text last cut (empty when the text went whole).
void NoteCut(OperatorJournal& journal, QString& kept, const QString& text, const zv::CutBlock* cut,
             const QString& line) {
  if (cut == nullptr) {
    kept.clear();
    return;
  }
  if (kept == text) return;
  kept = text;
  journal.WriteJournal(line.arg(cut->Length));
}

// A reply the receiver completed: a trusted one is taken; a refused one
// changes nothing (it is no sign of the forecaster either) and is noted in
// the journal once per burst; a bad checksum leaves no trace.
void TakeReceivedReply(WorkstationLink& link, const zv::ReceivedMessage& reply) {
  switch (reply.Verdict) {
    case zv::LinkVerdict::kBadChecksum: return;
    case zv::LinkVerdict::kRefused:
      if (reply.OpensBurst) link.Journal.WriteJournal(QString::fromUtf16(kReplyRefusedJournalText) + reply.Fault);
      return;
    case zv::LinkVerdict::kTrusted:
      if (reply.BurstEnded > 1) {
        link.Journal.WriteJournal(QString::fromUtf16(kRepliesRefusedJournalText) + QString::number(reply.BurstEnded));
      }
      if (const auto taken = zv::ReadForecasterReply(reply.Bytes)) TakeForecasterReply(link, *taken);
      return;
  }
}

}  // namespace

zv::ObserverDataBody BuildObserverDataBody(const ObserverFrameSnapshot& s) {
  const MainWindowLabels& l = s.Labels;
  zv::ObserverDataBody body;
  body.Field(F::ObservationTime) = zv::FormatTime(s.ClockTime, u"dd.mm.yyyy hh:nn:ss");
  body.Field(F::RunwayCourseInUse) = zv::ObserverCourseText(s.CourseIndex * 180 + s.RunwayCourse);
  PutWind(body, s, 1, F::WindDir1);
  PutWind(body, s, 2, F::WindDir2);
  PutClouds(body, s);
  body.Field(F::Mor1) = l.L_MDV(1).Caption;
  body.Field(F::MorMid) = l.L_MDV(0).Caption;
  body.Field(F::Mor2) = l.L_MDV(2).Caption;
  body.Field(F::Rvr1) = l.L_RVR(1).Caption;
  body.Field(F::RvrMid) = l.L_RVR(0).Caption;
  body.Field(F::Rvr2) = l.L_RVR(2).Caption;
  body.Field(F::PresentWeather) = l.L_HNDL(3).Caption;
  body.Field(F::RunwayState) = l.L_HNDL(4).Caption;
  body.Field(F::AirTemp) = l.L_ITV(0).Caption;
  body.Field(F::Humidity) = l.L_ITV(1).Caption;
  body.Field(F::DewPoint) = l.L_TROSY.Caption;
  // QNH in mm from the value itself, the QFEs from their rounded hPa.
  body.Field(F::QnhHpa) = zv::FormatSingle(s.QnhHpa, u"#000.0");
  body.Field(F::QnhMm) = zv::FormatNumber(static_cast<double>(s.QnhHpa) * kMmPerHpa, u"###0.0");
  body.Field(F::QfeHpa1) = zv::FormatSingle(s.QfeHpa1, u"#000.0");
  body.Field(F::QfeMm1) = QfeMm(s.QfeHpa1);
  body.Field(F::QfeHpa2) = zv::FormatSingle(s.QfeHpa2, u"#000.0");
  body.Field(F::QfeMm2) = QfeMm(s.QfeHpa2);
  body.MetarBlock = s.Texts.LinkMetarText;
  body.MetReportBlock = s.Texts.LinkMetReportText;
  body.SpecialReasonBlock = s.Texts.LinkSpecialReason;
  body.AdditionalInfoBlock = s.Texts.LinkAdditionalInfo;
  return body;
}

void ExchangeWithWorkstations(WorkstationLink& link, const ObserverFrameSnapshot& snapshot) {
  // What the forecaster answered to the last frame waits in the line: read
  // in pieces of kLinkReadBytes, as many as its slot may hold; a reply not
  // whole yet is kept and completed by the next reads.
  for (int read = 0; read < kLinkReadsPerExchange; ++read) {
    const QByteArray received = link.Comm._cmReadComm(link.LinkPort, kLinkReadBytes);
    for (const zv::ReceivedMessage& reply : link.State.ReplyReceiver.Receive(received)) TakeReceivedReply(link, reply);
    if (received.size() < kLinkReadBytes) break;
  }

  zv::ObserverDataBody body = BuildObserverDataBody(snapshot);
  // A frame longer than its slot would queue behind itself on the line, and
  // the tower's data would age at every exchange.
  const std::vector<zv::CutBlock> cuts = zv::FitObserverDataBody(body);
  const auto cutOf = [&cuts](const char* tag) -> const zv::CutBlock* {
    for (const zv::CutBlock& cut : cuts) {
      if (cut.Tag == QByteArrayView(tag)) return &cut;
    }
    return nullptr;
  };
  WorkstationLinkState& state = link.State;
  NoteCut(link.Journal, state.CutMetReportText, state.Texts.LinkMetReportText, cutOf(zv::kMetReportTag),
          QStringLiteral("Текст MET REPORT сокращен до %1 знаков для передачи на ПД и АРМ синоптика"));
  NoteCut(link.Journal, state.CutAdditionalInfo, state.Texts.LinkAdditionalInfo, cutOf(zv::kAdditionalInfoTag),
          QStringLiteral("Дополнительная информация сокращена до %1 знаков для передачи на ПД и АРМ синоптика"));
  NoteCut(link.Journal, state.CutSpecialReason, state.Texts.LinkSpecialReason, cutOf(zv::kSpecialReasonTag),
          QStringLiteral("Причины SPECIAL сокращены до %1 знаков для передачи на ПД и АРМ синоптика"));

  const QByteArray frame = zv::WriteObserverDataFrame(body);
  // The METAR is never cut: one that alone overruns the slot (only typed so
  // long by hand) leaves in a frame the listeners refuse, said once.
  if (frame.size() <= zv::kFrameSlotBytes) {
    state.OverlongMetarText.clear();
  } else if (state.OverlongMetarText != state.Texts.LinkMetarText) {
    state.OverlongMetarText = state.Texts.LinkMetarText;
    link.Journal.WriteJournal(
        QStringLiteral("Кадр длиннее 15 с линии (%1 байт): METAR из %2 знаков не сокращается, ПД и АРМ синоптика кадр не примут")
            .arg(frame.size())
            .arg(state.Texts.LinkMetarText.size()));
  }

  if (state.MetReportSentFlag) {
    // The line names the report that left, whenever it left: a MET REPORT
    // sent late, while the watch for SPECI is on, is no SPECIAL.
    const QString hhnn = zv::FormatTime(link.NowTime, u"HH:NN");
    if (link.SpeciWatch || link.MetarTermWindow) {
      link.Services.SetStatusLine(10, false,
                                  (state.Texts.LinkMetReportText.contains(QLatin1StringView("SPECIAL"), Qt::CaseInsensitive)
                                       ? QStringLiteral("Сообщение SPECIAL отправлено в ")
                                       : QStringLiteral("Сообщение METREP передано в ")) +
                                      hhnn);
    }
    state.MetReportSentFlag = false;
  }

  link.LinkFrame = zv::FromCp1251(frame);
  // A failed write is not looked at: the line layer reports a failed line
  // once, and the next frame follows 15 s later.
  link.Comm._cmWriteComm(link.LinkPort, frame);
}

void TakeForecasterReply(WorkstationLink& link, const zv::ForecasterReply& reply) {
  if (reply.Ok && !link.ForecasterLinkUp) ForecasterLinkRestored(link);
  const QString hhnn = zv::FormatTime(link.NowTime, u"HH:NN");
  MainWindowReportArea& area = link.ReportArea;
  bool changed = false;
  for (const zv::LinkItem& item : reply.Items) {
    if (item.Tag == QLatin1StringView(zv::kTrendForMetarTag)) {
      if (area.TextTrend == item.Value && !reply.Refresh) continue;
      area.TextTrend = item.Value;
      area.LabelTREND = QStringLiteral("Принят TREND ") + hhnn;
      link.Services.SetStatusText(QStringLiteral("Принят тренд от синоптика ") + hhnn);
      link.Journal.WriteJournal(QStringLiteral("Принят тренд METAR от синоптика: ") + item.Value);
    } else {
      if (area.TextTrendMetrep == item.Value && !reply.Refresh) continue;
      area.TextTrendMetrep = item.Value;
      link.Journal.WriteJournal(QStringLiteral("Принят тренд METREP от синоптика: ") + item.Value);
    }
    changed = true;
    link.Services.PlaySound(QString::fromUtf16(kTrendSound));
  }
  if (changed) link.Changes.Changed(ValueGroup::ReportArea);
  link.LinkSilenceSeconds = 0;
}

void ForecasterLinkLost(WorkstationLink& link) {
  link.ForecasterLinkUp = false;
  link.Journal.WriteJournal(QString::fromUtf16(kLinkLostJournalText));
  link.Services.SetStatusLine(12, true, zv::FormatTime(link.NowTime, u"HH:NN:SS") + QString::fromUtf16(kLinkLostStatusText));
  link.LinkSilenceSeconds = kLinkLostMark;
}

void ForecasterLinkRestored(WorkstationLink& link) {
  link.ForecasterLinkUp = true;
  link.Journal.WriteJournal(QString::fromUtf16(kLinkRestoredJournalText));
  link.Services.SetStatusLine(7, true,
                              zv::FormatTime(link.NowTime, u"HH:NN:SS") + QString::fromUtf16(kLinkRestoredStatusText));
  link.LinkSilenceSeconds = 0;
}

}  // namespace ostrel
