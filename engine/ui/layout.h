#pragma once

#include <bit>
#include <cstdint>

#include "engine/scene/component_cast.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo {

// The room that something asks for along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
  // Its share of what is left when all have their preferred length.
  float flexible = 0;
};

namespace Layout {

// Has the rectangle, and the groups that it is in, laid out again in this frame's layout step.
void Invalidate(UiRect& rect);
// Lays out the rectangle and all in it at once, for code that needs the result.
void RebuildNow(UiRect& rect);

// What an object asked for at its last rebuild: what its layout element says, else its group, else
// its graphic, else the size that it was given. Widths are settled before heights are asked for.
Extent Measure(const UiRect& rect, Axis axis);

// The frame's layout step.
void Step();
// How many rectangles have been laid out in this run.
int RectsLaidOut();

}  // namespace Layout

// Null when the object has none, or a disabled one. Its object need not be active.
template <class T>
T* EnabledOn(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    T* match = component->IsEnabled() ? ComponentCast<T>(component.get()) : nullptr;
    if (match) return match;
  }
  return nullptr;
}

// A digest of settings, by which a change is noticed.
class Fingerprint {
 public:
  template <class... Values>
  void Add(const Values&... values) {
    (AddOne(values), ...);
  }
  bool operator==(const Fingerprint&) const = default;

 private:
  void Mix(std::uint64_t bits) { _digest = (std::rotl(_digest, 23) ^ bits) * 0x9E3779B97F4A7C15; }
  void AddOne(float value) { Mix(std::bit_cast<std::uint32_t>(value)); }
  void AddOne(int value) { Mix(static_cast<std::uint64_t>(value)); }
  void AddOne(const void* value) { Mix(reinterpret_cast<std::uintptr_t>(value)); }
  void AddOne(Vec2 value) { Add(value.x, value.y); }
  void AddOne(Padding value) { Add(value.left, value.right, value.top, value.bottom); }

  std::uint64_t _digest = 1;
};

// A component with a say in the layout. Its settings are plain fields: the layout step notices
// when one has changed.
class LayoutPart : public UiComponent {
 protected:
  virtual void AddSettings(Fingerprint& print) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class LayoutQueue;

  Fingerprint _laidOutWith;
};

// Overrides what its object asks of a layout. A negative value leaves that one as it is.
class LayoutElement : public LayoutPart {
 public:
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  // The parent's group neither places the object nor makes room for it.
  bool ignoreLayout = false;

  Extent Override(Extent extent, Axis axis) const;

 protected:
  void AddSettings(Fingerprint& print) const override;
};

// Gives its rectangle the preferred size of its group or text.
class ContentFitter : public LayoutPart {
 public:
  explicit ContentFitter(bool width = false, bool height = true)
      : fitWidth(width), fitHeight(height) {}

  bool fitWidth;
  bool fitHeight;

  bool Fits(Axis axis) const { return axis == kAxisX ? fitWidth : fitHeight; }

 protected:
  void AddSettings(Fingerprint& print) const override { print.Add(fitWidth, fitHeight); }
};

}  // namespace Korrelo
