#include "forecaster/app/startup.h"

#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/window/form1.h"

namespace prenta {

StartResult Main(ForecasterWorkstation& /*workstation*/, Form1& form) {
  form.show();
  return {true, 0};
}

}  // namespace prenta
