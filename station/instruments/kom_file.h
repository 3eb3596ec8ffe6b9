#pragma once
// Protocol description files (*.KOM): the serial-port settings and the
// numbered commands with their frames of one instrument. LoadKomFile reads
// one file and builds its complex in the exchange engine; when the file is
// wrong it tells the operator why the meter is left out and gives 0.
//
// Format (cp1251 text, one item per line; keys compared without regard to
// case):
//   Port= Baud= Parity= Bits= Stops= RTS= DTR=    the header; DTR ends it
//   NameResurs=...                                 a resource shared with other complexes
//   KOM=0 ... ENDKOM                               commands numbered 0, 1, 2 ...
//     Resurse=n  Priority=n                        between frames
//     KADR=0 ... ENDKADR                           frames numbered 0, 1, 2 ... in the command
//       Send= Answer= Pause1= Pause2= GOTO= END= DEL=
// docs/devices.md tells what the engine makes of the values.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

#include "platform/device_setup.h"
#include "platform/paths.h"
#include "station/model/meter_records.h"

namespace ostrel {

class OperatorDialogs;

// Reads the protocol file at `path` (a Windows path mapped by `folders`, also
// shown in the messages) and builds its complex through `devices`. The
// complex handle, or 0 after a notice or message box to the operator (or,
// for a command without frames or a file that cannot be read, silently).
// When 0 comes back, `fault` (if given) says why in a few words: the
// message's own text, or why no message came.
int32_t LoadKomFile(const zv::ProgramFolders& folders, const QString& path, zv::ExchangeSetup& devices,
                    OperatorDialogs& dialogs, ComplexTable& table, QString* fault = nullptr);
// The same for the tools (simulator, probe): `path` is a path of this file
// system, or a Windows path taken from the current folder.
int32_t LoadKomFile(const QString& path, zv::ExchangeSetup& devices, OperatorDialogs& dialogs,
                    ComplexTable& table, QString* fault = nullptr);

// The same for file contents already read; `path` only names the file in the
// messages and the table.
int32_t LoadKomFileData(const QString& path, QByteArrayView data, zv::ExchangeSetup& devices,
                        OperatorDialogs& dialogs, ComplexTable& table, QString* fault = nullptr);

// The first six characters of `text` as three hexadecimal byte pairs, most
// significant first; a pair that is not two hexadecimal digits counts as 0.
int32_t HexToLong(QStringView text);

}  // namespace ostrel
