/*
 * Sorts the tagged blocks of one frame into the tower screen's report boxes and collects, in block
 * order, the voice files and telegram-log lines they cause. Boxes are updated in place while the
 * blocks are read, so a later block sees what an earlier one wrote.
 */
#include "controller/model/report_blocks.h"

#include "common/link/observer_data_frame.h"
#include "controller/model/tower_screen.h"

namespace kestan {

// Each phrase is looked for as a substring of the reasons text, so a text holding several phrases
// gives several sounds, spoken in this table's order, not the text's.
const std::array<ReasonPhrase, 14> kReasonPhrases{{
    {u"Уменьшение RVR", "prUmenshRVR.wav"},
    {u"Уменьшение ВНГО(ВВ)", "prUmenshNGO.wav"},
    {u"Увеличение количества облаков", "prUvelichOblakov.wav"},
    {u"Уменьшение МДВ", "prUmenshMDV.wav"},
    {u"Увеличение скорости ветра", "prUvelichVeter.wav"},
    {u"Увеличение скорости бокового ветра", "prUvelichBokVeter.wav"},
    {u"Увеличение RVR", "prUvelichRVR.wav"},
    {u"Увеличение ВНГО(ВВ)", "prUvelichNGO.wav"},
    {u"Уменьшение количества облаков", "prUmenshOblakov.wav"},
    {u"Увеличение МДВ", "prUvelichMDV.wav"},
    {u"Уменьшение скорости ветра", "prUmenshVeter.wav"},
    {u"Уменьшение скорости бокового ветра", "prUmenshBokVeter.wav"},
    {u"По требованию наблюдателя", "prPoTrebNabl.wav"},
    {u"Изменение направления ветра", "prIzmNaprVetra.wav"},
}};

BlockEffects HandleReportBlocks(TowerScreen& screen, const std::vector<zv::LinkItem>& blocks) {
  BlockEffects out;
  ReportBoxes& boxes = screen.Reports;
  // Set by a new SPECIAL, cleared once its reasons were spoken; lives for
  // this frame only.
  bool specialArrived = false;
  // The order of the blocks matters: a reasons block is spoken only when a new SPECIAL stood
  // before it in the same frame.
  for (const zv::LinkItem& block : blocks) {
    const QString& value = block.Value;
    if (block.Tag == QLatin1StringView(zv::kMetarTag)) {
      // Set by every METAR block, changed or not; the METAR is logged but never sounded.
      boxes.MetarPopupMade = true;
      if (value != boxes.Metar) {
        if (!zv::SameTextOrItsCut(boxes.Metar, value)) out.TeleLines << value;
        boxes.Metar = value;
      }
    } else if (block.Tag == QLatin1StringView(zv::kMetReportTag)) {
      // Chosen on every block, changed or not: 621 characters give 12 points, 620 give 18.
      boxes.MentarPoints = value.size() > kLongMetReport ? 12 : 18;
      if (value != boxes.Mentar) {
        // The same report, only cut otherwise for the frame (or to the cut
        // mark alone), is shown but neither announced nor logged again.
        if (zv::TakeObserverText(boxes.MentarKnown, value)) {
          // "SPECIAL" anywhere in the text, not only at its start, selects the SPECIAL sound.
          if (value.contains(QLatin1StringView("SPECIAL"))) {
            out.Sounds << QLatin1StringView(kGetSpecialWav);
            specialArrived = true;
          } else {
            out.Sounds << QLatin1StringView(kGetMetRepWav);
          }
          out.TeleLines << value;
        }
        boxes.Mentar = value;
      }
    } else if (block.Tag == QLatin1StringView(zv::kSpecialReasonTag)) {
      // The box always takes the reasons, even when nothing is spoken for them.
      boxes.Prichina = value;
      if (specialArrived) {
        for (const ReasonPhrase& reason : kReasonPhrases) {
          if (value.contains(QString::fromUtf16(reason.Phrase))) out.Sounds << QLatin1StringView(reason.VoiceFile);
        }
        // Cleared so that a second reasons block in the same frame speaks nothing.
        specialArrived = false;
      }
    } else if (block.Tag == QLatin1StringView(zv::kAdditionalInfoTag)) {
      // Colour and visibility are set on every block, also when the text is unchanged.
      boxes.MessaBackColor = kMessaInfoBlue;
      screen.MessaVisible = true;
      if (value != boxes.Messa) {
        // Only on a change: 91 characters give 12 points, 90 give 14.
        boxes.MessaPoints = value.size() > kLongAdditionalInfo ? 12 : 14;
        if (!zv::TakeObserverText(boxes.MessaKnown, value)) {
          // The same information, only cut otherwise for the frame (or to
          // the cut mark alone).
        } else if (!value.isEmpty()) {
          out.TeleLines << QStringLiteral("Доп. инф. - ") + value;
          out.Sounds << QLatin1StringView(kGetDopInfoWav);
        } else {
          // The removal sound plays even when the box was already empty; only the log line needs a
          // previous text.
          if (!boxes.Messa.isEmpty()) out.TeleLines << QStringLiteral("Дополнительная информация удалена");
          out.Sounds << QLatin1StringView(kKillDopInfoWav);
        }
        boxes.Messa = value;
      }
    }
  }
  return out;
}

}  // namespace kestan
