#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

// A strip of pictures without an end. The last is repeated before the first and the first after
// the last, and a move onto one of those two ends with an unseen jump to its original.
class SwipeableGallery : public UiComponent {
 public:
  // Its first child is an image, after which the others are made.
  Ref<SceneObject> _container;
  // Two children, back and forward, each with a button as its first child.
  Ref<SceneObject> _navigation;
  bool _hasNavigation = true;
  // The pictures' distance follows the gallery's width, not the last picture's.
  bool _isScalable = false;
  Ease _transitionEase = Ease::OutSine;
  float _transitionTime = 0.3f;
  float _padding = 40;
  std::vector<Sprite> _images;

  // A picture that has not come, or has been given up, shows what the first child showed at first.
  void SetContent(const std::vector<Texture>& textures);
  void SetPicture(int index, const Texture& texture);
  // Whether that picture is within reach: the gallery is, and the picture is shown or next to it.
  bool IsNear(int index) const;
  // To the size that it was created with.
  void ResetSize();
  // -1 or +1. Ignored during a move.
  void Move(int direction);

 protected:
  void OnCreate() override;

 private:
  void CreateImages();
  void RemoveCopies();
  void ResetToInfinitePosition();
  void JumpTo(int index);
  void SetNavigationInteractable(bool interactable);
  // Before the first child shows a picture.
  void KeepPlaceholder();
  Sprite SpriteFor(const Texture& texture) const;
  // The picture that an entry shows.
  int PictureAt(int entry) const;
  int EntryCount() const { return static_cast<int>(_entries.size()); }

  std::vector<Ref<SceneObject>> _entries;
  std::optional<Vec2> _size;
  Sprite _placeholder;
  float _stepWidth = 0;
  int _currentImageIndex = 0;
  bool _isMoving = false;
};

}  // namespace Korrelo::Lumeta
