/*
 * Parses the "fault" key into a fault kind with an optional count of answers, and hands out one
 * fault per answer until that count runs out; ParseSimNumber reads plain numeric keys.
 */
#include "sim/meters/answer_fault.h"

#include <QStringList>

#include <algorithm>

namespace sim {

bool AnswerFaults::Configure(const QString& value, std::initializer_list<AnswerFault> accepted, QString* error) {
  // Blanks are collapsed and the text lower-cased before splitting, so "Checksum   3" reads as the
  // two words checksum and 3.
  const QStringList words = value.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  auto fail = [&] {
    if (error) *error = QStringLiteral("fault: %1 (none, checksum, status, novalue or silent, and a count)").arg(value);
    return false;
  };
  if (words.isEmpty() || words.size() > 2) return fail();
  AnswerFault f = AnswerFault::kNone;
  const QString& w = words[0];
  if (w == u"none") f = AnswerFault::kNone;
  else if (w == u"checksum") f = AnswerFault::kChecksum;
  else if (w == u"status") f = AnswerFault::kStatus;
  else if (w == u"novalue") f = AnswerFault::kNoValue;
  else if (w == u"silent") f = AnswerFault::kSilent;
  else return fail();
  // None and silent are accepted for every meter; any other kind must be in the meter's own list.
  if (f != AnswerFault::kNone && f != AnswerFault::kSilent && std::find(accepted.begin(), accepted.end(), f) == accepted.end()) {
    if (error) *error = QStringLiteral("fault %1: this meter type has no such fault").arg(w);
    return false;
  }
  // -1 means no count, so the fault lasts until it is configured again; a given count must be 1 or
  // more.
  int64_t count = -1;
  if (words.size() == 2) {
    bool ok = false;
    count = words[1].toLongLong(&ok);
    if (!ok || count < 1) return fail();
  }
  // Both fields are assigned only after every check has passed, so a bad value keeps the previous
  // fault.
  fault_ = f;
  left_ = count;
  return true;
}

AnswerFault AnswerFaults::Next() {
  // For "checksum 2", left_ goes 2 then 1 and both answers get checksum; at 0 the fault turns to
  // none, and it stays none because left_ no longer changes.
  if (left_ == 0) fault_ = AnswerFault::kNone;
  const AnswerFault f = fault_;
  if (left_ > 0) --left_;
  return f;
}

bool ParseSimNumber(const QString& value, double* number, QString* error) {
  bool ok = false;
  const double v = value.trimmed().toDouble(&ok);
  if (!ok) {
    if (error) *error = QStringLiteral("not a number: %1").arg(value);
    return false;
  }
  *number = v;
  return true;
}

}  // namespace sim
