/*
 * Lets tests compare points and colours with a tolerance.
 */
#pragma once

#include <gmock/gmock.h>

#include <iosfwd>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace glm {
// Declared in glm because GoogleTest finds PrintTo through the argument's own namespace.
void PrintTo(const vec2& point, std::ostream* out);
}

namespace Korrelo {

void PrintTo(const Color& color, std::ostream* out);

testing::Matcher<Vec2> IsNear(Vec2 point, float tolerance = 0.01f);
// In every channel, alpha too.
testing::Matcher<Color> IsNear(Color color, float tolerance = 0.02f);

}  // namespace Korrelo
