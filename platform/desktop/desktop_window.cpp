/*
 * Shows the app in an SDL window and turns SDL's input into the app's own window events. Once a
 * frame PollEvents drains SDL's queue through Translate, which passes mouse, touch, key and focus
 * events to their handlers, and then reads the window's pixel size. The app's screen is the part
 * of the window that FitScreen grants for the requested shape, placed in the centre. Positions are
 * therefore given in pixels from that screen's corner, not the window's. OpenDesktopWindow sets
 * SDL's hints before it makes the window.
 */
#include "platform/desktop/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/desktop/screen_fit.h"
#include "platform/desktop/sdl_surface.h"

namespace Korrelo {
namespace {

constexpr int kMouseFinger = 0;
constexpr float kUsualDpi = 96;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself the library falls back on drivers that show nothing, after complaints of its own.
const char* ChooseDrivers() {
  // SDL reads this variable itself, so the user's choice is left alone.
  if (IsSet("SDL_VIDEODRIVER")) return nullptr;
  // SDL tries the list in order, so X11 is preferred even in a Wayland session.
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("neither DISPLAY nor WAYLAND_DISPLAY is set");
}

std::uint32_t FlagsFor(const WindowOptions& options) {
  return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

class DesktopWindow : public Window {
 public:
  // The order of the members matters: the display's density and the pixel size can be asked for
  // only once the surface has its window.
  explicit DesktopWindow(const WindowOptions& options)
      : _surface(ChooseDrivers(), options.title.c_str(), options.size, FlagsFor(options)),
        _dpi(options.dpi.value_or(DisplayDpi())),
        _pixels(_surface.WindowPixels()) {
    // A window asked for at less than 320 by 200 may keep its smaller size: 200 by 150 gets that
    // as its minimum, while 1280 by 800 gets 320 by 200.
    SDL_SetWindowMinimumSize(Native(), std::min(options.size.x, 320),
                             std::min(options.size.y, 200));
    // An input method would swallow letters, or bring up a keyboard on a touch screen.
    SDL_StopTextInput();
  }

  std::vector<WindowEvent> PollEvents() override {
    _events.clear();
    // Events are placed with the size of the frame before, and the new size is taken up only after
    // the last one.
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    _pixels = _surface.WindowPixels();
    return _events;
  }

  IVec2 ScreenSize() const override { return FitScreen(_pixels, _shape); }
  Rect SafeArea() const override { return {{0, 0}, Vec2(ScreenSize())}; }
  float Dpi() const override { return _dpi; }
  void RequestShape(ScreenShape shape) override { _shape = shape; }

  bool IsMinimised() const override { return SDL_GetWindowFlags(Native()) & SDL_WINDOW_MINIMIZED; }
  void MoveToBack() override { SDL_MinimizeWindow(Native()); }

  Surface& GetSurface() override {
    // Done on each call, because the shape or the window's size may have changed since the last.
    _surface.ShowAt(ScreenOrigin(), ScreenSize());
    return _surface;
  }

 private:
  using Kind = FingerEvent::Kind;

  SDL_Window* Native() const { return _surface.NativeWindow(); }
  // The margin is shared evenly: a screen 600 wide in a window 1000 wide starts at 200.
  IVec2 ScreenOrigin() const { return (_pixels - ScreenSize()) / 2; }

  float DisplayDpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Native()), &dpi, nullptr, nullptr);
    // A display that does not tell its density leaves the 0 in place, and the usual value stands
    // in.
    return dpi > 0 ? dpi : kUsualDpi;
  }

  // From 0..1 across the window.
  Vec2 ToScreen(Vec2 share) const { return share * Vec2(_pixels) - Vec2(ScreenOrigin()); }

  // The mouse counts in points, which a dense display covers with several pixels each.
  Vec2 MouseToScreen(int x, int y) const {
    IVec2 points;
    SDL_GetWindowSize(Native(), &points.x, &points.y);
    // With 1280 points over 2560 pixels the density is 2, so point 100 becomes pixel 200, less the
    // screen's origin. The lower bound of 1 avoids dividing by zero.
    const Vec2 density = Vec2(_pixels) / Vec2(std::max(points.x, 1), std::max(points.y, 1));
    return Vec2(x, y) * density - Vec2(ScreenOrigin());
  }

