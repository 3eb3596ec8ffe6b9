#include "station/window/frm_choose_ogni.h"

namespace ostrel {

void frmChooseOgni::ShowModal(Station&, Form1&) {
  // Filled when the runway-lights choice dialog is built.
}

}  // namespace ostrel
