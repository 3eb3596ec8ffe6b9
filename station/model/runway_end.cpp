/*
 * Builds the runway-end designators used in the data-table list and in the runway-state caption,
 * and switches the station between the two ends. RunwayEndChosen is the entry point. It first
 * moves the manually entered cloud base, MOR, RVR and wind to the new end's labels. TakeRunwayEnd
 * then records the course index, derives the designator, rewrites the runway-state caption and
 * writes the change to the journal. ShowCourseInUse runs after that, and in manual MOR mode a MOR
 * dialog request follows.
 */
#include "station/model/runway_end.h"

#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/model/shown_numbers.h"
#include "station/model/value_label_looks.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

// A designator of the data-table list, without the leading blank.
QString Designator(int course) {
  QString d = zv::FormatNumber(course / 10.0, u"00");
  // A course whose tenth formats to "00" (course 0, for instance) is given the designator "36".
  if (d == QLatin1String("00")) d = QStringLiteral("36");
  return d;
}

}  // namespace

QString DataTableDesignator(int course) { return QLatin1Char(' ') + Designator(course); }

QStringList DataTableItems(int runwayCourse) {
  const QString d1 = DataTableDesignator(runwayCourse);
  // The reciprocal course is taken modulo 360: a runway course of 250 gives 70, one of 90 gives
  // 270.
  const QString d2 = DataTableDesignator((runwayCourse + 180) % 360);
  // The five wind rows appear once for each end, so items 0..4 carry the runway course's
  // designator and items 5..9 the reciprocal one.
  return {QStringLiteral("ddd") + d1,
          QStringLiteral("ff") + d1,
          QStringLiteral("ffm") + d1,
          QStringLiteral("cvm") + d1,
          QStringLiteral("lvm") + d1,
          QStringLiteral("ddd") + d2,
          QStringLiteral("ff") + d2,
          QStringLiteral("ffm") + d2,
          QStringLiteral("cvm") + d2,
          QStringLiteral("lvm") + d2,
          QStringLiteral("МДВр"),
          QStringLiteral("МДВ") + d1,
          QStringLiteral("МДВ сер"),
          QStringLiteral("МДВ") + d2,
          QStringLiteral("RVR") + d1,
          QStringLiteral("RVR сер"),
          QStringLiteral("RVR") + d2,
          QStringLiteral("Явления"),
          QStringLiteral("Облака"),
          QStringLiteral("ВНГОр"),
          QStringLiteral("ВНГО") + d1,
          QStringLiteral("ВНГО") + d2,
          QStringLiteral("Облака Слой 2"),
          QStringLiteral("ВНГО Слой 2"),
          QStringLiteral("Облака Слой 3"),
          QStringLiteral("ВНГО Слой 3"),
          QStringLiteral("T°C"),
          QStringLiteral("Td°C"),
          QStringLiteral("f%"),
          QStringLiteral("QNH"),
          QStringLiteral("QFE") + d1,
          QStringLiteral("QFE") + d2};
}

QString CourseDesignatorOf(int course) { return Designator(course); }

int CourseOfEnd(const MainSettings& settings, int courseIndex) {
  // Only index 0 gives the RunwayCourse end; any other index gives the reciprocal course.
  return courseIndex == 0 ? settings.RunwayCourse : (settings.RunwayCourse + 180) % 360;
}

QString RunwayStateWithDesignator(const QString& label, const QString& designator) {
  QString t = label.trimmed();
  // Only a caption whose trimmed text starts with 'R' and has '/' as its fourth character is
  // changed. Characters 1 and 2 are replaced, so "R24/..." with designator "06" becomes "R06/...".
  // Any other caption is returned as passed, untrimmed.
  if (!t.startsWith(QLatin1Char('R')) || t.size() < 4 || t.at(3) != QLatin1Char('/')) return label;
  return t.replace(1, 2, designator);
}

// Months 4 through 9 give style 0; every other month gives 1.
int RunwayStateBackStyle(int month) { return month > 3 && month < 10 ? 0 : 1; }

void SetCourseInUse(Station& station) {
  RunwayEndState& r = station.RunwayEnd;
  // The designator is derived before the caption is rewritten, because the caption takes the new
  // designator.
  r.CourseDesignator = CourseDesignatorOf(CourseOfEnd(station.Settings, r.CourseIndex));
  LabelState& state = station.Labels.L_HNDL(4);
  state.Caption = RunwayStateWithDesignator(state.Caption, r.CourseDesignator);
}

