// Settings read through a table: any file must read every kind without a
// crash or a hang, leave each variable either at its preset or at a value its
// rules accept, and show notices only for the entries that give one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/profile.h"
#include "platform/settings_reader.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      zv::FromCp1251(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const zv::Profile p = zv::Profile::FromText(text);

  // The keys of the file's section S, read as every kind, and a few fixed ones.
  QStringList keys = p.SectionKeys(QStringLiteral("S"));
  keys << QStringLiteral("Kolizmerit") << QStringLiteral("GerKonM") << QStringLiteral("K_T_A1M");
  if (keys.size() > 16) keys.resize(16);

  using zv::SettingKind;
  const SettingKind kinds[] = {SettingKind::Integer, SettingKind::Long,   SettingKind::Flag,
                               SettingKind::Number,  SettingKind::Hex,    SettingKind::Text,
                               SettingKind::Folder,  SettingKind::Choice};
  struct Vars {
    int16_t period = 30;
    uint8_t mask = 0;
    float coef = 0;
    bool flag = false;
    QString name;
    int16_t type = 0;
  };
  std::vector<Vars> vars(static_cast<size_t>(keys.size()) * std::size(kinds));
  std::vector<zv::SettingEntry> table;
  size_t n = 0;
  int expectedNotices = 0;
  for (const QString& key : keys) {
    for (const SettingKind kind : kinds) {
      Vars& v = vars[n++];
      zv::SettingEntry e{.section = QStringLiteral("s"), .key = key, .kind = kind, .trim = (n % 2) == 0,
                         .choices = {{QStringLiteral("Imit"), 1000}, {QString::fromUtf8("ФИ-1"), 9}}};
      switch (kind) {
        case SettingKind::Integer:
        case SettingKind::Long:
          e.target = zv::Into(v.period).Preset(30);
          e.accept = zv::Range(1, 60);
          break;
        case SettingKind::Flag:
          e.target = zv::Into(v.flag);
          break;
        case SettingKind::Number:
          e.target = zv::Into(v.coef).Preset(1);
          break;
        case SettingKind::Hex:
          e.target = zv::Into(v.mask);
          break;
        case SettingKind::Text:
        case SettingKind::Folder:
          e.target = zv::Into(v.name);
          break;
        case SettingKind::Choice:
          e.target = zv::Into(v.type);
          break;
      }
      e.missing = zv::WithNotice(QStringLiteral("missing"));
      e.rejected = zv::WithNotice(QStringLiteral("rejected"));
      ++expectedNotices;
      table.push_back(std::move(e));
    }
  }
  int shown = 0;
  QString last;
  const QString formFault = QString::fromUtf8(" Значение параметра ");
  const zv::SettingsEnd end = zv::ReadSettings(
      p, table,
      [&](zv::SettingBox, const QString& t) {
        Check(t == QStringLiteral("missing") || t == QStringLiteral("rejected") || t.startsWith(formFault));
        last = t;
        ++shown;
      },
      QStringLiteral("Velk2_F.ini"));
  // A number setting that is no number ends the reading with its notice,
  // which names the key and the file.
  Check(end == zv::SettingsEnd::Completed ||
        (end == zv::SettingsEnd::EndProgram && last.startsWith(formFault) && last.contains(u"Velk2_F.ini")));
  Check(shown <= expectedNotices);
  // What is read as present is a number as a whole: the platform's lenient
  // reading of its text gives the same value.
  for (const zv::SettingEntry& e : table) {
    const zv::SettingRead r = zv::ReadSettingKey(p, e);
    if (r.state != zv::SettingState::Present) continue;
    if (e.kind == SettingKind::Integer || e.kind == SettingKind::Long) {
      Check(r.value.integer == p.GetInt(e.section, e.key, e.profileDefault));
    }
    if (e.kind == SettingKind::Number) Check(r.value.number == zv::Val(r.written));
  }
  for (const Vars& v : vars) {
    Check(v.period == 30 || (v.period >= 1 && v.period <= 60));
    Check(v.name.size() <= 126);  // 125 characters, and the folder's "\"
    Check(v.type == 0 || v.type == 1000 || v.type == 9);
  }
  return 0;
}
