/*
 * Plays a window without a display: injected events wait until the next PollEvents, and a hidden
 * SDL surface is made on the first call to GetSurface.
 */
#include "platform/desktop/headless_window.h"

#include <SDL.h>

#include <utility>

#include "platform/desktop/screen_fit.h"
#include "platform/desktop/sdl_surface.h"

namespace Korrelo {

HeadlessWindow::HeadlessWindow(IVec2 size, float dpi) : _size(size), _dpi(dpi) {}

// Defined here because the header only declares SdlSurface, and destroying the pointer needs the
// full type.
HeadlessWindow::~HeadlessWindow() = default;

void HeadlessWindow::Inject(WindowEvent event) {
  const auto* focus = std::get_if<FocusEvent>(&event);
  // Takes effect at once, before the event itself is polled.
  if (focus && focus->hasFocus) _minimised = false;
  _events.push_back(event);
}

std::vector<WindowEvent> HeadlessWindow::PollEvents() { return std::exchange(_events, {}); }

IVec2 HeadlessWindow::ScreenSize() const { return FitScreen(_size, _shape); }

Rect HeadlessWindow::SafeArea() const {
  const Rect screen{{0, 0}, Vec2(ScreenSize())};
  // Cut to the present screen, since the area may have been set before a resize.
  return _safeArea ? _safeArea->Intersection(screen) : screen;
}

Surface& HeadlessWindow::GetSurface() {
  if (!_surface) {
    // Nobody reads the library's events here, so it must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _surface = std::make_unique<SdlSurface>("offscreen", "", IVec2{16, 16}, SDL_WINDOW_HIDDEN);
  }
  // The hidden window stays at 16 by 16; the size to draw at is passed on each call, as it may
  // have changed.
  _surface->DrawHidden(ScreenSize());
  return *_surface;
}

}  // namespace Korrelo
