/*
 * Converts between pixels, canvas units and world units, and sorts screens by shape. The UI
 * methods scale to a given canvas height, while the world ones go through the main camera. Nothing
 * is cached here, so each call works from the present screen size.
 */
#include "app/screen/screen_utils.h"

#include <algorithm>
#include <limits>

#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace KorreloUtils::KRToolkitUtilities::ScreenUtils {
namespace {

using namespace Korrelo;

constexpr float kSmallestTabletInches = 6.5f;
constexpr float kLongestTabletDevice = 1.71f;
// Doubles on purpose: a float ratio of exactly 1.55 or 1.9 lies just below them, which makes
// 2480 x 1600 a tablet and 2052 x 1080 a plain phone.
constexpr double kLongestTabletScreen = 1.55;
constexpr double kLongestPhoneScreen = 1.9;

float SmallerOf(Vec2 size) { return std::min(size.x, size.y); }

}  // namespace

Vec2 ScreenUtils::ScreenSizeInPixels() { return Screen::Size(); }

Vec2 ScreenUtils::GetUIScreenPosition(float x, float y) { return Screen::Size() * Vec2(x, y); }

// The width follows the screen's ratio: 2000 x 1000 pixels at a canvas height of 500 give 1000 x
// 500.
Vec2 ScreenUtils::ScreenSizeUI(float canvasHeight) {
  const Vec2 pixels = Screen::Size();
  return {canvasHeight / pixels.y * pixels.x, canvasHeight};
}

float ScreenUtils::ScreenWidthUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).x * multiplier;
}

float ScreenUtils::ScreenHeightUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).y * multiplier;
}

float ScreenUtils::ConstantValueUI(float multiplier) {
  return SmallerOf(ScreenSizeUI() * multiplier);
}

// The size in pixels is also the top right corner. Doubling that corner's world position gives the
// whole view only while the camera is centred on the origin.
Vec2 ScreenUtils::ScreenSize() { return Camera::MainView().Inverse().Apply(Screen::Size()) * 2.0f; }

float ScreenUtils::ConstantValue(float multiplier) { return SmallerOf(ScreenSize() * multiplier); }

// Takes fractions of the screen: (0.5, 0.5) gives the origin and (1, 1) the top right corner.
Vec2 ScreenUtils::GetScreenInWorldPoint(float x, float y) {
  return (Vec2(x, y) - 0.5f) * ScreenSize();
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
  const float dpi = Screen::Dpi();
  // An unknown density counts as an endless diagonal, which leaves GetDeviceType to decide by
  // ratio alone.
  return dpi > 0 ? Length(Screen::Size() / dpi) : std::numeric_limits<float>::infinity();
}

float ScreenUtils::GetAspectRatio() {
  const Vec2 size = Screen::Size();
  return std::max(size.x, size.y) / SmallerOf(size);
}

// Unlike GetScreenType it weighs physical size: 2560 x 1600 at 320 dpi has 9.4 inches and a ratio
// of 1.6, so it is a tablet here but a phone there.
ScreenType ScreenUtils::GetDeviceType() {
  const bool isTablet = DeviceDiagonalSizeInInches() > kSmallestTabletInches &&
                        GetAspectRatio() < kLongestTabletDevice;
  return isTablet ? ScreenType::Tablet : ScreenType::Phone;
}

ScreenType ScreenUtils::GetScreenType() {
  const double ratio = GetAspectRatio();
  if (ratio < kLongestTabletScreen) return ScreenType::Tablet;
  return ratio > kLongestPhoneScreen ? ScreenType::LongPhone : ScreenType::Phone;
}

}  // namespace KorreloUtils::KRToolkitUtilities::ScreenUtils
