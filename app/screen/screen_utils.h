#pragma once

#include <glm/ext/vector_float3.hpp>

#include "platform/base/geometry.h"

namespace KorreloUtils::KRToolkitUtilities::ScreenUtils {

enum class ScreenType { Tablet = 0, Phone = 1, LongPhone = 2 };

// The screen as it is at the moment of the call: in pixels, in UI units of a canvas 1080 high, and
// in the main camera's world units, which the names call points.
class ScreenUtils {
 public:
  using Vec2 = Korrelo::Vec2;

  static constexpr float kCanvasHeight = 1080;

  static Vec2 ScreenSizeInPixels();
  static float ScreenWidthInPixels() { return ScreenSizeInPixels().x; }
  static float ScreenHeightInPixels() { return ScreenSizeInPixels().y; }
  // The pixel at these fractions of the screen.
  static Vec2 GetUIScreenPosition(float x, float y);

  static Vec2 ScreenSizeUI(float canvasHeight = kCanvasHeight);
  static float ScreenWidthUI(float multiplier = 1, float canvasHeight = kCanvasHeight);
  static float ScreenHeightUI(float multiplier = 1, float canvasHeight = kCanvasHeight);
  // A share of the shorter side.
  static float ConstantValueUI(float multiplier);

  // Twice the world position of the top right corner: the size of the view, as long as the camera
  // looks at the origin.
  static Vec2 ScreenSize();
  static float ScreenWidth(float multiplier = 1) { return ScreenSize().x * multiplier; }
  static float ScreenHeight(float multiplier = 1) { return ScreenSize().y * multiplier; }
  // A share of the shorter side.
  static float ConstantValue(float multiplier);
  // The world point at these fractions of the screen.
  static Vec2 GetScreenInWorldPoint(float x, float y);

  // Between world units and UI units.
  static float PointsToPixels(float points) { return points * UiUnitsPerPoint(); }
  static Vec2 PointsToPixels(Vec2 points) { return points * UiUnitsPerPoint(); }
  static glm::vec3 PointsToPixels(glm::vec3 points) { return points * UiUnitsPerPoint(); }
  static float PixelsToPoints(float pixels) { return pixels / UiUnitsPerPoint(); }
  static Vec2 PixelsToPoint(Vec2 pixels) { return pixels / UiUnitsPerPoint(); }
  static glm::vec3 PixelsToPoint(glm::vec3 pixels) { return pixels / UiUnitsPerPoint(); }

  // Infinite when the density is unknown.
  static float DeviceDiagonalSizeInInches();
  // The long side over the short one.
  static float GetAspectRatio();
  // By the size in the hand; never LongPhone.
  static ScreenType GetDeviceType();
  static bool IsThisPhone() { return GetDeviceType() == ScreenType::Phone; }

  // By the shape alone: a small 4:3 phone has a Tablet screen.
  static ScreenType GetScreenType();
  static bool IsTablet() { return GetScreenType() == ScreenType::Tablet; }
  static bool IsPhone() { return GetScreenType() == ScreenType::Phone; }
  static bool IsLongPhone() { return GetScreenType() == ScreenType::LongPhone; }

  // What keeps things clear of a long phone's notch.
  static float GetLongPhonePaddingUI() { return kCanvasHeight * kLongPhonePadding; }
  static float GetLongPhonePadding() { return ScreenHeight(kLongPhonePadding); }

  // How near to its place a dragged item snaps in, in world units.
  static float GetDistanceToPutOnMove() { return 0.5f; }
  static float GetDistanceToPutOnRelease() { return 1.4f; }

 private:
  static constexpr float kLongPhonePadding = 0.08f;

  static float UiUnitsPerPoint() { return ScreenSizeUI().y / ScreenSize().y; }
};

}  // namespace KorreloUtils::KRToolkitUtilities::ScreenUtils

namespace Korrelo::Lumeta {

using ::KorreloUtils::KRToolkitUtilities::ScreenUtils::ScreenType;
using ::KorreloUtils::KRToolkitUtilities::ScreenUtils::ScreenUtils;

}  // namespace Korrelo::Lumeta
