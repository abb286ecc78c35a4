#include "engine/render/looks.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/bitmaps.h"

namespace Korrelo {
namespace {

// Anything fainter is a shadow or a glow, and not part of the shape.
constexpr int kFaintAlpha = 64;

// The outline, in SVG pixels. The white dashes lie on a darker band, so that they show on a pale
// backdrop as well as on a dark one.
constexpr Color kOutlineFill = Color::Hex(0x3D2C3E, 0.2f);
constexpr Color kRimBand = Color::Hex(0x3D2C3E, 0.3f);
constexpr float kRimWidth = 6;
constexpr float kBandWidth = 11;
constexpr float kDashPeriod = 28;

using Contour = std::vector<Vec2>;

void MakeGrey(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t light =
        (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
    pixel = (pixel & 0xFF000000) | light * 0x010101;
  }
}

void MakeSilhouette(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const int alpha = std::max(static_cast<int>(pixel >> 24) - kFaintAlpha, 0);
    pixel = static_cast<std::uint32_t>(alpha * 255 / (255 - kFaintAlpha)) * 0x01010101;
  }
}

// The closed lines along which a silhouette is half covered, by marching squares. The bitmap's
// border must be clear.
std::vector<Contour> TraceContours(const Bitmap& bitmap) {
  const int width = bitmap.size.x;
  const auto level = [&](int pixel) { return (bitmap.pixels[pixel] >> 24) - 127.5f; };
  const auto center = [&](int pixel) { return Vec2(pixel % width, pixel / width) + 0.5f; };

  // A crossing lies between a covered pixel and a clear neighbour. Each leads on to one other.
  using Crossing = std::pair<int, int>;
  std::map<Crossing, Crossing> next;
  for (int pixel = 0; pixel + width + 1 < std::ssize(bitmap.pixels); ++pixel) {
    const std::array corners{pixel, pixel + 1, pixel + width + 1, pixel + width};
    const auto covered = [&](int corner) { return level(corners[corner % 4]) > 0; };
    for (int from = 0; from < 4; ++from) {
      if (!covered(from) || covered(from + 1)) continue;
      int to = from + 1;
      while (!covered(to + 1)) ++to;
      next[{corners[from], corners[(from + 1) % 4]}] = {corners[(to + 1) % 4], corners[to % 4]};
    }
  }

  std::vector<Contour> contours;
  while (!next.empty()) {
    Contour& contour = contours.emplace_back();
    for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped())) {
      const auto [in, out] = step.key();
      contour.push_back(Lerp(center(in), center(out), level(in) / (level(in) - level(out))));
    }
  }
  return contours;
}

void AddPath(cairo_t* context, const Contour& contour) {
  cairo_new_sub_path(context);
  for (const Vec2& point : contour) cairo_line_to(context, point.x, point.y);
  cairo_close_path(context);
}

// White dashes on a darker band along each contour.
void StrokeRims(cairo_t* context, const std::vector<Contour>& contours, float density) {
  // A whole number of dashes round each, so that the rim has no seam. Specks and pinholes get none.
  std::vector<std::pair<const Contour*, double>> dashed;
  for (const Contour& contour : contours) {
    float length = Distance(contour.back(), contour.front());
    for (std::size_t i = 1; i < contour.size(); ++i) length += Distance(contour[i - 1], contour[i]);
    const float dashes = std::round(length / (kDashPeriod * density));
    if (dashes >= 3) dashed.emplace_back(&contour, length / dashes / 2);
  }

  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  // As one path, so that where two bands meet they are no darker.
  for (const auto& [contour, dash] : dashed) AddPath(context, *contour);
  cairo_set_source_rgba(context, kRimBand.r, kRimBand.g, kRimBand.b, kRimBand.a);
  cairo_set_line_width(context, kBandWidth * density);
  cairo_stroke(context);

  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_set_line_width(context, kRimWidth * density);
  for (const auto& [contour, dash] : dashed) {
    cairo_set_dash(context, &dash, 1, dash / 2);
    AddPath(context, *contour);
    cairo_stroke(context);
  }
}

int MakeOutline(Bitmap& bitmap, float density) {
  const int margin = static_cast<int>(std::ceil(kBandWidth / 2 * density)) + 1;
  bitmap = Bitmaps::Cropped(bitmap, IVec2(-margin), bitmap.size + 2 * margin);
  MakeSilhouette(bitmap);
  const std::vector<Contour> contours = TraceContours(bitmap);

  Bitmaps::DrawOn(bitmap, [&](cairo_t* context) {
    cairo_set_operator(context, CAIRO_OPERATOR_IN);
    cairo_set_source_rgba(context, kOutlineFill.r, kOutlineFill.g, kOutlineFill.b, kOutlineFill.a);
    cairo_paint(context);

    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    StrokeRims(context, contours, density);
  });
  return margin;
}

}  // namespace

int ApplyLook(Bitmap& bitmap, Look look, float density) {
  if (look == Look::Grey) MakeGrey(bitmap);
  if (look == Look::Silhouette) MakeSilhouette(bitmap);
  return look == Look::Outline ? MakeOutline(bitmap, density) : 0;
}

}  // namespace Korrelo
