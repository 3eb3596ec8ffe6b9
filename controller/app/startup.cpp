#include "controller/app/startup.h"

#include "controller/window/form1.h"

namespace kestan {

void Main(ControllerDisplay& /*display*/, Form1& form) { form.show(); }

}  // namespace kestan
