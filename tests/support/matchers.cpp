/*
 * Compares points by distance and colours by their worst channel, through one matcher that picks
 * the fitting Gap overload, and prints both readably when an expectation fails.
 */
#include "tests/support/matchers.h"

#include <algorithm>
#include <cmath>
#include <ostream>

void glm::PrintTo(const vec2& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

namespace Korrelo {
namespace {

float Gap(Vec2 a, Vec2 b) { return Distance(a, b); }

float Gap(Color a, Color b) {
  const Color gap = a - b;
  // The largest difference decides: gaps of 0.01, 0.03, 0 and 0 give 0.03, which fails a tolerance
  // of 0.02.
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)});
}

MATCHER_P2(IsWithin, tolerance, of, "") { return Gap(arg, of) <= tolerance; }

}  // namespace

void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

testing::Matcher<Vec2> IsNear(Vec2 point, float tolerance) { return IsWithin(tolerance, point); }

testing::Matcher<Color> IsNear(Color color, float tolerance) { return IsWithin(tolerance, color); }

}  // namespace Korrelo
