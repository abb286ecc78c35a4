#pragma once

#include <chrono>
#include <thread>

namespace Korrelo {

// Waits in real time for another thread. The limit only keeps a broken test from hanging.
template <class Predicate>
bool Eventually(Predicate holds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Korrelo
