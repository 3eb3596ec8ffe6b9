/*
 * Parses a protocol description file and builds its serial-port settings, commands and frames into
 * one complex of the exchange engine. A Loader holds a LineReader over the bytes. Build reads the
 * header up to DTR, creates the complex and records it in the table. It then walks KOM blocks
 * numbered from 0 and, inside each, KADR blocks numbered from 0; ReadKadrBody collects one frame's
 * keys and SetUpKadr hands them to the engine. Every fault that shows a message goes through Fail,
 * which yields 0, and Run then closes the port of a complex already made.
 */
#include "station/instruments/kom_file.h"

#include <QDir>
#include <QFile>

#include <optional>

#include "common/notice_text.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "station/model/operator_dialogs.h"

namespace ostrel {
namespace {

// The byte that stands for CR in Send and Answer texts ("¶" in cp1251).
constexpr char kPilcrow = '\xB6';
// The byte that the first pilcrow of a Send or Answer text is turned into.
constexpr char kCr = '\r';

// The answer ends with this placeholder when its end is given by length.
bool IsLengthMark(char c) { return c == 'X' || c == 'x'; }

// Lines of the file: CR LF ends a line; a lone CR or LF does too.
class LineReader {
 public:
  explicit LineReader(QByteArrayView data) : data_(data) {}
  bool AtEnd() const { return pos_ >= data_.size(); }
  // Returns the text before the next CR or LF and steps past that terminator. "a\r\nb" gives "a"
  // then "b", while "a\n\rb" gives "a", an empty line, then "b"; a final terminator leaves AtEnd
  // true rather than giving an empty last line.
  QByteArray Next() {
    qsizetype end = pos_;
    while (end < data_.size() && data_[end] != '\r' && data_[end] != '\n') ++end;
    QByteArray line = data_.sliced(pos_, end - pos_).toByteArray();
    pos_ = end;
    if (pos_ < data_.size()) {
      // CR followed by LF is taken as one terminator; a lone CR or a lone LF advances one byte.
      if (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
    return line;
  }

 private:
  QByteArrayView data_;
  qsizetype pos_ = 0;
};

// `key` must be upper case: the line is tried as written, then upper-cased, so "kom=0" matches
// "KOM=". Only the start of the line counts, so leading blanks defeat the match.
bool StartsWith(const QByteArray& line, const char* key) { return line.startsWith(key) || line.toUpper().startsWith(key); }

// Position of `key` (upper case) anywhere in the line, case ignored; -1 when absent.
qsizetype Find(const QByteArray& line, const char* key) { return line.toUpper().indexOf(key); }

// The text after `key` when the line holds it.
std::optional<QByteArray> ValueOf(const QByteArray& line, const char* key) {
  // The first occurrence anywhere in the line counts. The index comes from the upper-cased copy,
  // which has the same length, so the value keeps its own case.
  const qsizetype at = Find(line, key);
  if (at < 0) return std::nullopt;
  // The value is the whole rest of the line, with trailing blanks or text included.
  return line.mid(at + qstrlen(key));
}

double Number(const QByteArray& text) { return zv::Val(zv::FromCp1251(text)); }

// Two hexadecimal digits at `at`; -1 when they are not there.
int HexPair(QByteArrayView text, qsizetype at) {
  if (at + 2 > text.size()) return -1;
  const int hi = zv::HexDigit(text[at]);
  const int lo = zv::HexDigit(text[at + 1]);
  // "3F" gives 3 * 16 + 15 = 63.
  return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

bool IsHexText(const QByteArray& text) { return text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h'); }

// "&H" followed by pairs of hexadecimal digits, one byte per pair.
std::optional<QByteArray> HexSend(const QByteArray& text) {
  QByteArray out;
  // "&H0D0A" gives the two bytes 0x0D and 0x0A. An odd digit count fails because the last pair
  // lacks its second digit, and a bare "&H" gives an empty text.
  for (qsizetype i = 2; i < text.size(); i += 2) {
    const int b = HexPair(text, i);
    if (b < 0) return std::nullopt;
    out.append(static_cast<char>(b));
  }
  return out;
}

// "&H" + the first byte in hex + literal text, optionally ending "&H" + the
// last byte in hex.
std::optional<QByteArray> HexAnswer(const QByteArray& text) {
  // "&H02abc&H03" gives 0x02, "abc", 0x03. Without a second "&H", the rest is kept literally, as
  // in "&H02abcX". A second "&H" is accepted only as the last four characters, so "&H02a&H0"
  // fails.
  const int first = HexPair(text, 2);
  if (first < 0) return std::nullopt;
  QByteArray out(1, static_cast<char>(first));
  const QByteArray rest = text.mid(4);
  const qsizetype mark = rest.toUpper().indexOf("&H");
  if (mark < 0) return out + rest;
  if (rest.size() - mark != 4) return std::nullopt;
  const int last = HexPair(rest, mark + 2);
  if (last < 0) return std::nullopt;
  return out + rest.left(mark) + static_cast<char>(last);
}

// Only the first pilcrow becomes CR; any later one stays the raw byte.
void ReplaceFirstPilcrow(QByteArray& bytes) {
  const qsizetype at = bytes.indexOf(kPilcrow);
  if (at >= 0) bytes[at] = kCr;
}

int32_t Long(const QByteArray& text) { return zv::CLng(Number(text)); }

// " N" + a number written with its leading blank.
QString Numbered(int n) { return QStringLiteral(" ") + QString::number(n); }

// One frame's keys as read between KADR= and ENDKADR; a key not given stays empty or 0, and
// SetUpKadr treats 0 in gotoKadr and del as absent.
struct Kadr {
  QByteArray send;
  QByteArray answer;
  int32_t pause1 = 0;
  int32_t pause2 = 0;
  int32_t gotoKadr = 0;
  int32_t end = 0;
  int32_t del = 0;
};

class Loader {
 public:
  Loader(const QString& path, QByteArrayView data, zv::ExchangeSetup& devices, OperatorDialogs& dialogs,
         ComplexTable& table)
      : path_(path), lines_(data), devices_(devices), dialogs_(dialogs), table_(table) {}

  // Builds the complex; 0 when the file is wrong. A complex made before the
  // fault was found is left with its port closed: complexes are never
  // deleted, but a meter left out must not hold its line.
  int32_t Run() {
    // The port is closed only when a complex was created; its table entry stays.
    const int32_t result = Build();
    if (result == 0 && complex_ != 0) devices_._dvClosePortSimple(complex_);
    return result;
  }
  // Why Run gave 0: the specific text of the message, or why no message came.
  const QString& Fault() const { return fault_; }

 private:
  int32_t Build();
  enum class Box { kNotice, kMessageBox };
  enum class Step { kDone, kNextCommand, kFailed, kSilent };

  // `specific` is appended straight after the path, so each caller starts it with a blank. The
  // trimmed copy is kept for Fault. Fail returns 0 so that callers can return its result directly.
  int32_t Fail(const QString& specific, Box box) {
    fault_ = specific.trimmed();
    const QString text = QStringLiteral("Для измерителя, описанного в файле ") + path_ + specific + zv::LineBreak +
                         QStringLiteral("  Измеритель из конфигурации будет исключен");
    if (box == Box::kNotice)
      dialogs_.ShowMessage(text);
    else
      dialogs_.ShowMessageBox(text);
    return 0;
  }

  void AddToTable(const QString& portName, int32_t handle) {
    // With the table full, the complex is still built but not recorded.
    if (table_.ComplexCount >= ComplexTable::kCapacity) return;
    table_.Entries[static_cast<size_t>(table_.ComplexCount++)] = {path_, portName, handle};
  }

  // Reads a frame body up to ENDKADR; false after the message.
  bool ReadKadrBody(Kadr& k, int32_t* failed);
  int32_t SetUpKadr(const Kadr& k, int c, int f, int32_t resource, int32_t priority);

  const QString& path_;
  LineReader lines_;
  zv::ExchangeSetup& devices_;
  OperatorDialogs& dialogs_;
  ComplexTable& table_;
  int32_t complex_ = 0;
  // Set by any NameResurs= line met before a command header and never cleared; it turns on the
  // resource and priority setup in SetUpKadr.
  bool resourceAware_ = false;
  QString fault_;
};

int32_t Loader::Build() {
  // Header.
  int16_t port = 0;
  // A header key that never appears is passed to the engine as 0.
  int32_t baud = 0, parity = 0, bits = 0, stops = 0, rts = 0, dtr = 0;
  while (!lines_.AtEnd()) {
    const QByteArray line = lines_.Next();
    // Only lines starting with exactly three blanks and "//" are skipped; any line without '=' or
    // with an unknown key is ignored as well.
    if (line.startsWith("   //")) continue;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) continue;
    // The key is the whole text before '=', upper-cased and not trimmed, so "Port =" is not
    // recognised.
    const QByteArray key = line.left(eq).toUpper();
    const QByteArray value = line.mid(eq + 1);
    if (key == "PORT") {
      port = zv::CInt(Number(value));
    } else if (key == "BAUD") {
      baud = Long(value);
    } else if (key == "PARITY") {
      parity = Long(value);
    } else if (key == "BITS") {
      bits = Long(value);
    } else if (key == "STOPS") {
      stops = Long(value);
    } else if (key == "RTS") {
      rts = Long(value);
    } else if (key == "DTR") {
      dtr = Long(value);
      // The DTR line ends the header, so header keys after it are not read as header keys.
      break;
    }
  }
  // Port=3 gives the device name \\.\COM3.
  const QString portName = QStringLiteral("\\\\.\\COM") + QString::number(port);
  complex_ = devices_._dvCreateComplex(portName, baud, parity, bits, stops, rts, dtr);
  // Recorded even when creation failed, with handle 0.
  AddToTable(portName, complex_);
  if (complex_ == 0) {
    // The device the port name leads to and the system's reason, as the
    // other programs name their ports.
    const zv::PortFault fault = devices_.LastPortFault();
    return Fail(QStringLiteral(" не удается открыть порт ") + zv::WithDevice(portName, fault) + QStringLiteral(": ") +
                    fault.reason,
                Box::kNotice);
  }

  QByteArray resourceName;
  for (int c = 0;; ++c) {
    // End of input where the next command header would start ends the file successfully. So a file
    // with no commands gives a complex, and a blank line after the last ENDKOM is read as a bad
    // command header.
    if (lines_.AtEnd()) return complex_;
    // Skip to the command header, noting the resource name.
    QByteArray line;
    do {
      line = lines_.Next();
      if (Find(line, "NAMERESURS=") >= 0) {
        resourceAware_ = true;
        // Everything after the first 11 characters, which is the key only when it starts the line;
        // a later NameResurs line replaces the name.
        resourceName = line.mid(11);
      }
    } while (!StartsWith(line, "KOM=") && !lines_.AtEnd());
    // The resource is registered once, before command 0. A name first seen in a later command only
    // turns on resourceAware_.
    if (resourceAware_ && c == 0) {
      const QString name = zv::FromCp1251(resourceName);
      if (devices_._dvAddMutex(complex_, name) == 0)
        return Fail(QStringLiteral(" невозможно определить ресурс ") + name, Box::kNotice);
    }
    // The header must read exactly "KOM=" and the expected number: "KOM=1" for the second command,
    // while "KOM= 1" or "KOM=01" fail. Reaching the end without a header fails here too.
    if (!StartsWith(line, "KOM=") || line.mid(4) != QByteArray::number(c))
      return Fail(QStringLiteral(" указан неправильный заголовок команды "), Box::kNotice);

    // Reset for each command but carried across its frames; a Resurse= or Priority= line between
    // two frames applies to the later ones.
    int32_t resource = 0;
    int32_t priority = 0;
    for (int f = 0;; ++f) {
      // Up to the next frame header or the end of the command.
      bool kadrHeader = false;
      while (!lines_.AtEnd()) {
        line = lines_.Next();
        if (const auto v = ValueOf(line, "RESURSE=")) resource = Long(*v);
        if (const auto v = ValueOf(line, "PRIORITY=")) priority = Long(*v);
        // The ENDKADR of the previous frame was already consumed by ReadKadrBody, so "ENDKOM"
        // found anywhere in a line here ends the command.
        if (Find(line, "ENDKOM") >= 0) break;
        if (StartsWith(line, "KADR=")) {
          kadrHeader = true;
          break;
        }
      }
      if (!kadrHeader) {
        // No message is shown; Run still closes the port.
        if (f == 0) {
          // A command without frames leaves the meter out silently.
          fault_ = QStringLiteral("command %1 has no frame").arg(c);
          return 0;
        }
        // A command with at least one frame ends at ENDKOM or at end of input.
        break;
      }
      // "KADR=" must be followed exactly by the frame's number within its command, counting from
      // 0.
      if (line.mid(5) != QByteArray::number(f))
        return Fail(QStringLiteral(" указан неправильный номер или структура кадра в команде "), Box::kNotice);
      Kadr k;
      int32_t failed = 0;
      // `failed` holds Fail's 0, so the whole build stops after the message.
      if (!ReadKadrBody(k, &failed)) return failed;
      if (SetUpKadr(k, c, f, resource, priority) == 0) return 0;
    }
  }
}

bool Loader::ReadKadrBody(Kadr& k, int32_t* failed) {
  for (;;) {
    // End of input or a new frame header before ENDKADR both count as a missing ENDKADR.
    if (lines_.AtEnd()) {
      *failed = Fail(QStringLiteral(" указана неправильная структура кадра в команде (нет ENDKADR) "),
                     Box::kMessageBox);
      return false;
    }
    const QByteArray line = lines_.Next();
    if (StartsWith(line, "KADR=")) {
      *failed = Fail(QStringLiteral(" указана неправильная структура кадра в команде (нет ENDKADR) "),
                     Box::kMessageBox);
      return false;
    }
    // Tested before the keys, so keys on the ENDKADR line are ignored.
    if (Find(line, "ENDKADR") >= 0) return true;
    // Each key is looked up on every line, so one line may set several keys, and a later line
    // overrides an earlier one.
    if (auto v = ValueOf(line, "SEND=")) {
      if (IsHexText(*v)) {
        const auto bytes = HexSend(*v);
        if (!bytes) {
          *failed = Fail(QStringLiteral(" указана неправильная структура НЕХ формата кадра в команде "),
                         Box::kNotice);
          return false;
        }
        k.send = *bytes;
      } else {
        k.send = *v;
      }
    }
    if (auto v = ValueOf(line, "ANSWER=")) {
      if (IsHexText(*v)) {
        const auto bytes = HexAnswer(*v);
        if (!bytes) {
          *failed = Fail(QStringLiteral(" указана неправильная структура НЕХ формата кадра в команде "),
                         Box::kNotice);
          return false;
        }
        k.answer = *bytes;
      } else {
        k.answer = *v;
      }
    }
    if (auto v = ValueOf(line, "PAUSE1=")) k.pause1 = Long(*v);
    if (auto v = ValueOf(line, "PAUSE2=")) k.pause2 = Long(*v);
    if (auto v = ValueOf(line, "GOTO=")) k.gotoKadr = Long(*v);
    // "SEND=" contains "END=", so END is read only from lines without "SEND"; otherwise the Send
    // text would be parsed as the END value.
    if (Find(line, "SEND") < 0) {
      if (auto v = ValueOf(line, "END=")) k.end = Long(*v);
    }
    if (auto v = ValueOf(line, "DEL=")) k.del = Long(*v);
  }
}

int32_t Loader::SetUpKadr(const Kadr& kadr, int c, int f, int32_t resource, int32_t priority) {
  // Send and Answer must be non-empty and Pause1 non-zero.
  if (kadr.send.isEmpty() || kadr.answer.isEmpty() || kadr.pause1 == 0)
    return Fail(QStringLiteral(" указана неправильная структура кадра в команде "), Box::kNotice);
  QByteArray send = kadr.send;
  QByteArray answer = kadr.answer;
  ReplaceFirstPilcrow(send);
  ReplaceFirstPilcrow(answer);
  // The answer's first byte is passed as the start character and its last byte as the end
  // character.
  const int32_t startChar = static_cast<unsigned char>(answer.front());
  const char last = answer.back();
  const int32_t endChar = static_cast<unsigned char>(last);
  const bool byLength = IsLengthMark(last);
  const int32_t endFixed = byLength ? 0 : 1;
  // "\x02abc\x03" has 5 bytes, so endFixed is 1 and the length is 5 - 2 = 3. "\x02abcX" also has 5
  // bytes, so the end is given by length, endFixed is 0 and the length is 5 - 1 = 4.
  const int32_t answerLength = static_cast<int32_t>(answer.size()) - (byLength ? 1 : 2);
  // Only command 0 can get the long pause, and only with Pause2 over 200.
  const int32_t longPause = kadr.pause2 > 200 && c == 0 ? 1 : 0;

  if (devices_._dvStartNewKadr(complex_, c, send, static_cast<int32_t>(send.size()), startChar, 1, endChar, endFixed,
                               answerLength, kadr.pause1, 120, kadr.pause2, longPause, kadr.end, 0) == 0)
    return Fail(QStringLiteral(" не устанавливается кадр N") + Numbered(f), Box::kMessageBox);
  if (kadr.gotoKadr != 0 && devices_._dvSetErrorKadr(complex_, c, kadr.gotoKadr) == 0)
    return Fail(QStringLiteral(" неверно указан переход по ошибке кадра N") + Numbered(f), Box::kNotice);
  if (kadr.del != 0 && devices_._dvSetAdvanced(complex_, c, kadr.del) == 0)
    return Fail(QStringLiteral(" неверно указано условие включения кадра N") + Numbered(f), Box::kMessageBox);
  // `resource` and `priority` are the values read in this command before this frame's header.
  if (resourceAware_) {
    if (resource != 0 && f == 0) {
      if (devices_._dvSetMutexBehaviour(complex_, c, 1, 0) == 0)
        return Fail(QStringLiteral(" не устанавливается блокировка ресурса команды N") + Numbered(c),
                    Box::kMessageBox);
      if (devices_._dvSetFlagBehaviour(complex_, c, 1, 0, 0) == 0)
        return Fail(QStringLiteral(" не устанавливаются флажки сброса команды N") + Numbered(c), Box::kMessageBox);
    }
    // Because longPause needs c == 0, this runs only for later frames of command 0.
    if (resource != 0 && f > 0 && longPause == 1 && devices_._dvSetFlagBehaviour(complex_, c, 0, 0, 1) == 0)
      return Fail(QStringLiteral(" не устанавливаются флажки сброса команды N") + Numbered(c), Box::kMessageBox);
    if (priority != 0 && f == 0 && devices_._dvSetFlagBehaviour(complex_, c, 0, 1, 0) == 0)
      return Fail(QStringLiteral(" не устанавливаются флажки приоритета команды N") + Numbered(c),
                  Box::kMessageBox);
  }
  return 1;
}

}  // namespace

int32_t LoadKomFileData(const QString& path, QByteArrayView data, zv::ExchangeSetup& devices,
                        OperatorDialogs& dialogs, ComplexTable& table, QString* fault) {
  Loader loader(path, data, devices, dialogs, table);
  const int32_t handle = loader.Run();
  // Written on success too, then as the empty text of a Loader that never failed.
  if (fault != nullptr) *fault = loader.Fault();
  return handle;
}

int32_t LoadKomFile(const zv::ProgramFolders& folders, const QString& path, zv::ExchangeSetup& devices,
                    OperatorDialogs& dialogs, ComplexTable& table, QString* fault) {
  QFile file(folders.FsPath(path));
  // An unreadable file gives 0 without any message; `fault` gets the Qt error text.
  if (!file.open(QIODevice::ReadOnly)) {
    if (fault != nullptr) *fault = file.errorString();
    return 0;
  }
  const QByteArray data = file.readAll();
  return LoadKomFileData(path, data, devices, dialogs, table, fault);
}

int32_t LoadKomFile(const QString& path, zv::ExchangeSetup& devices, OperatorDialogs& dialogs,
                    ComplexTable& table, QString* fault) {
  return LoadKomFile(zv::FoldersIn(QDir::currentPath()), path, devices, dialogs, table, fault);
}

// "0A0B0C" gives 0x0A0B0C = 658188. "1F" gives 0x1F0000 = 2031616, because missing pairs still
// shift as zeros. The value never exceeds 0xFFFFFF, so the cast keeps it positive.
int32_t HexToLong(QStringView text) {
  uint32_t value = 0;
  for (qsizetype at : {0, 2, 4}) {
    int pair = -1;
    if (at + 2 <= text.size()) {
      const int hi = zv::HexDigit(text[at].unicode());
      const int lo = zv::HexDigit(text[at + 1].unicode());
      if (hi >= 0 && lo >= 0) pair = hi * 16 + lo;
    }
    value = value * 256 + static_cast<uint32_t>(pair < 0 ? 0 : pair);
  }
  return static_cast<int32_t>(value);
}

}  // namespace ostrel
