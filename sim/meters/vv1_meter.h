#pragma once
// The simulated ВВ-1 visibility meter (type = vv1).
//
//   mor = 3000 ~ 100              MOR, m (a quantity); 0..99999 in the frame
//   spread = 0.02                 the two sensors read MOR × (1 ± spread / 2)
//   glass = 0                     glass digit: 0 clean, 1 first sensor, 2 second, 3 both
//   heater = 0                    heater fault digit, hexadecimal (bits 4-7 of the fault byte)
//   control = 0                   control fault digit, hexadecimal (bits 0-3)
//   address = 001                 the first three body characters
//   fault = none                  see sim/meters/frame_faults.h: also checksum,
//                                 status (control digit 1 for that answer),
//                                 short (a body of five characters)
//
// The answer is "*" body "&": address, glass digit, fault byte (two
// hexadecimal digits), MOR, first and second sensor (five digits each) and
// the checksum: the body's bytes before it added up, low 8 bits, two
// hexadecimal digits.
#include "sim/meters/frame_faults.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"

namespace sim {

class Vv1Meter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

  // The frame of a body without its checksum: "*" body checksum "&".
  static QByteArray Frame(const QByteArray& body);

 private:
  Quantity mor_{10000.0};
  double spread_ = 0.02;
  unsigned glass_ = 0;
  unsigned heater_ = 0;
  unsigned control_ = 0;
  QByteArray address_ = "001";
  FrameFaults faults_;
};

}  // namespace sim
