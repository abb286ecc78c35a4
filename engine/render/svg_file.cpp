#include "engine/render/svg_file.h"

#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

#include "engine/render/bitmaps.h"
#include "engine/render/svg_text.h"
#include "platform/base/assets.h"

// The SVG library draws a <pattern>'s tile at the size shown, and then still asks for the costliest
// filter to repeat it with: a third of a second for a papered wall. It has no option for that, so
// this stands between it and Cairo.
extern "C" void cairo_pattern_set_filter(cairo_pattern_t* pattern, cairo_filter_t filter) {
  static const auto set = reinterpret_cast<decltype(&cairo_pattern_set_filter)>(
      dlsym(RTLD_NEXT, "cairo_pattern_set_filter"));
  set(pattern, filter == CAIRO_FILTER_BEST ? CAIRO_FILTER_GOOD : filter);
}

namespace Korrelo {
namespace {

// Clear pixels around an element's ink, so that its edge stays smooth when it turns.
constexpr float kInkMargin = 2;
// Ink that is said to lie further than this outside its shapes is measured again.
constexpr float kUsualOverhang = 30;
constexpr float kMeasuringStep = 2;

Rect ToRect(const RsvgRectangle& box) {
  return {{box.x, box.y}, {box.x + box.width, box.y + box.height}};
}

void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message.substr(0, message.find('\n')));
}

// The first two numbers of an attribute's value.
std::optional<Vec2> PointIn(std::string_view tag, std::string_view attribute) {
  const std::string value(SvgText::Attribute(tag, attribute));
  char* rest = nullptr;
  const double x = g_ascii_strtod(value.c_str(), &rest);
  if (rest == value.c_str()) return std::nullopt;
  return Vec2(x, g_ascii_strtod(rest + (*rest == ','), nullptr));
}

// It is written in the shapes' coordinates, which begin at the view box's corner.
std::optional<Vec2> PivotIn(std::string_view text, std::string_view id) {
  const std::optional<Vec2> pivot = PointIn(SvgText::OpeningTag(text, id), "data-pivot");
  if (!pivot) return std::nullopt;
  return *pivot - PointIn(SvgText::OpeningTag(text, ""), "viewBox").value_or(Vec2{});
}

// 0 for one that is missing or has a unit.
float LengthIn(std::string_view tag, std::string_view attribute) {
  const std::string value(SvgText::Attribute(tag, attribute));
  char* unit = nullptr;
  const double length = g_ascii_strtod(value.c_str(), &unit);
  return *unit ? 0 : static_cast<float>(length);
}

thread_local std::optional<SvgFile> lastOpened;

}  // namespace

const SvgFile& SvgFile::Open(const std::string& path) {
  if (!lastOpened || lastOpened->_path != path) lastOpened.emplace(path);
  return *lastOpened;
}

void SvgFile::Close() { lastOpened.reset(); }

std::optional<SvgFile::Frame> SvgFile::Peek(const std::string& path) {
  const std::string text = Assets::Read(path + ".svg").value_or("");
  const std::string_view root = SvgText::OpeningTag(text, "");
  const Vec2 size{LengthIn(root, "width"), LengthIn(root, "height")};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return Frame{size, PivotIn(text, "")};
}

SvgFile::SvgFile(const std::string& path)
    : _path(path), _text(SvgText::ReadWithBorrowings(path)), _handle(nullptr, g_object_unref) {
  GError* error = nullptr;
  _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_text.data()),
                                          _text.size(), &error));
  ThrowIfSet(error);

  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &width, &height)) {
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(_handle.get(), nullptr, nullptr, nullptr, nullptr,
                                         &hasViewBox, &viewBox);
    width = viewBox.width;
    height = viewBox.height;
  }
  if (width <= 0 || height <= 0) throw std::runtime_error("it has no size");
  _size = {width, height};
}

Rect SvgFile::BoxOf(const std::string& id) const {
  if (id.empty()) return {{0, 0}, _size};
  const RsvgRectangle viewport{0, 0, _size.x, _size.y};
  RsvgRectangle ink{};
  RsvgRectangle shapes{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(_handle.get(), ("#" + id).c_str(), &viewport, &ink, &shapes,
                                     &error);
  ThrowIfSet(error);
  if (ink.width <= 0 || ink.height <= 0) throw std::runtime_error("it draws nothing");
  const Rect box = ToRect(ink).Grown(kInkMargin);
  const Rect usual = ToRect(shapes).Grown(kUsualOverhang);
  if (usual.Contains(box.min) && usual.Contains(box.max)) return box;

  // The ink reported for some slanting strokes reaches to the origin of their coordinates.
  const IVec2 size = IVec2(box.Size() / kMeasuringStep) + 1;
  const Vec2 step = box.Size() / Vec2(size);
  Bitmap drawn = Render(id, box, size);
  const Vec2 corner = box.min + Vec2(Bitmaps::Trim(drawn)) * step;
  return {corner, corner + Vec2(drawn.size) * step};
}

std::optional<Vec2> SvgFile::PivotOf(const std::string& id) const { return PivotIn(_text, id); }

Bitmap SvgFile::Render(const std::string& id, const Rect& box, IVec2 size) const {
  Bitmap bitmap = Bitmaps::Blank(size);
  GError* error = nullptr;
  Bitmaps::DrawOn(bitmap, [&](cairo_t* context) {
    cairo_scale(context, size.x / double{box.Width()}, size.y / double{box.Height()});
    cairo_translate(context, -box.min.x, -box.min.y);
    const RsvgRectangle viewport{0, 0, _size.x, _size.y};
    const std::string fragment = "#" + id;
    rsvg_handle_render_layer(_handle.get(), context, id.empty() ? nullptr : fragment.c_str(),
                             &viewport, &error);
  });
  ThrowIfSet(error);
  return bitmap;
}

}  // namespace Korrelo
