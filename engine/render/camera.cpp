#include "engine/render/camera.h"

#include <algorithm>

#include "engine/device/screen.h"

namespace Korrelo {
namespace {

// Never destroyed: a scene that is still loaded at exit outlives other static objects.
std::vector<Camera*>& Cameras() {
  static auto& cameras = *new std::vector<Camera*>;
  return cameras;
}

Affine ViewOf(Vec2 center, float orthographicSize) {
  const Vec2 screen = Screen::Size();
  const float scale = screen.y / 2 / std::max(orthographicSize, 0.001f);
  return {{scale, 0}, {0, scale}, screen / 2.0f - center * scale};
}

}  // namespace

Camera::Camera(float orthographicSize, Color background)
    : _size(orthographicSize), _background(background) {
  Cameras().push_back(this);
}

Camera::~Camera() { std::erase(Cameras(), this); }

// Does not wait for OnEnable, so that the rest of a scene finds its camera while being created.
Camera* Camera::Main() {
  for (Camera* camera : Cameras()) {
    if (camera->IsEnabled() && camera->Object().IsActiveInTree()) return camera;
  }
  return nullptr;
}

Affine Camera::MainView() {
  const Camera* camera = Main();
  return camera ? camera->View() : ViewOf({0, 0}, kDefaultSize);
}

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Rect Camera::ViewBounds() const {
  return Rect::Around(Object().Position(), Vec2(Aspect(), 1) * 2.0f * _size);
}

Affine Camera::View() const { return ViewOf(Object().Position(), _size); }

}  // namespace Korrelo