  void Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        OnMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                MouseToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        OnMouse(Kind::Move, MouseToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        _events.push_back(WheelEvent{MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                     {event.wheel.preciseX, event.wheel.preciseY}});
        break;
      case SDL_FINGERDOWN: OnTouch(Kind::Down, event.tfinger); break;
      case SDL_FINGERMOTION: OnTouch(Kind::Move, event.tfinger); break;
      case SDL_FINGERUP: OnTouch(Kind::Up, event.tfinger); break;
      case SDL_KEYDOWN:
        // A key held down counts once, so holding Escape does not go back again and again.
        if (!event.key.repeat) OnKey(event.key.keysym.sym);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocus(false);
        break;
      case SDL_QUIT: _events.push_back(CloseEvent{}); break;
    }
  }

  void OnMouse(Kind kind, Vec2 position) {
    // A press must begin inside the screen, but once begun it is followed outside too. Moves
    // without a press, and releases whose press was not reported, are dropped.
    if (kind == Kind::Down ? !SafeArea().Contains(position) : !_mouseDown) return;
    _mouseDown = kind != Kind::Up;
    _events.push_back(FingerEvent{kind, kMouseFinger, position});
  }

  void OnTouch(Kind kind, const SDL_TouchFingerEvent& touch) {
    // A touch pad reports its fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ToScreen({touch.x, touch.y});
    auto slot = std::ranges::find(_touches, touch.fingerId);
    if (slot == _touches.end()) {
      // A touch that began outside the screen, or was forgotten when focus was lost, has no slot,
      // so its moves and its end are ignored.
      if (kind != Kind::Down || !SafeArea().Contains(position)) return;
      // The first free place is reused, which keeps the numbers low. If fingers 1 and 2 are down
      // and 1 lifts, the next touch becomes 1 while 2 keeps its number.
      slot = std::ranges::find(_touches, std::optional<SDL_FingerID>());
      // Adding may move the vector's storage, so the iterator is taken anew.
      if (slot == _touches.end()) slot = _touches.emplace(slot);
      *slot = touch.fingerId;
    }
    const int finger = kMouseFinger + 1 + static_cast<int>(slot - _touches.begin());
    _events.push_back(FingerEvent{kind, finger, position});
    // The place is emptied, not erased; erasing would shift the later touches and change their
    // numbers in mid-gesture.
    if (kind == Kind::Up) slot->reset();
  }

  void OnKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
      _events.push_back(KeyEvent{Key::Back});
    } else if (key >= SDLK_a && key <= SDLK_z) {
      // SDL's letter keys are the small letters' codes, and the cast relies on Key using the
      // capitals': 'c' becomes 'C'.
      _events.push_back(KeyEvent{static_cast<Key>(key - SDLK_a + 'A')});
    }
  }

  void OnFocus(bool hasFocus) {
    // SDL's first report of focus makes no event, since the window starts out as focused.
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    if (!hasFocus) {
      // Presses end here without an Up event, so whoever reads the events must take the loss of
      // focus as the end of all fingers.
      _mouseDown = false;
      _touches.clear();
    }
    _events.push_back(FocusEvent{hasFocus});
  }

  SdlSurface _surface;
  float _dpi;
  // Read once a frame, so that a frame has one size throughout.
  IVec2 _pixels;
  ScreenShape _shape = ScreenShape::Any;
  bool _hasFocus = true;
  bool _mouseDown = false;
  // The touches that are down. A finger's number comes from its place here.
  std::vector<std::optional<SDL_FingerID>> _touches;
  std::vector<WindowEvent> _events;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const WindowOptions& options) {
  // Without this a touch would arrive a second time as a mouse press.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Asks the window manager to leave its compositor running; SDL reads this when it makes the
  // window, so it must be set before.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  try {
    return std::make_unique<DesktopWindow>(options);
  } catch (const std::runtime_error& reason) {
    throw std::runtime_error(std::string("No display to open a window on: ") + reason.what());
  }
}

}  // namespace Korrelo
