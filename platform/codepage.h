#pragma once
// The single-byte code pages of the system's files: cp1251 (the Cyrillic
// Windows code page of every text file, journal and settings file) and cp866
// (the OEM code page of the exchange-folder telegrams and radar files).
// Conversions are exact byte for byte; a character the code page lacks is
// written as "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zv {

QString FromCp1251(QByteArrayView bytes);
QByteArray ToCp1251(QStringView text);
QString FromCp866(QByteArrayView bytes);
QByteArray ToCp866(QStringView text);

}  // namespace zv
