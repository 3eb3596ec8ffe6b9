// Gives the library common_link an object of its own until its frame and
// reply code lands beside it; it goes with link_library.h.
#include "common/link/link_library.h"
