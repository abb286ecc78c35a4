#pragma once

#include "engine/inject/entry_point.h"

namespace Korrelo::Lumeta {

// The console action after which the next start is a first start. It leaves files alone.
class ClearPrefsAction final : public EntryPoint, public Disposable {
 public:
  static constexpr const char* s_resetAppName = "Reset data and close app";

  void ResetApp();

  void Start() override;
  void Dispose() override;

 private:
  bool _isResetting = false;
};

}  // namespace Korrelo::Lumeta
