#include "platform/base/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace Korrelo::Heap {

#ifdef __GLIBC__

namespace {

constexpr std::size_t kSmallPage = 4 << 10;
constexpr std::size_t kHugePage = 2 << 20;
constexpr std::size_t kReserve = 256 * kHugePage;

// Lies just above the reserve, for good, so that trimming empties it but never unmaps it.
void* volatile fence = nullptr;

}  // namespace

void UseHugePages() {
  // A sanitizer's allocator takes no options.
  if (fence || mallopt(M_MMAP_MAX, 0) != 1) return;
  mallopt(M_ARENA_MAX, 1);

  void* reserve = std::aligned_alloc(kHugePage, kReserve);
  if (!reserve) return;
  fence = std::malloc(2 * kHugePage);
  madvise(reserve, kReserve, MADV_HUGEPAGE);
  std::free(reserve);
}

void Trim() {
  if (fence) malloc_trim(0);
}

void Warm(std::size_t bytes) {
  if (!fence || bytes < kHugePage) return;
  // With room for the alignment that the next owner may ask for.
  bytes += kHugePage / 16;
  auto* block = static_cast<char*>(std::malloc(bytes));
  if (!block) return;
  for (std::size_t at = 0; at < bytes; at += kSmallPage) static_cast<volatile char*>(block)[at] = 0;
  std::free(block);
}

#else

void UseHugePages() {}
void Trim() {}
void Warm(std::size_t) {}

#endif

}  // namespace Korrelo::Heap
