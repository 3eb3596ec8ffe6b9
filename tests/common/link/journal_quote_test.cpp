// What the line delivered, quoted in a journal line: control characters and
// the backslash escaped in one fixed form, a long quote cut with its whole
// length told; the trust check's fault quotes a field so.
#include "common/link/journal_quote.h"

#include <gtest/gtest.h>

#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"
#include "tests/support/link_bodies.h"
#include "tests/support/qstring_print.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

// No character a line end, a viewer or a terminal would act on.
bool OneReadableLine(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x98) return false;
  }
  return true;
}

TEST(JournalQuote, ControlCharactersEscapedLongTextCut) {
  const struct {
    QString text;
    qsizetype limit;
    const char* quote;
  } cases[] = {
      {Q("A B"), 10, "A B"},
      {Q("Гроза, град"), 20, "Гроза, град"},
      {Q("A\r\nB"), 20, "A\\x0D\\x0AB"},
      {Q("\t\x01\x1F\x7F"), 20, "\\x09\\x01\\x1F\\x7F"},
      {QString(QChar(0x98)), 20, "\\x98"},  // the byte cp1251 leaves undefined
      {QString(QChar(0)), 20, "\\x00"},
      {Q("C:\\TEMP"), 20, "C:\\x5CTEMP"},
      {Q("ABCDE"), 5, "ABCDE"},  // as long as the limit: whole
      {Q("ABCDEF"), 5, "ABCDE ... (всего 6 знаков)"},
      {Q("ABC\rD"), 5, "ABC ... (всего 5 знаков)"},  // an escape is never split
      {Q("AB\rD"), 6, "AB\\x0D ... (всего 4 знаков)"},
      {QString(), 5, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zv::JournalQuote(c.text, c.limit), Q(c.quote)) << c.quote;
  }
  // A message of 3000 characters with line breaks and control bytes: one
  // line, its quote within the limit, then the note.
  QString noise;
  for (int i = 0; noise.size() < 3000; ++i) noise += i % 7 == 0 ? Q("\r\n\x02") : Q("ЯZ;");
  const QString quote = zv::JournalQuote(noise, zv::kFrameQuoteLimit);
  EXPECT_TRUE(OneReadableLine(quote));
  EXPECT_TRUE(quote.endsWith(Q(" ... (всего %1 знаков)").arg(noise.size()))) << quote.toStdString();
  EXPECT_LE(quote.size() - Q(" ... (всего 3003 знаков)").size(), zv::kFrameQuoteLimit);
}

// Mended: the trust check quoted a field out of form as it came, line
// breaks, control bytes and all, at any length, into Kestan's Log.DAT and
// Prenta's link journal.
TEST(JournalQuote, TrustCheckFaultQuotesAFieldOnOneLine) {
  zv::ObserverDataBody body = testing_support::DemoStationBody(QStringLiteral("10.12.2026 12:00:00"));
  body.Field(zv::ObserverDataField::AirTemp) = Q("1\r\n2\x01") + QString(500, u'9');
  EXPECT_EQ(zv::ObserverDataBodyFault(zv::WriteObserverDataBody(body)),
            Q("поле 30 \"1\\x0D\\x0A2\\x01") + QString(26, u'9') + Q(" ... (всего 505 знаков)\" не по форме"));
  // A line break alone (a text byte, refused by the field's form).
  body.Field(zv::ObserverDataField::AirTemp) = Q("-2.5\r\n");
  EXPECT_EQ(zv::ObserverDataBodyFault(zv::WriteObserverDataBody(body)), Q("поле 30 \"-2.5\\x0D\\x0A\" не по форме"));
}

}  // namespace
