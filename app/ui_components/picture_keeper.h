#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Korrelo {
class UiRect;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

// Whether a place is on the screen or about to be: its object is active, and it lies within one
// screen's width and height of the screen, whichever way its page scrolls.
bool IsWithinReach(const UiRect& place);

// Holds the pixels of pictures only while their places are within reach. A picture is made again
// as its place comes near, and given up once its place has been out of reach for a while, so that
// a swipe back and forth makes nothing twice.
class PictureKeeper : public Component {
 public:
  struct Picture {
    std::function<bool()> isInReach;
    // Makes the pixels, on a worker; no texture when it cannot, and then it is not asked again.
    std::function<Task<Texture>()> make;
    // Given no texture when the picture is given up: its place then shows what it showed before.
    std::function<void(const Texture&)> show;
  };

  // Out of reach for longer than this, a picture is given up.
  static constexpr double kLingerSeconds = 1.5;

  // `isShown` when its place shows its pixels already.
  void Keep(Picture picture, bool isShown);
  // Forgets them all, leaving their places as they are.
  void Clear();

 protected:
  void OnUpdate() override;

 private:
  struct Kept {
    Picture picture;
    bool isShown = false;
    bool isMaking = false;
    bool hasFailed = false;  // Its place then keeps what it shows.
    double lastInReach = 0;
  };

  Task<> Make(std::shared_ptr<Kept> kept);

  std::vector<std::shared_ptr<Kept>> _kept;
};

}  // namespace Korrelo::Lumeta
