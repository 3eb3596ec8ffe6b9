#include "forecaster/app/startup.h"

#include "forecaster/window/form1.h"

namespace prenta {

void Main(ForecasterWorkstation& /*workstation*/, Form1& form) { form.show(); }

}  // namespace prenta
