#pragma once

#include <map>

#include "platform/base/geometry.h"

namespace Korrelo::Lumeta {

// The part of the screen that no notch or rounded corner hides, in pixels from the bottom left.
class ISafeAreaService {
 public:
  virtual ~ISafeAreaService() = default;

  virtual Rect SafeArea() const = 0;
  virtual void Initialize() = 0;
  // Unless all is asked for, only the present orientation's.
  virtual void ResetCache(bool resetAllCache) = 0;
  virtual void ResetCacheForOrientation(bool forLandscape) = 0;
};

class SafeAreaService final : public ISafeAreaService {
 public:
  // As it is now, not from the cache.
  Rect SafeArea() const override { return GetActualData(); }
  void Initialize() override { CacheSafeArea(); }
  void ResetCache(bool resetAllCache) override;
  void ResetCacheForOrientation(bool forLandscape) override;

  Rect GetActualData() const;
  // As it was when first asked for in this orientation.
  Rect GetCachedData();
  void CacheSafeArea();
  bool IsLandscape() const;

 private:
  // By whether the screen is landscape. The zero rectangle stands for none.
  std::map<bool, Rect> SafeAreas;
};

class SafeAreaServiceSingleton {
 public:
  static ISafeAreaService& Service();
  // Runs before the first scene loads.
  static void Initialize() { Service().Initialize(); }
};

}  // namespace Korrelo::Lumeta
