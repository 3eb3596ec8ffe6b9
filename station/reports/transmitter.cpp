#include "station/reports/transmitter.h"

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "station/reports/telegrams.h"

namespace ostrel {

namespace {

// The text with each line break (a run of CR and LF with the blanks around
// it) as one blank, and blanks at both ends dropped.
QString WithoutLineBreaks(const QString& text) {
  QString out;
  out.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i] == u' ' || text[i] == u'\r' || text[i] == u'\n') {
      qsizetype j = i;
      bool lineBreak = false;
      while (j < text.size() && (text[j] == u' ' || text[j] == u'\r' || text[j] == u'\n')) {
        lineBreak = lineBreak || text[j] != u' ';
        ++j;
      }
      if (lineBreak) {
        out += u' ';
      } else {
        out += QStringView(text).mid(i, j - i);
      }
      i = j;
    } else {
      out += text[i++];
    }
  }
  return WithoutOuterBlanks(out);
}

QString TimeOf(const TransmitterInputs& in) { return zv::FormatTime(in.NowTime, u"hh:mm:ss"); }

void Arm(TransmitterState& s, ArmedTelegram telegram) {
  s.TelegramToSend = std::move(telegram.Text);
  s.TelegramJournalText = std::move(telegram.JournalText);
  s.TelegramReceipt.clear();
  s.TelegramPending = true;
  s.TelegramRetries = 0;
}

void Success(const TransmitterInputs& in, TransmitterStep& out) {
  const QString text = QStringLiteral("Сообщение передано станции связи. Квитанция получена.");
  out.Messages.Journal(text);
  out.Messages.StatusLine(7, true, TimeOf(in) + QStringLiteral(" - ") + text);
  out.State.TelegramPending = false;
}

void Rejection(const QString& reply, TransmitterStep& out) {
  out.EnableSendSvodka = true;
  // The detail begins at the receipt's character number "length of the
  // reply", wherever in the receipt the reply stood.
  const QString text = QStringLiteral("Ошибка в телеграмме. ") + out.State.TelegramReceipt.mid(reply.size() - 1);
  out.Messages.Notice(text);
  out.Messages.Journal(text);
  out.State.TelegramPending = false;
}

// Step 9: no receipt.
void NoReceipt(const TransmitterInputs& in, TransmitterStep& out) {
  TransmitterState& s = out.State;
  ++s.TelegramRetries;
  if (s.TelegramRetries < kGiveUpRun) {
    switch (in.DispatchMode) {
      case 1: {
        const QByteArray fill(kFillBytes, kFillByte);
        out.Send += fill + zv::ToCp1251(s.TelegramToSend) + fill;
        break;
      }
      case 2:
        out.ToFolders.push_back({s.TelegramToSend, s.TelegramJournalText});
        s.TelegramPending = false;
        break;
      case 4: out.Send += zv::ToCp1251(s.TelegramToSend); break;
      default: break;  // mode 3 transmits nothing
    }
    return;
  }
  out.EnableSendSvodka = true;
  out.Messages.Journal(QStringLiteral("*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма ") + s.TelegramToSend.mid(1, 19) +
                       QStringLiteral("...  НЕ ПЕРЕДАНА ***"));
  out.Messages.StatusLine(12, true,
                          TimeOf(in) + QStringLiteral(" - *** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма не передана !!!"));
  s.TelegramPending = false;
}

// One run for the armed telegram.
void RunFor(const TransmitterInputs& in, TransmitterStep& out) {
  TransmitterState& s = out.State;
  // Before the first transmission nothing on the line can be this
  // telegram's receipt.
  s.TelegramReceipt = s.TelegramRetries == 0 ? QString() : TelegramReceiptOf(in.Received, in.DispatchMode);
  const QString& receipt = s.TelegramReceipt;
  if (in.DispatchMode == 1 && ReceiptConfirms(receipt, s.TelegramToSend)) {
    Success(in, out);
    return;
  }
  if (in.DispatchMode == 4 && !receipt.isEmpty()) {
    const auto& replies = in.ModeFourReplies;
    if (receipt == replies[kSpeciOk] || receipt == replies[kMetarOk]) {
      out.EnableSendSvodka = true;
      Success(in, out);
      return;
    }
    for (const ModeFourReply error : {kMetarError, kSpeciError}) {
      if (!replies[error].isEmpty() && receipt.contains(replies[error])) {
        Rejection(replies[error], out);
        return;
      }
    }
  }
  NoReceipt(in, out);
}

}  // namespace

TransmitterState ArmTelegram(const TransmitterState& state, ArmedTelegram telegram) {
  TransmitterState s = state;
  if (s.TelegramPending) {
    s.WaitingTelegrams.push_back(std::move(telegram));
  } else {
    Arm(s, std::move(telegram));
  }
  return s;
}

TransmitterStep CheckTelegramReceipt(const TransmitterInputs& in) {
  TransmitterStep out;
  out.State = in.Transmitter;
  TransmitterState& s = out.State;
  while (s.TelegramPending) {
    RunFor(in, out);
    if (s.TelegramPending || s.WaitingTelegrams.empty()) break;
    // The telegram has ended: the next one waiting takes its place. Handed
    // to the exchange folders it goes at once; on the line its first
    // transmission comes at the next run.
    Arm(s, std::move(s.WaitingTelegrams.front()));
    s.WaitingTelegrams.pop_front();
    if (in.DispatchMode != 2) break;
  }
  return out;
}

QString TelegramReceiptOf(const QByteArray& bytes, int dispatchMode) {
  QByteArray receipt;
  bool started = false;
  for (const char byte : bytes.left(kReceiptReadLimit)) {
    if (byte == kSoh) started = true;
    if (byte == kEtx) {
      receipt += byte;
      break;
    }
    if (started || dispatchMode == 4) receipt += byte;
  }
  return zv::FromCp1251(receipt);
}

bool ReceiptConfirms(const QString& receipt, const QString& telegram) {
  if (receipt.size() < 2 || receipt.front() != QChar(kSoh) || receipt.back() != QChar(kEtx)) return false;
  return WithoutLineBreaks(receipt.mid(1, receipt.size() - 2)) == WithoutLineBreaks(telegram);
}

}  // namespace ostrel
