/*
 * Derives the platform word from the store alone; Google Play gives "android".
 */
#include "app/environment/context.h"

namespace Korrelo::Lumeta {

std::string Context::PlatformString() {
  if (IsIOS()) return "ios";
  return TargetStore() == Store::STORE_AMAZON ? "amazon" : "android";
}

}  // namespace Korrelo::Lumeta