void MoveManualCloudAndMor(Station& station, int newEnd) {
  const int n = newEnd;
  // The other end is always 3 - newEnd, so ends 1 and 2 swap.
  const int o = 3 - newEnd;
  RunwayEndState& r = station.RunwayEnd;
  MainWindowLabels& l = station.Labels;
  const QColor manualBack = zv::ColourFromBgr(kManualValueColour);
  const QColor manualText = zv::SystemColour(8);  // &H80000008, the window text
  const QColor otherBack = zv::ColourFromBgr(kOtherEndColour);
  if (r.ManualCloudMode) {
    l.Ngo_Ruch(n).Caption = r.ManualCloudText.ToString().trimmed();
    l.Ngo_Ruch(n).Back = manualBack;
    l.Ngo_Ruch(n).Fore = manualText;
    auto& base = station.CurrentValues.ManualCloudBase;
    // The new end's slot takes the old end's value before that slot is zeroed. Reversing the two
    // lines would lose the value.
    base.at(static_cast<size_t>(n - 1)) = base.at(static_cast<size_t>(o - 1));
    base.at(static_cast<size_t>(o - 1)) = 0;
    l.Ngo_Ruch(o).Caption.clear();
    l.Ngo_Ruch(o).Back = otherBack;
  }
  if (r.ManualMorMode) {
    // The old end's RVR is cleared before the kept RVR text is restored on the new end.
    ClearPointRvr(l, o);
    RestorePointRvr(l, n, r.ManualRvrText, r.ManualRvrShown);
    // The kept caption is padded to its five characters; the label shows
    // the caption as it was.
    l.L_MDV(n).Caption = r.ManualMorText.ToString().trimmed();
    l.L_MDV(n).Back = manualBack;
    l.L_MDV(n).Fore = manualText;
    l.L_MDV(o).Caption.clear();
    l.L_MDV(o).Back = otherBack;
  }
}

void MoveManualWind(Station& station, int newEnd) {
  const int n = newEnd;
  std::array<QString, 5>& w = station.RunwayEnd.ManualWindTexts;
  MainWindowLabels& l = station.Labels;
  const double speed = zv::Val(w[0]);
  // A negative first manual wind text means there is no manual wind. The new end's speed,
  // direction and the three maximum labels are then cleared, and nothing else is shown.
  if (speed < 0) {
    ClearMeanSpeed(l, n);
    ClearMeanDirection(l, n);
    for (auto* a : {&l.L_VMax2m, &l.L_VPMax2m, &l.L_VMaxProd}) (*a)(n).Caption.clear();
    return;
  }
  ShowManualMeanSpeed(l, n, speed);
  ShowManualMeanDirection(l, n, zv::Val(w[1]));
  l.L_VMax2m(n).Caption = SpeedCaption(zv::Val(w[2]));
  // The crosswind and along-runway values are negated and written back into the kept texts, so
  // they carry the sign for the end now in use. A second switch negates them again.
  const double cross = -zv::Val(w[3]);
  const double along = -zv::Val(w[4]);
  w[3] = zv::CStrNumber(cross);
  w[4] = zv::CStrNumber(along);
  l.L_VPMax2m(n).Caption = ManualCrosswindCaption(cross);
  l.L_VMaxProd(n).Caption = SpeedCaption(along);
}

void TakeRunwayEnd(Station& station, int16_t courseIndex) {
  station.RunwayEnd.CourseIndex = courseIndex;
  SetCourseInUse(station);
  station.Journal.WriteJournal(QStringLiteral("Установлен рабочий старт ВПП - ") + station.RunwayEnd.CourseDesignator);
}

void RunwayEndChosen(Station& station, int index) {
  // Choosing the end already in use, or an index outside 0..1, changes nothing.
  if (index == station.RunwayEnd.CourseIndex || index < 0 || index > 1) return;
  // Index 0 is end 1 and index 1 is end 2.
  const int newEnd = index + 1;
  const int oldEnd = 3 - newEnd;
  MoveManualCloudAndMor(station, newEnd);
  // The wind labels are re-marked and moved only while manual wind input is on; sensor wind needs
  // no move.
  if (station.RunwayEnd.ManualWindInput) {
    MarkWindManual(station.Labels, newEnd);
    MarkWindSensor(station.Labels, oldEnd);
    MoveManualWind(station, newEnd);
  }
  // The course index is changed only after the manual values have been moved to the labels of
  // newEnd.
  TakeRunwayEnd(station, static_cast<int16_t>(index));
  ShowCourseInUse(station);
  if (station.RunwayEnd.ManualMorMode) {
    ++station.Screen.MorDialogRequests;
    ScreenChanged(station);
  }
}

}  // namespace ostrel
