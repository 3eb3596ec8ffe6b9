#include "station/processing/fifteen_second_record.h"

namespace ostrel {

void InsertData15SecToDB(Station&) {
  // Filled when the fifteen-second record is built.
}

}  // namespace ostrel
