#pragma once
// Private-profile (ini) files read by the rules of GetPrivateProfileString /
// GetPrivateProfileInt, which the settings files are written for (not
// QSettings):
// - the file is cp1251 text with CR LF, LF or CR line ends; a missing or
//   unreadable file reads as an empty profile;
// - "[name]" opens a section; "key=value" lines belong to the last section;
//   lines starting with ";", a header without "]" and key lines before the
//   first header are skipped; a line without "=" is a key without a value;
// - section and key names compare without regard to case (Cyrillic too);
//   the first section of a name and the first key of a name in it win (the
//   keys under a repeated header are not read);
// - blanks and tabs around names and values are dropped; a value enclosed in
//   matching double or single quotes loses them;
// - a text value arrives through a buffer of 126 characters: at most 125;
// - an empty value counts as missing: the default comes back.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zv {

class Profile {
 public:
  // Reads the file at a path of this file system (see FsPath for Windows
  // paths). A missing file is an empty profile.
  static Profile Load(const QString& fsPath);
  // Reads ini text already decoded.
  static Profile FromText(QStringView text);

  // The value (at most 125 characters), or `defaultText` (also cut to 125)
  // when the section, the key or a value is missing.
  QString GetString(QStringView section, QStringView key, QStringView defaultText = {}) const;
  // The leading decimal integer of the value with its sign ("12abc" 12,
  // "-1" -1, "abc" 0; blanks skipped before the sign), saturated to the
  // 32-bit range; `defaultValue` when the key is missing or empty. With the
  // default -1 a stored -1 reads the same as a missing key.
  int GetInt(QStringView section, QStringView key, int defaultValue = -1) const;

  bool HasSection(QStringView section) const;
  // The key names of a section in file order, each name once.
  QStringList SectionKeys(QStringView section) const;

 private:
  struct Section {
    QStringList keys;                    // as written, first occurrences
    QHash<QString, QString> values;      // folded key -> processed value
  };
  const Section* Find(QStringView section) const;
  const QString* Value(QStringView section, QStringView key) const;

  QList<Section> sections_;
  QHash<QString, qsizetype> index_;  // folded section name -> sections_
};

// One read of the file per call: code that reads a key again later sees the
// file as it is then (a user may edit the file while the program runs).
QString GetPrivateProfileString(const QString& fsPath, QStringView section, QStringView key,
                                QStringView defaultText = {});
int GetPrivateProfileInt(const QString& fsPath, QStringView section, QStringView key, int defaultValue = -1);

}  // namespace zv
