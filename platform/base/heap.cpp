#include "platform/base/heap.h"

#include <malloc.h>

#include <cstdlib>

namespace Korrelo::Heap {

#ifdef __GLIBC__

namespace {

constexpr std::size_t kPage = 4 << 10;
constexpr std::size_t kLargeBlock = 2 << 20;
constexpr std::size_t kReserve = 256 * kLargeBlock;

// Lies just above the reserve, for good, so that trimming empties it but never unmaps it.
void* volatile fence = nullptr;

}  // namespace

// Huge pages would spare the faults of touching fresh memory, but each one stays whole while any
// of it is in use, and the system mends the holes that trimming makes into huge pages again: they
// kept about 13 MB more resident in a game, and made its loads no faster.
void UseReserve() {
  // A sanitizer's allocator takes no options.
  if (fence || mallopt(M_MMAP_MAX, 0) != 1) return;
  mallopt(M_ARENA_MAX, 1);

  void* reserve = std::malloc(kReserve);
  if (!reserve) return;
  fence = std::malloc(kLargeBlock);
  std::free(reserve);
}

void Trim() {
  if (fence) malloc_trim(0);
}

void Warm(std::size_t bytes) {
  if (!fence || bytes < kLargeBlock) return;
  // With room for the alignment that the next owner may ask for.
  bytes += kLargeBlock / 16;
  auto* block = static_cast<char*>(std::malloc(bytes));
  if (!block) return;
  for (std::size_t at = 0; at < bytes; at += kPage) static_cast<volatile char*>(block)[at] = 0;
  std::free(block);
}

#else

void UseReserve() {}
void Trim() {}
void Warm(std::size_t) {}

#endif

}  // namespace Korrelo::Heap
