#pragma once
// Reading an answer of the ИТВ family (the ИТВ channels and the soil
// sensors) from the exchange engine.
#include <QByteArray>

#include <cstdint>

namespace zv {
class Devices;
}

namespace ostrel {

// The first answer frame of the complex's finished request, taken into a
// buffer of 32 characters and cut to the length the engine returned.
QByteArray ReadItvAnswerFrame(zv::Devices& devices, int32_t complex);

}  // namespace ostrel
