#pragma once
// What the two listeners (the controller's display and the forecaster's
// workstation) share about the observer's line beside the receive buffer:
// the line's settings and the observer's time of field 1.
#include <QDateTime>
#include <QString>

#include <optional>

#include "platform/serial_line.h"

namespace zv {

// The observer's line: 1200 baud, no parity, 8 data bits, two stop bits,
// no handshake.
TtySettings ListenerLineSettings();

// The observer's time of field 1, "dd.mm.yyyy hh:nn:ss" (blanks around it
// allowed); nothing when it is no date and time.
std::optional<QDateTime> ReadObservationTime(const QString& field);

}  // namespace zv
