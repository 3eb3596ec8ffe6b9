#pragma once
// The date navigation of the main window's three dated views: the step back
// (ComChasMin), the step forward (ComChasPlus) and the date picker
// (KalendarTab), by view: 0 the hourly table (HourlyViewTime, a day a
// step), 1 the journal view (JournalViewDate, a day a step), 2 the period
// table (MinuteTableTime, three hours a step).
//
// The archive keeps the current and the previous month: a step back or a
// chosen day earlier than midnight of the 1st of the month before the
// present date is refused ("Архив хранит данные только текущего и
// прошедшего месяца"); a step forward or a chosen day later than NowTime is
// refused ("Вы хотите вывести данные за срок, который еще не наступил"),
// NowTime itself is accepted. The step back tests only the lower limit and
// the step forward only the upper one. The three-hour step is the decimal
// constant 0.1250000000001 of a day, as the system has it, added to day
// numbers (zv::ToOleDate) as the system adds it: its last digit lies below
// what a day number of these years holds, so the step is three hours.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace ostrel {

struct CycleTimes;

enum class DatedView { Hourly = 0, Journal = 1, Period = 2 };

inline constexpr double kPeriodStepDays = 0.1250000000001;

// The outcome of a navigation: the view's new time, or the notice of a
// refusal (and the view unchanged).
struct NavigationStep {
  bool Accepted = false;
  QDateTime Value;
  QString Refusal;
};

QString ArchiveLimitNotice();
QString FutureNotice();

// Midnight of the 1st of the month before the month of `present`.
QDateTime ArchiveLowerLimit(const QDateTime& present);

// The view's variable in the station's times.
QDateTime& ViewTime(CycleTimes& times, DatedView view);

// `present` is the present date of the computer (the program clock),
// `nowTime` the main cycle's NowTime.
NavigationStep StepBack(DatedView view, const QDateTime& current, const QDateTime& present);
NavigationStep StepForward(DatedView view, const QDateTime& current, const QDateTime& nowTime);
// A day chosen in the date picker; the period table then starts at its midnight.
NavigationStep ChosenDay(const QDate& chosen, const QDateTime& present, const QDateTime& nowTime);

}  // namespace ostrel
