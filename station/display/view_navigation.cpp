/*
 * Decides the dated views' back, forward and date-picker steps. Each returns either the new view
 * time or a refusal notice; the caller stores an accepted time through ViewTime. Steps are done on
 * day numbers so the period step keeps its exact constant.
 */
#include "station/display/view_navigation.h"

#include "platform/clock.h"
#include "station/model/core_state.h"

namespace ostrel {

namespace {

double StepDays(DatedView view) { return view == DatedView::Period ? kPeriodStepDays : 1.0; }

NavigationStep Refused(const QString& notice) { return {false, {}, notice}; }

}  // namespace

QString ArchiveLimitNotice() { return QStringLiteral("Архив хранит данные только текущего и прошедшего месяца"); }

QString FutureNotice() { return QStringLiteral("Вы хотите вывести данные за срок, который еще не наступил"); }

QDateTime ArchiveLowerLimit(const QDateTime& present) {
  const QDate first(present.date().year(), present.date().month(), 1);
  // For example, a present of 15 March gives midnight UTC of 1 February.
  return QDateTime(first.addMonths(-1), QTime(0, 0), Qt::UTC);
}

QDateTime& ViewTime(CycleTimes& times, DatedView view) {
  switch (view) {
    case DatedView::Hourly: return times.HourlyViewTime;
    case DatedView::Journal: return times.JournalViewDate;
    case DatedView::Period: break;
  }
  // The period view falls through to the minute-table time.
  return times.MinuteTableTime;
}

NavigationStep StepBack(DatedView view, const QDateTime& current, const QDateTime& present) {
  const double proposed = zv::ToOleDate(current) - StepDays(view);
  if (proposed < zv::ToOleDate(ArchiveLowerLimit(present))) return Refused(ArchiveLimitNotice());
  return {true, zv::FromOleDate(proposed), {}};
}

NavigationStep StepForward(DatedView view, const QDateTime& current, const QDateTime& nowTime) {
  const double proposed = zv::ToOleDate(current) + StepDays(view);
  // Equality with NowTime passes, so a step landing exactly on now is accepted.
  if (proposed > zv::ToOleDate(nowTime)) return Refused(FutureNotice());
  return {true, zv::FromOleDate(proposed), {}};
}

NavigationStep ChosenDay(const QDate& chosen, const QDateTime& present, const QDateTime& nowTime) {
  // The chosen day is taken at UTC midnight before both limit tests.
  const QDateTime midnight(chosen, QTime(0, 0), Qt::UTC);
  if (midnight < ArchiveLowerLimit(present)) return Refused(ArchiveLimitNotice());
  if (midnight > nowTime) return Refused(FutureNotice());
  return {true, midnight, {}};
}

}  // namespace ostrel
