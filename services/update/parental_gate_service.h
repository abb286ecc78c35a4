#pragma once

#include "engine/async/completion.h"

namespace Korrelo::Lumeta {

class IParentalGateService {
 public:
  virtual ~IParentalGateService() = default;

  virtual Task<> ShowAsync(CancelToken token) = 0;
  // Whether the gate that was last shown has been passed.
  virtual Task<bool> WaitForResultAsync(CancelToken token) = 0;
  virtual void Dispose() = 0;
};

// The app's one gate, as something to await.
class MathParentalGateService final : public IParentalGateService, public Tracked {
 public:
  // Ends when the gate has flown in.
  Task<> ShowAsync(CancelToken token) override;
  Task<bool> WaitForResultAsync(CancelToken) override { return _parentGateComplete.Result(); }
  void Dispose() override { _parentGateComplete.Cancel(); }

 private:
  Completion<bool> _parentGateComplete;
};

}  // namespace Korrelo::Lumeta
