#pragma once
// Telegrams for the communications station, as plain functions: the template
// file Vekl_Tel.ini (read once at start), the template filler with its three
// sequence counters, the two line layouts and the OEM text of the exchange
// file.
//
// A telegram is built in two steps: FillTelegramTemplate wraps the report
// text in the station's header and end ("{TEXT}", "{DATE}", "{РРР}",
// "{ЦЦЦ}"), then a layout breaks it into lines of the width the station
// accepts, each ending with CR CR LF: WrapTelegramLinesWx (57 columns,
// groups of at most 51 characters, the groups of one weather run kept on one
// line) for every telegram but the SYNOP, WrapTelegramLines (70 columns,
// groups of at most 41) for the SYNOP. A layout refuses a telegram with a
// group too long, with a notice. ToOemText gives the bytes of the exchange
// file "svodka.DAT" (cp866).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/telegram_state.h"

namespace ostrel {

// ---- The template file ----

// What the template reader read.
struct TelegramTemplatesRead {
  bool Ok = true;  // false: a value is missing; the message box is said, the program must end
  TelegramTemplateSet Templates;
  OperatorMessages Messages;
};

// Reads Vekl_Tel.ini of the program folder (dispatch modes 2 to 4): the
// eight report templates, in mode 4 the replies of the communications
// station, then the kinds of other telegrams (tel1, tel2 ... of section
// Telegrams_dop, at most 100, the list ending at the first one missing) with
// their templates. A template or reply missing or empty gives the message
// box "Не определен параметр " & key & " в секции " & section and Ok false.
TelegramTemplatesRead ReadTelegramTemplates(const ReportFileInputs& files);

// The character codes of a value of the template file: each decimal code of
// 0 to 255 between angle brackets ("<13>") becomes the cp1251 character of
// that code. A "<" not followed by such a code and ">" stays as written.
QString DecodeTemplateCodes(const QString& value);

// ---- Filling ----

// The main cycle's step of every second: in minutes 0 and 30 all three
// counters restart at "А" (192); then any counter at 0 or 220 becomes 192.
void KeepTelegramCounters(TelegramCounterArray& counters, int minute);

// The telegram of `text` in `tmpl`: the template's first "{TEXT}" replaced by
// the text (a template without it gives ""), then every "{DATE}" by `date`,
// every "{РРР}" by "РР" and the letter of counter 3, every "{ЦЦЦ}" by "ЦЦ"
// and the letter of counter 2 when the telegram holds "ЖОРН10", else of
// counter 1; placeholders are found in any letter case, the counter used
// moves on by one letter, after "Ы" comes "А".
QString FillTelegramTemplate(const QString& text, const QString& tmpl, const QString& date,
                             TelegramCounterArray& counters);

// The date group DDHHMM of `time`.
QString TelegramDateGroup(const QDateTime& time);

// ---- Line layout ----

// The line end of a telegram (the layout's breaks, and the observer's lines).
inline constexpr char16_t kTelegramLineEnd[] = u"\r\r\n";

// `text` laid out in lines of 57 columns, groups of at most 51 characters,
// the groups of one weather run on one line; "" when a group is too long,
// with the refusal notice naming the telegram `name` in `messages`.
QString WrapTelegramLinesWx(const QString& text, const QString& name, OperatorMessages& messages);
// The same in 70 columns with groups of at most 41, without the weather
// rule (the SYNOP).
QString WrapTelegramLines(const QString& text, const QString& name, OperatorMessages& messages);

// `text` without the blanks at its two ends (other white space stays).
QString WithoutOuterBlanks(QStringView text);

// ---- The exchange file ----

// The bytes of `text` in the OEM code page (cp866), the Ukrainian "І" and
// "і" written as the Latin "I" and "i", blanks at both ends dropped.
QByteArray ToOemText(const QString& text);

}  // namespace ostrel
