/*
 * Turns sprites, meshes and textures into triangles in surface pixels and hands them to the
 * surface in batches. A sprite call drops what is clear or out of sight, fetches a raster dense
 * enough for its size on screen, and splits its shape into convex polygons, which AddPolygon moves
 * to surface pixels and AddToBatch appends. A batch has one texture and one clip, so a change of
 * either first flushes what has gathered. Rectangles have y upwards, while uv and the surface have
 * it downwards.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/picture.h"

namespace Korrelo {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
// An object scaled below this is hidden, and will be shown at its usual size.
constexpr float kLeastPreparedScale = 0.1f;

// The picture's point at a place of the rectangle that it covers.
Vec2 UvAt(const Rect& rect, Vec2 point) {
  // The y is taken from the top edge because uv runs downwards: in a rectangle from y 0 to 8, a
  // point at y 6 has v 0.25.
  return Vec2(point.x - rect.min.x, rect.max.y - point.y) / rect.Size();
}

std::array<MeshVertex, 4> Corners(const Rect& rect, const Rect& uv) {
  return {{{rect.min, {uv.min.x, uv.max.y}},
           {{rect.max.x, rect.min.y}, uv.max},
           {rect.max, {uv.max.x, uv.min.y}},
           {{rect.min.x, rect.max.y}, uv.min}}};
}

// Keeps the part of a convex polygon where `inside` of the uv is not negative.
template <class Inside>
void Cut(std::vector<Vertex>& polygon, Inside inside) {
  // This is also the way out for a polygon that an earlier cut has emptied.
  if (std::ranges::all_of(polygon, [&](const Vertex& v) { return inside(v.uv) >= 0; })) return;
  const std::size_t count = polygon.size();
  // The result is gathered behind the old corners, which are erased at the end. Both corners are
  // copied, since push_back may move the storage. An edge that crosses the line gains a corner
  // there: with 1 at one end and -3 at the other, t is 0.25. A polygon wholly outside ends up
  // empty.
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex a = polygon[i];
    const Vertex b = polygon[(i + 1) % count];
    const float from = inside(a.uv);
    const float to = inside(b.uv);
    if (from >= 0) polygon.push_back(a);
    if ((from >= 0) == (to >= 0)) continue;
    const float t = from / (from - to);
    polygon.push_back(
        {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
  }
  polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

// From the picture's coordinates to those of a texture that covers only `area` of it.
void CutToArea(std::vector<Vertex>& polygon, const Rect& area) {
  Cut(polygon, [&](Vec2 uv) { return uv.x - area.min.x; });
  Cut(polygon, [&](Vec2 uv) { return area.max.x - uv.x; });
  Cut(polygon, [&](Vec2 uv) { return uv.y - area.min.y; });
  Cut(polygon, [&](Vec2 uv) { return area.max.y - uv.y; });
  for (Vertex& vertex : polygon) {
    const Vec2 uv = (vertex.uv - area.min) / area.Size();
    // Rounding in the cuts can leave a corner a hair outside the area, and the clamp brings it
    // back to the texture's edge.
    vertex.uv = {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)};
  }
}

// Where the three slices of one axis begin and end. Borders that do not fit shrink together.
std::array<float, 4> SliceStops(float min, float max, float first, float last) {
  // Borders of 8 and 12 on a length of 10 are halved, which gives stops at 0, 4, 4 and 10; the
  // middle slice is then empty and AddBox skips it. With no borders the test fails, so nothing is
  // divided by zero.
  const float fit = first + last > max - min ? (max - min) / (first + last) : 1;
  return {min, min + first * fit, max - last * fit, max};
}

}  // namespace

// The flip sends y 0 to the bottom row and y equal to the screen's height to 0. The first clip is
// the whole screen and stays at the bottom of the stack, so there is a last clip to read at any
// time.
Painter::Painter(Surface& surface, IVec2 screenSize, Quality quality)
    : _surface(surface),
      _quality(quality),
      _flip{{1, 0}, {0, -1}, {0, screenSize.y}},
      _toSurface(_flip),
      _clips{{{0, 0}, Vec2(screenSize)}} {}

void Painter::Draw(const Sprite& sprite, const Affine& place, Color tint) {
  if (sprite) DrawStretched(sprite, sprite.Bounds(), place, tint);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& rect, const Affine& place,
                            Color tint) {
  DrawStretchedSeen(sprite, rect, place, tint, Motion::Any);
}

void Painter::DrawStill(const Sprite& sprite, const Rect& rect, const Affine& place, Color tint,
                        Motion motion) {
  DrawStretchedSeen(sprite, rect, place, tint, motion);
}

void Painter::DrawStretchedSeen(const Sprite& sprite, const Rect& rect, const Affine& place,
                                Color tint, Motion motion) {
  if (tint.a <= 0 || !IsVisible(rect, place)) return;
  if (!sprite) return AddBox(nullptr, rect, kWhole, place, tint);
  const Raster* raster = RasterToCover(sprite, rect.Size(), place, SeenPart(rect, place, motion));
  if (!raster) return;
  const Rect& area = raster->area;
  // The raster may hold only a part of the picture, so the box shrinks to that part. Its y is
  // turned over: an area with v from 0 to 0.25 covers the top quarter of the rectangle.
  const Rect covered{rect.min + Vec2(area.min.x, 1 - area.max.y) * rect.Size(),
                     rect.min + Vec2(area.max.x, 1 - area.min.y) * rect.Size()};
  AddBox(raster, covered, area, place, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const SliceBorders& borders,
                         const Affine& place, Color tint) {
  const auto [left, bottom, right, top, scale] = borders;
  if (!sprite || left + bottom + right + top <= 0) return DrawStretched(sprite, rect, place, tint);
  if (tint.a <= 0 || !IsVisible(rect, place)) return;
  // The corners are drawn at the border scale however far the middle is stretched, so the density
  // follows that scale and not the size of the rectangle.
  const Raster* raster = RasterFor(sprite, PixelsPerUnit(place) * scale, kWhole);
  if (!raster) return;

  const Vec2 size = sprite.Size() * kPixelsPerUnit;
  const auto x = SliceStops(rect.min.x, rect.max.x, left * scale, right * scale);
  const auto y = SliceStops(rect.min.y, rect.max.y, bottom * scale, top * scale);
  // The same borders as fractions of the picture: 10 pixels out of 40 put the first stop at 0.25.
  // The v stops count from the top, so the bottom row, row 0, takes the last pair of them.
  const auto u = SliceStops(0, 1, left / size.x, right / size.x);
  const auto v = SliceStops(0, 1, top / size.y, bottom / size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddBox(raster, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
             {{u[column], v[2 - row]}, {u[column + 1], v[3 - row]}}, place, tint);
    }
  }
}

void Painter::DrawFilled(const Sprite& sprite, const Rect& rect, Fill fill, const Affine& place,
                         Color tint) {
  if (fill.amount >= 1) return DrawStretched(sprite, rect, place, tint);
  if (fill.amount <= 0 || tint.a <= 0 || !IsVisible(rect, place)) return;
  const Raster* raster = RasterToCover(sprite, rect.Size(), place, kWhole);
  if (sprite && !raster) return;

  using enum Fill::From;
  if (fill.from == Clockwise || fill.from == CounterClockwise) {
    // An eighth of a turn at a time: each is one triangle, from the centre to one edge.
    const auto onEdge = [&](float eighths) {
      const float angle = eighths * kQuarterTurn / 2 * (fill.from == Clockwise ? 1 : -1);
      const Vec2 ray{std::sin(angle), std::cos(angle)};
      // Dividing by this puts the point on the rectangle's edge. Angle 0 is the middle of the top,
      // and one eighth gives a ray of (0.71, 0.71) and a reach of 1.41, thus (0.5, 0.5), the
      // corner. No wedge spans a corner, so its outer side is straight.
      const float reach = 2 * std::max(std::abs(ray.x), std::abs(ray.y));
      const Vec2 point = rect.Center() + ray / reach * rect.Size();
      return MeshVertex{point, UvAt(rect, point)};
    };
    const float end = fill.amount * 8;
    // An amount of 0.3 gives an end of 2.4, and so two full wedges and one of 0.4 of an eighth.
    for (float at = 0; at < end; ++at) {
      const std::array wedge{MeshVertex{rect.Center(), kWhole.Center()}, onEdge(at),
                             onEdge(std::min(at + 1, end))};
      AddPolygon(raster, wedge, place, tint);
    }
    return;
  }

  Rect part = rect;
  const Vec2 hidden = rect.Size() * (1 - fill.amount);
  if (fill.from == Left) part.max.x -= hidden.x;
  if (fill.from == Right) part.min.x += hidden.x;
  if (fill.from == Bottom) part.max.y -= hidden.y;
  if (fill.from == Top) part.min.y += hidden.y;
  // The uv shrinks along with the part, so the picture is uncovered rather than squeezed: a
  // quarter from the left shows u from 0 to 0.25.
  const Rect uv{UvAt(rect, {part.min.x, part.max.y}), UvAt(rect, {part.max.x, part.min.y})};
  AddBox(raster, part, uv, place, tint);
}

void Painter::DrawRounded(const Sprite& sprite, const Rect& rect, CornerRadii radii,
                          const Affine& place, Color tint) {
  // In the order of the quarter turns from angle 0, anticlockwise, to match both kOutwards and the
  // angle in the loop below.
  const std::array byAngle{radii.topRight, radii.topLeft, radii.bottomLeft, radii.bottomRight};
  if (std::ranges::max(byAngle) <= 0) return DrawStretched(sprite, rect, place, tint);
  if (tint.a <= 0 || !IsVisible(rect, place)) return;
  const Raster* raster = RasterToCover(sprite, rect.Size(), place, kWhole);
  if (sprite && !raster) return;

  // The edge is smoothed by a band one pixel wide that fades out across it.
  const float largest = std::min(rect.Width(), rect.Height()) / 2;
  const float halfBand = std::min(0.5f / PixelsPerUnit(place), largest);
  constexpr std::array<Vec2, 4> kOutwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  std::vector<MeshVertex> inner;
  std::vector<MeshVertex> outer;
  for (int corner = 0; corner < 4; ++corner) {
    // The lower bound keeps the inner radius from going negative, so a corner of radius 0 is
    // rounded by half a pixel. The clamp needs halfBand to be no more than largest, which the min
    // above sees to.
    const float radius = std::clamp(byAngle[corner], halfBand, largest);
    const Vec2 center = rect.Center() + kOutwards[corner] * (rect.Size() / 2.0f - radius);
    // More steps for a corner that is larger on screen: a radius of 16 half bands gives 7, and the
    // cap stops at 41.
    const int steps = 1 + static_cast<int>(std::min(1.5f * std::sqrt(radius / halfBand), 40.f));
    for (int step = 0; step <= steps; ++step) {
      const float angle = (corner + static_cast<float>(step) / steps) * kQuarterTurn;
      const Vec2 ray{std::cos(angle), std::sin(angle)};
      const Vec2 point = center + ray * (radius - halfBand);
      inner.push_back({point, UvAt(rect, point)});
      // The outer corner borrows the uv of the inner one, so the fading band repeats the picture's
      // edge instead of reaching past it.
      outer.push_back({center + ray * (radius + halfBand), inner.back().uv, kWhite.WithAlpha(0)});
    }
  }
  AddPolygon(raster, inner, place, tint);
  // One quad for each side of the outline, the last of which closes the ring back to the first
  // corner.
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    AddPolygon(raster, std::array{inner[i], outer[i], outer[next], inner[next]}, place, tint);
  }
}

void Painter::DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, const Affine& place, Color tint) {
  if (vertices.empty() || tint.a <= 0) return;
  Rect box{vertices[0].position, vertices[0].position};
  Rect uv{vertices[0].uv, vertices[0].uv};
  for (const MeshVertex& vertex : vertices) {
    box = box.Union({vertex.position, vertex.position});
    uv = uv.Union({vertex.uv, vertex.uv});
  }
  if (!IsVisible(box, place)) return;
  // The size asked for is that of the whole picture, not of the mesh: a mesh 2 units wide that
  // uses half of the picture's width needs a raster for 4 units. Where the uv box is empty, the
  // mesh's own size is used.
  const Raster* raster =
      RasterToCover(sprite, box.Size() / (uv.IsEmpty() ? kWhole : uv).Size(), place, kWhole);
  if (sprite && !raster) return;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array triangle{vertices[indices[i]], vertices[indices[i + 1]],
                              vertices[indices[i + 2]]};
    AddPolygon(raster, triangle, place, tint);
  }
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, const Affine& place,
                          Color tint) {
  if (tint.a <= 0 || !IsVisible(rect, place)) return;
  const SurfaceTexture* uploaded = texture.On(_surface);
  if (!uploaded) return;

  const Affine toSurface = _toSurface * place;
  const Vec2 topLeft = toSurface.Apply(Vec2(rect.min.x, rect.max.y));
  const Vec2 snapped{std::round(topLeft.x), std::round(topLeft.y)};
  const auto corners = Corners(rect, kWhole);
  // A texture shown at its own size is moved to whole pixels, so that its pixels match the
  // surface's. Each corner may be off by less than one pixel: a texture of 100 pixels drawn 100.4
  // wide still counts, and is drawn exactly 100 wide.
  const bool isOneToOne = std::ranges::all_of(corners, [&](const MeshVertex& corner) {
    return Distance(toSurface.Apply(corner.position), topLeft + corner.uv * Vec2(texture.Size())) <
           1;
  });
  _polygon.clear();
  for (const MeshVertex& corner : corners) {
    const Vec2 position =
        isOneToOne ? snapped + corner.uv * Vec2(texture.Size()) : toSurface.Apply(corner.position);
    _polygon.push_back({position, tint, corner.uv});
  }
  AddToBatch(uploaded, _polygon);
  // The caller may let go of the texture before a later call would end the batch.
  Flush();
}

void Painter::Prepare(const Sprite& sprite, const Affine& place) {
  if (!sprite) return;
  const float density = PixelsPerUnit(place) / kPixelsPerUnit;
  const float usual = Picture::UsualDensity();
  // With a usual density of 2, a scale that gives 0.1 is under the limit of 0.2, so the picture is
  // prepared at 2.
  sprite._picture->Prepare(density > usual * kLeastPreparedScale ? density : usual);
}

void Painter::PrepareStill(const Sprite& sprite, const Rect& rect, const Affine& place,
                           Motion motion) {
  if (!sprite) return;
  // The stretch and the seen part are worked out as DrawStill does it, so that for the same
  // arguments the same part is prepared at the same density.
  const Vec2 stretch = rect.Size() / (sprite.Size() * kPixelsPerUnit);
  const float density = PixelsPerUnit({place.xAxis * stretch.x, place.yAxis * stretch.y});
  const float usual = Picture::UsualDensity();
  sprite._picture->Prepare(density > usual * kLeastPreparedScale ? density : usual,
                           SeenPart(rect, place, motion));
}

void Painter::PushClip(const Rect& rect) {
  // Intersecting with the clip below means that a nested clip can only narrow what is visible.
  _clips.push_back(_toSurface.Apply(rect).Intersection(_clips.back()));
  ApplyClip();
}

void Painter::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
  ApplyClip();
}

float Painter::PixelsPerUnit(const Affine& place) const {
  // The longer axis decides, so that a picture stretched unevenly has enough pixels in both
  // directions.
  return std::max(Length(_toSurface.ApplyToVector(place.xAxis)),
                  Length(_toSurface.ApplyToVector(place.yAxis)));
}

bool Painter::IsVisible(const Rect& rect, const Affine& place) const {
  const Rect box = (_toSurface * place).Apply(rect);
  // The sum is not finite if either side is infinite or not a number, so a broken transform draws
  // nothing.
  return !rect.IsEmpty() && std::isfinite(box.Width() + box.Height()) &&
         !box.Intersection(_clips.back()).IsEmpty();
}

void Painter::SetSpace(const Affine& toScreen) {
  // Clips pushed in the old space are dropped with it. Corners already in the batch are in surface
  // pixels and are not affected.
  _toSurface = _flip * toScreen;
  while (_clips.size() > 1) PopClip();
}

void Painter::Flush() {
  if (_indices.empty()) return;
  _surface.DrawTriangles(_batchTexture, _vertices, _indices);
  _vertices.clear();
  _indices.clear();
}

Rect Painter::SeenPart(const Rect& rect, const Affine& place, Motion motion) const {
  const Affine toSurface = _toSurface * place;
  // Without an inverse the screen cannot be brought into the rectangle's space, so the whole
  // picture is taken.
  if (motion == Motion::Any || !toSurface.IsInvertible()) return kWhole;
  // This takes the whole screen and not the current clip, so the part does not change as clips
  // come and go.
  const Rect screen = toSurface.Inverse().Apply(_clips.front());
  Rect seen = screen.Intersection(rect);
  if (motion == Motion::UpAndDown) {
    // What moves up and down may show any of its height later, so only the width is limited: if
    // the screen shows x from 0 to 4 of 10, the part is u from 0 to 0.4 at full height.
    seen = {{std::max(screen.min.x, rect.min.x), rect.min.y},
            {std::min(screen.max.x, rect.max.x), rect.max.y}};
  }
  if (seen.IsEmpty()) return {};
  return {UvAt(rect, {seen.min.x, seen.max.y}), UvAt(rect, {seen.max.x, seen.min.y})};
}

const Raster* Painter::RasterFor(const Sprite& sprite, float density, const Rect& seen) {
  // The caller's sprite is then the picture's only owner and may be gone before the batch is
  // drawn. The copy keeps the picture alive, and with it the texture that the batch points to.
  if (sprite._picture.use_count() == 1) _held.push_back(sprite);
  return sprite._picture->RasterFor(density, _quality == Quality::Exact, _surface, seen);
}

const Raster* Painter::RasterToCover(const Sprite& sprite, Vec2 size, const Affine& place,
                                     const Rect& seen) {
  if (!sprite) return nullptr;
  // Surface pixels for each pixel of the picture: 200 of them across 4 units, at 100 surface
  // pixels to the unit, give a density of 2.
  const Vec2 stretch = size / (sprite.Size() * kPixelsPerUnit);
  return RasterFor(sprite, PixelsPerUnit({place.xAxis * stretch.x, place.yAxis * stretch.y}), seen);
}

void Painter::AddBox(const Raster* raster, const Rect& rect, const Rect& uv, const Affine& place,
                     Color tint) {
  if (!rect.IsEmpty()) AddPolygon(raster, Corners(rect, uv), place, tint);
}

// The corners must form a convex polygon, in order around it, for both the cuts and the fan of
// triangles rely on that. Without a raster there is nothing to cut to, and the shape is filled
// with its colours alone.
void Painter::AddPolygon(const Raster* raster, std::span<const MeshVertex> corners,
                         const Affine& place, Color tint) {
  const Affine toSurface = _toSurface * place;
  _polygon.clear();
  for (const MeshVertex& corner : corners) {
    _polygon.push_back({toSurface.Apply(corner.position), corner.color * tint, corner.uv});
  }
  if (raster) CutToArea(_polygon, raster->area);
  AddToBatch(raster ? raster->texture.get() : nullptr, _polygon);
}

void Painter::AddToBatch(const SurfaceTexture* texture, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  // The flush must come before the new texture is stored, because it draws the gathered triangles
  // with the old one.
  if (texture != _batchTexture) Flush();
  _batchTexture = texture;
  const int first = static_cast<int>(_vertices.size());
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  // A fan from the first corner: four corners that start at vertex 8 become the triangles 8, 9, 10
  // and 8, 10, 11.
  for (int i = 2; i < std::ssize(corners); ++i) {
    _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  }
}

void Painter::ApplyClip() {
  // What has gathered was drawn under the old clip, so it must reach the surface before the clip
  // changes.
  Flush();
  _surface.SetClip(_clips.size() > 1 ? std::optional(_clips.back()) : std::nullopt);
}

}  // namespace Korrelo
