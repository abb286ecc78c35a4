#pragma once

#include <cstddef>

// How the process gets its memory from the system. Pictures are megabytes each, and touching fresh
// memory one small page at a time can take longer than drawing them.
namespace Korrelo::Heap {

// From now on every thread allocates from one reserve, in the heap's own range, so that what is
// freed can be handed back without holes left between mappings. Only what is used of it becomes
// resident.
void UseReserve();
// Hands back what has been freed, which otherwise stays resident to be used again. It takes a few
// milliseconds.
void Trim();
// Makes a free block of this size resident, to spare the thread that will soon ask for one.
void Warm(std::size_t bytes);

}  // namespace Korrelo::Heap
