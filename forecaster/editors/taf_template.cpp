#include "forecaster/editors/taf_template.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <variant>

#include "common/notice_text.h"
#include "common/trend_converter.h"
#include "forecaster/editors/change_group.h"

namespace prenta {

namespace {

void Switch(TemplateField& f, bool on) { f.On = on; }
void Switch(TemplateList& l, bool on) { l.On = on; }

// Layer 2 (j = 1) or 3 (j = 2) of the header: its height, amount and type.
void SwitchHeaderLayer(TafHeader& h, int j, bool on) {
  Switch(h.MaskTAF[static_cast<size_t>(j + 8)], on);
  Switch(j == 1 ? h.cbLay22 : h.cbLay33, on);
  Switch(j == 1 ? h.cbCB22 : h.cbCB33, on);
}

QString Trimmed(const TemplateField& f) { return zv::TrimBlanks(f.Text); }

bool AllFigures(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

// A header field that refuses the composition: which, and whether it is
// empty or holds something else than its form.
struct HeaderFault {
  int Field = 0;
  bool Empty = false;
};

// ---- Times of the TAF as WMO FM 51 writes them since November 2008 ----
// The forecaster types the validity as day, first and last hour ("101212")
// and a change group's time as hours and minutes behind FM, TL (and AT
// under BECMG), as the TREND has them; the TAF states every hour with its
// day: the validity "1012/1112", a period "1013/1016", the FM group
// "FM101330". The days come from the validity, its day from the month
// nearest to today.

QDateTime HourOf(const QDate& date, int hour, int minute = 0) {
  return QDateTime(date, QTime(0, 0), QTimeZone::utc()).addSecs(hour * 3600 + minute * 60);
}

QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString DayHour(const QDateTime& t) { return Two(t.date().day()) + Two(t.time().hour()); }

// The date of day `day` nearest to `today`: in today's month, the one
// before or the one after; none for a day none of them has.
std::optional<QDate> DayNear(int day, const QDate& today) {
  std::optional<QDate> best;
  for (int m = -1; m <= 1; ++m) {
    const QDate month = today.addMonths(m);
    const QDate d(month.year(), month.month(), day);
    if (!d.isValid()) continue;
    if (!best || std::abs(today.daysTo(d)) < std::abs(today.daysTo(*best))) best = d;
  }
  return best;
}

// The validity: its first and last hour, and the group that states them.
struct TafValidity {
  QDateTime Start, End;
  QString Group;
};

// The typed validity DDHHhh (day, first hour 00-23, last hour 00-24): the
// last hour on the first's day when it is after the first, else on the next
// day; a last hour 24 stays "24" of the first day, as FM 51 writes the end
// of a day.
std::optional<TafValidity> ValidityOf(const QString& typed, const QDate& today) {
  if (!AllFigures(typed) || typed.size() != 6) return std::nullopt;
  const int first = typed.mid(2, 2).toInt();
  const int last = typed.mid(4, 2).toInt();
  const auto day = DayNear(typed.left(2).toInt(), today);
  if (!day || first > 23 || last > 24) return std::nullopt;
  TafValidity v;
  v.Start = HourOf(*day, first);
  v.End = last > first ? HourOf(*day, last) : HourOf(day->addDays(1), last);
  v.Group = DayHour(v.Start) + u'/' + (last == 24 ? Two(day->day()) + QStringLiteral("24") : DayHour(v.End));
  return v;
}

// The first moment at or after the validity's start at `hour`:`minute`.
QDateTime FirstAtOrAfter(const QDateTime& start, int hour, int minute) {
  const QDateTime t = HourOf(start.date(), hour, minute);
  return t < start ? t.addDays(1) : t;
}

QString TimeNotice(const QString& fault, const QString& todo, const QString& format) {
  return fault + zv::LineBreak + todo + zv::LineBreak + QStringLiteral("(Формат ввода ") + format + u')';
}

// The change group's time in the TAF: the group that stands for the change
// indicator FM ("FM101330"), or the period behind any other indicator
// (BECMG, TEMPO, a typed one: "1013/1016"). Typing faults get the TREND's
// notices; a time FM 51 cannot state gets a notice naming it: AT, a period
// without its end or its beginning, minutes in a period, FM with an end, a
// time outside the validity.
struct TafChangeTime {
  bool ReplacesIndicator = false;  // the FM group
  QString Group;
};
std::variant<TafChangeTime, QString> ChangeTimeOf(const TemplateBlock& b, const TafValidity& v) {
  const QString indicator = zv::TrimBlanks(b.cbPoint.Text);
  const bool fm = indicator.toUpper() == u"FM";
  const QString period = QStringLiteral("FM0000 TL0000");
  const QString fmOnly = QStringLiteral("FM0000");
  const QString number = QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое значение.");
  if (!b.Check1[0].IsOn()) {
    return fm ? TimeNotice(QStringLiteral("Не сформировано время группы FM."),
                           QStringLiteral("Включите пожалуйста время изменения и введите время начала FM."), fmOnly)
              : TimeNotice(QStringLiteral("Не сформирован период группы ") + indicator + u'.',
                           QStringLiteral("Включите пожалуйста время изменения и введите группы FM и TL."), period);
  }
  const QString t = b.MaskEdBox[0].Text;
  const QString at = DigitsAfter(t, QStringLiteral("AT"));
  if (at != u"____") {
    return TimeNotice(QStringLiteral("Группа AT") + at + QStringLiteral(" в TAF не применяется."),
                      QStringLiteral("Удалите пожалуйста время AT и укажите период изменения группами FM и TL."),
                      period);
  }
  const QString from = DigitsAfter(t, QStringLiteral("FM"));
  const QString till = DigitsAfter(t, QStringLiteral("TL"));
  const bool hasFrom = from != u"____";
  const bool hasTill = till != u"____";
  const bool fromWhole = !from.contains(u'_');
  const bool tillWhole = !till.contains(u'_');
  if (hasFrom && hasTill && (!fromWhole || !tillWhole)) return TemplateNoticeText(TemplateNotice::FmOrTl);
  if (!hasFrom && !hasTill) return TemplateNoticeText(TemplateNotice::NoChangeGroup);
  if (hasFrom && !fromWhole) return TemplateNoticeText(TemplateNotice::FmGroup);
  if (hasTill && !tillWhole) return TemplateNoticeText(TemplateNotice::TlGroup);
  const int fromHour = from.left(2).toInt();
  const int fromMinute = from.right(2).toInt();
  const int tillHour = till.left(2).toInt();
  const int tillMinute = till.right(2).toInt();
  if (hasFrom && (fromHour > 23 || fromMinute > 59)) return TemplateNoticeText(TemplateNotice::FmGroup);
  if (hasTill && (tillHour > 24 || tillMinute > 59 || (tillHour == 24 && tillMinute != 0))) {
    return TemplateNoticeText(TemplateNotice::TlGroup);
  }
  const QString typed = (hasFrom ? QStringLiteral("FM") + from : QString()) +
                        (hasFrom && hasTill ? QStringLiteral(" ") : QString()) +
                        (hasTill ? QStringLiteral("TL") + till : QString());
  const auto outside = [&] {
    return TimeNotice(QStringLiteral("Время ") + typed + QStringLiteral(" вне периода действия TAF ") + v.Group + u'.',
                      number, fm ? fmOnly : period);
  };

  if (fm) {
    if (!hasFrom) {
      return TimeNotice(QStringLiteral("Не сформировано время группы FM."),
                        QStringLiteral("Введите пожалуйста время начала изменения FM."), fmOnly);
    }
    if (hasTill) {
      return TimeNotice(QStringLiteral("Группа FM в TAF не имеет времени окончания TL") + till + u'.',
                        QStringLiteral("Удалите пожалуйста время TL."), fmOnly);
    }
    const QDateTime when = FirstAtOrAfter(v.Start, fromHour, fromMinute);
    if (when >= v.End) return outside();
    return TafChangeTime{true, QStringLiteral("FM") + DayHour(when) + Two(fromMinute)};
  }
  if (!hasTill) {
    return TimeNotice(QStringLiteral("Группа ") + indicator + u' ' + typed +
                          QStringLiteral(" в TAF требует времени окончания TL."),
                      QStringLiteral("Введите пожалуйста время окончания изменения."), period);
  }
  if (!hasFrom) {
    return TimeNotice(QStringLiteral("Группа ") + indicator + u' ' + typed +
                          QStringLiteral(" в TAF требует времени начала FM."),
                      QStringLiteral("Введите пожалуйста время начала изменения."), period);
  }
  if (fromMinute != 0 || tillMinute != 0) {
    return TimeNotice(QStringLiteral("Период ") + typed + QStringLiteral(" группы ") + indicator +
                          QStringLiteral(" в TAF задается целыми часами."),
                      QStringLiteral("Исправьте пожалуйста минуты на 00."), period);
  }
  const QDateTime begin = FirstAtOrAfter(v.Start, fromHour, 0);
  QDateTime end = HourOf(begin.date(), tillHour);
  if (end <= begin) end = end.addDays(1);
  if (begin >= v.End || end > v.End) return outside();
  return TafChangeTime{false, DayHour(begin) + u'/' +
                                  (tillHour == 24 ? Two(begin.date().day()) + QStringLiteral("24") : DayHour(end))};
}

// A number field of the header (speed, gust, height) as the group takes it:
// its figures with leading zeros to `width`.
std::optional<QString> HeaderNumber(const TemplateField& f, int width) {
  const QString t = Trimmed(f);
  if (!AllFigures(t)) return std::nullopt;
  return t.rightJustified(width, u'0');
}

// A header layer: amount, coded height (three figures), type (unless at its
// blank entry or switched off).
std::variant<QString, HeaderFault> HeaderLayer(const TafHeader& h, const TemplateList& amount, int field,
                                               const TemplateList& type) {
  const TemplateField& height = h.MaskTAF[static_cast<size_t>(field)];
  const auto code = HeaderNumber(height, 3);
  if (!code || code->size() != 3) return HeaderFault{field, Trimmed(height).isEmpty()};
  return QString(amount.Text + *code + (type.On && type.Position != 2 ? type.Text : QString())).remove(u' ');
}

// The header's groups, each field checked: the first one empty or not in
// its form refuses the TAF.
std::variant<QStringList, HeaderFault> HeaderGroups(const TafHeader& h, const QDate& today, TafValidity& validity) {
  const auto field = [&h](int k) { return Trimmed(h.MaskTAF[static_cast<size_t>(k)]); };
  const auto fault = [&field](int k) { return HeaderFault{k, field(k).isEmpty()}; };
  QStringList groups{h.cbTAF.Text.simplified().isEmpty() ? QStringLiteral("TAF") : h.cbTAF.Text.simplified()};
  const QString location = field(0).toUpper();
  const auto letter = [](QChar c) { return c >= u'A' && c <= u'Z'; };
  if (location.size() != 4 || !std::all_of(location.begin(), location.end(), letter)) return fault(0);
  groups << location;
  const QString issued = h.MaskTAF[1].Text.left(6);
  if (!AllFigures(issued) || issued.size() != 6) return HeaderFault{1, field(1).size() <= 1};
  groups << issued + u'Z';
  const auto valid = ValidityOf(field(2), today);
  if (!valid) return fault(2);
  validity = *valid;
  groups << validity.Group;

  const QString direction = field(3).toUpper();
  if (direction != u"VRB" && !(AllFigures(direction) && direction.size() == 3)) return fault(3);
  const auto speed = HeaderNumber(h.MaskTAF[4], 2);
  if (!speed) return fault(4);
  QString wind = direction + (h.ckP1.Ticked ? QStringLiteral("P") : QString()) + *speed;
  if (h.ckG.Ticked) {
    const auto gust = HeaderNumber(h.MaskTAF[5], 2);
    if (!gust) return fault(5);
    wind += u'G' + (h.ckP2.Ticked ? QStringLiteral("P") : QString()) + *gust;
  }
  groups << wind + QStringLiteral("MPS");

  // CAVOK stands for visibility, weather and clouds.
  const QString visibility = field(6).toUpper();
  if (visibility == u"CAVOK") return groups << visibility;
  if (!AllFigures(visibility) || visibility.size() != 4) return fault(6);
  groups << visibility;
  if (h.ckTAF[0].Ticked) {
    const QString weather = field(7).remove(u' ');
    if (weather.isEmpty()) return fault(7);
    const QString& i = h.cbPOGODA.Text;
    groups << (i == u"FBL" ? QStringLiteral("-") : i == u"HVY" ? QStringLiteral("+") : QString()) + weather;
  }

  const int first = h.cbLay11.Position;
  if (first == 0 || first == 6) return groups << h.cbLay11.Text;  // SKC or NSC
  const std::array<std::tuple<const TemplateList*, int, const TemplateList*, bool>, 3> layers{{
      {&h.cbLay11, 8, &h.cbCB11, true},
      {&h.cbLay22, 9, &h.cbCB22, h.ckTAF[1].IsOn()},
      {&h.cbLay33, 10, &h.cbCB33, h.ckTAF[1].IsOn() && h.ckTAF[2].IsOn()},
  }};
  for (const auto& [amount, k, type, on] : layers) {
    if (!on) continue;
    const auto layer = HeaderLayer(h, *amount, k, *type);
    if (const auto* f = std::get_if<HeaderFault>(&layer)) return *f;
    groups << std::get<QString>(layer);
    if (first == 5) break;  // VV: the height alone
  }
  return groups;
}

}  // namespace

TafHeader DesignTafHeader() {
  TafHeader h;
  h.cbTAF.Items = {QStringLiteral("TAF"), QStringLiteral("TAF AMD")};
  h.cbTAF.Choose(0);
  h.cbPOGODA.Items = {QStringLiteral("FBL"), QStringLiteral("MOD"), QStringLiteral("HVY")};
  h.cbLay11.Items = FirstLayerAmounts();
  h.cbLay22.Items = CloudAmounts();
  h.cbLay33.Items = CloudAmounts();
  const QStringList types{QStringLiteral("CB"), QStringLiteral("TCU"), QStringLiteral("      ")};
  for (TemplateList* l : {&h.cbCB11, &h.cbCB22, &h.cbCB33}) l->Items = types;
  h.cbCB11.Type(QStringLiteral(" "));
  const char16_t* masks[kTafHeaderFields] = {u"????", u"######Z", u"######", u"AAA", u"###", u"###",
                                             u"AAAA?", u"????",   u"###",    u"###", u"###"};
  for (int k = 0; k < kTafHeaderFields; ++k) {
    TemplateField& f = h.MaskTAF[static_cast<size_t>(k)];
    f.Mask = QString::fromUtf16(masks[k]);
    f.Prompt = QChar(u' ');
    f.Text = UntouchedText(f.Mask, f.Prompt);
  }
  h.ckP1.Ticked = false;
  h.ckP2.Ticked = false;
  return h;
}

void LoadTafHeader(TafHeader& h) {
  h.cbLay11.Choose(0);
  TafFirstLayerPicked(h);
  h.cbCB11.Choose(0);
  h.cbLay22.Choose(1);
  h.cbCB22.Choose(0);
  h.cbLay33.Choose(2);
  h.cbCB33.Choose(0);
}

void TafFirstLayerPicked(TafHeader& h) {
  if (IsCloudAmount(h.cbLay11.Position)) {
    Switch(h.MaskTAF[8], true);
    Switch(h.cbCB11, true);
    for (int j = 1; j <= 2; ++j) {
      TemplateTick& box = h.ckTAF[static_cast<size_t>(j)];
      box.Enabled = true;
      if (box.IsOn()) {
        SwitchHeaderLayer(h, j, true);
      } else if (j == 1) {
        SwitchHeaderLayer(h, 1, false);
        return;  // layer 3 as it was
      } else {
        SwitchHeaderLayer(h, 2, false);
      }
    }
    return;
  }
  Switch(h.cbCB11, false);
  Switch(h.MaskTAF[8], h.cbLay11.Position == 5);
  Switch(h.cbCB22, false);
  Switch(h.cbCB33, false);
  Switch(h.MaskTAF[9], false);
  Switch(h.MaskTAF[10], false);
  h.ckTAF[1].Enabled = false;
  h.ckTAF[2].Enabled = false;
  Switch(h.cbLay22, false);
  Switch(h.cbLay33, false);
}

void TafBoxTicked(TafHeader& h, int i) {
  if (i < 0 || i > 2) return;
  const bool ticked = h.ckTAF[static_cast<size_t>(i)].Ticked;
  switch (i) {
    case 0:
      Switch(h.MaskTAF[7], ticked);
      Switch(h.cbPOGODA, ticked);
      break;
    case 1:
      SwitchHeaderLayer(h, 1, ticked);
      if (ticked) {
        h.ckTAF[2].Enabled = true;
        if (h.ckTAF[2].Ticked) SwitchHeaderLayer(h, 2, true);
      } else {
        SwitchHeaderLayer(h, 2, false);
        h.ckTAF[2].Enabled = false;
      }
      break;
    default:
      SwitchHeaderLayer(h, 2, ticked);
      break;
  }
}

void TafGustTicked(TafHeader& h) {
  Switch(h.MaskTAF[5], h.ckG.Ticked);
  h.ckP2.Enabled = h.ckG.Ticked;
}

int TafFieldRefused(const TafHeader& h, int k, int position) {
  if (k < 0 || k + 1 >= kTafHeaderFields) return kFocusStays;
  if (position != MaskPositions(h.MaskTAF[static_cast<size_t>(k)].Mask)) return kFocusStays;
  return h.MaskTAF[static_cast<size_t>(k + 1)].On ? k + 1 : kFocusStays;
}

TafComposition ComposeTaf(const TafHeader& header, const TemplateBlock& block, const QDate& today) {
  TafValidity validity;
  const auto head = HeaderGroups(header, today, validity);
  if (const auto* fault = std::get_if<HeaderFault>(&head)) {
    return {TafHeaderNoticeText(fault->Field, fault->Empty), {}, {}};
  }
  QStringList groups = std::get<QStringList>(head);
  // The time comes first, as the change group's first element; the TREND's
  // reading then finds it complete.
  std::optional<TafChangeTime> time;
  if (block.cbPoint.Position != 0) {
    auto t = ChangeTimeOf(block, validity);
    if (const auto* notice = std::get_if<QString>(&t)) return {*notice, {}, {}};
    time = std::get<TafChangeTime>(t);
  }
  const auto read = ReadChangeGroup(block);
  if (const auto* notice = std::get_if<TemplateNotice>(&read)) return {TemplateNoticeText(*notice), {}, {}};
  ChangeGroup g = std::get<ChangeGroup>(read);
  if (g.Nosig) return {{}, groups.join(u' '), TrendTexts{g.Indicator, QStringLiteral("TREND ") + g.Indicator}};
  if (time->ReplacesIndicator) {
    g.Indicator = time->Group;
    g.Time.clear();
  } else {
    g.Time = time->Group;
  }
  // Named as the TAF writes it: "FM101500", "TEMPO 1013/1016".
  if (StatesNoElement(g)) return {NoElementNotice(g, QStringLiteral("TAF")), {}, {}};
  return {{}, (groups << CodedGroups(g)).join(u' '), {}};
}

QString TafHeaderNoticeText(int field, bool empty) {
  struct Named {
    const char16_t* Name;
    const char16_t* Format;
  };
  static constexpr Named kFields[kTafHeaderFields] = {
      {u"Местоположение", u"CCCC"},       {u"Дата и время запуска", u"000000Z"},
      {u"Дата и период действия", u"000000"}, {u"Ветер: направление", u"000 или VRB"},
      {u"Ветер: скорость", u"00"},        {u"Ветер: порыв", u"00"},
      {u"Видимость", u"0000 или CAVOK"},  {u"Погода", u"WW или WWWW"},
      {u"Обл. слой 1", u"hhh"},           {u"Обл. слой 2", u"hhh"},
      {u"Обл. слой 3", u"hhh"},
  };
  const Named& f = kFields[std::clamp(field, 0, kTafHeaderFields - 1)];
  const QString name = QStringLiteral("поле \"") + QString::fromUtf16(f.Name) + QStringLiteral("\" заголовка TAF.");
  return (empty ? QStringLiteral("Не заполнено ") : QStringLiteral("Неправильно заполнено ")) + name + zv::LineBreak +
         (empty ? QStringLiteral("Введите пожалуйста необходимое значение.")
                : QStringLiteral("Исправьте, пожалуйста вводимое Вами значение.")) +
         zv::LineBreak + QStringLiteral("(Формат ввода ") + QString::fromUtf16(f.Format) + u')';
}

void StoreTafComposition(TafTemplateState& state, const TafComposition& composition) {
  state.TrendOk = composition.Notice.isEmpty();
  if (!state.TrendOk) return;
  state.ManTAF = composition.Taf;
  if (composition.Nosig) {
    state.ManMetarTrend = composition.Nosig->Metar;
    state.ManMetrepTrend = composition.Nosig->MetReport;
  }
}

}  // namespace prenta
