#include "app/shuffle/shuffle.h"

#include <cstdint>
#include <random>

#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace KorreloUtils::KRToolkitUtilities::AppUtils::GeneralUtils {

std::vector<std::size_t> Collections::Draws(std::size_t count) {
  // Another seed at each call, and yet the same ones in a run that is repeated.
  static std::uint64_t calls = 0;
  std::mt19937_64 generator(Korrelo::TheDevice().clock->RandomSeed() + ++calls);

  std::vector<std::size_t> draws;
  for (std::size_t n = count; n > 1; --n) draws.push_back(generator() % n);
  return draws;
}

}  // namespace KorreloUtils::KRToolkitUtilities::AppUtils::GeneralUtils
