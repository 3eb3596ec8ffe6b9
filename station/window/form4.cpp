#include "station/window/form4.h"

namespace ostrel {

void Form4::ShowModal(Station&, Form1&) {
  // Filled when the MOR meter's window is built.
}

}  // namespace ostrel
