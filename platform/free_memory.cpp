#include "platform/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zv {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  // Releases the free pages of every arena, not only the top of the heap.
  malloc_trim(0);
#endif
}

}  // namespace zv
