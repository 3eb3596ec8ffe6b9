#include "controller/app/startup.h"

#include "controller/model/controller_display.h"
#include "controller/window/form1.h"

namespace kestan {

StartResult Main(ControllerDisplay& /*display*/, Form1& form) {
  form.show();
  return {true, 0};
}

}  // namespace kestan
