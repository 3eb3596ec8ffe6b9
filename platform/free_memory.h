#pragma once
// Gives the memory the program has freed back to the system.
//
// The C library keeps freed memory for the program's next allocations; most
// of it stays in the program's resident size even when nothing uses it: a
// burst of work (the day change's copy between two day files) leaves the
// program that much larger, and the free pages scattered through the heap
// (of each thread's arena too) add up over the hours. Called now and then,
// this returns every whole free page to the system, so the resident size
// follows what the program really holds.
namespace zv {

// Does nothing where the C library cannot give memory back.
void ReturnFreeMemory();

}  // namespace zv
