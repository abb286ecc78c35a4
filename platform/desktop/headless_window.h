#pragma once

#include <memory>
#include <optional>

#include "platform/device/window.h"

namespace Korrelo {

class SdlSurface;

// A window that nobody sees, for the driver and the tests. It needs no display, and starts no
// graphics library until something is drawn.
class HeadlessWindow : public Window {
 public:
  explicit HeadlessWindow(IVec2 size = {1280, 800}, float dpi = 160);
  ~HeadlessWindow() override;

  // For the next frame. Gaining focus also ends being minimised.
  void Inject(WindowEvent event);
  void Resize(IVec2 size) { _size = size; }
  void SetDpi(float dpi) { _dpi = dpi; }
  // In pixels from the top left; nothing makes it the whole screen again.
  void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }

  std::vector<WindowEvent> PollEvents() override;
  IVec2 ScreenSize() const override;
  Rect SafeArea() const override;
  float Dpi() const override { return _dpi; }
  void RequestShape(ScreenShape shape) override { _shape = shape; }
  bool IsMinimised() const override { return _minimised; }
  void MoveToBack() override { _minimised = true; }
  Surface& GetSurface() override;

 private:
  IVec2 _size;
  float _dpi;
  std::optional<Rect> _safeArea;
  ScreenShape _shape = ScreenShape::Any;
  bool _minimised = false;
  std::vector<WindowEvent> _events;
  std::unique_ptr<SdlSurface> _surface;
};

}  // namespace Korrelo
