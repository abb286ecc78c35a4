/*
 * Lays pictures side by side in a container and slides the container to show one of them. OnCreate
 * or SetContent leads to CreateImages, which turns _images into _entries, two more than the
 * pictures because of the repeat at either end. Move slides to a neighbouring entry, and
 * ResetToInfinitePosition then swaps a repeat for its original. Indexes into _images and _entries
 * differ, and PictureAt converts an entry to its picture.
 */
#include "app/ui_components/swipeable_gallery.h"

#include "app/screen/screen_utils.h"
#include "app/ui_components/picture_keeper.h"
#include "engine/ui/build.h"

namespace Korrelo::Lumeta {
namespace {

Image& AddCopy(const Image& model) {
  Image& copy = AddPanel(*model.Object().Parent(), model.Object().Name(), model.GetColor(),
                         model.GetRect().GetPlacement());
  copy.Object().SetScale(model.Object().Scale());
  copy.keepAspect = model.keepAspect;
  copy.corners = model.corners;
  copy.raycastTarget = model.raycastTarget;
  return copy;
}

}  // namespace

void SwipeableGallery::OnCreate() {
  _size = GetRect().SizeDelta();
  KeepPlaceholder();
  CreateImages();
}

void SwipeableGallery::SetContent(const std::vector<Texture>& textures) {
  KeepPlaceholder();
  _images.clear();
  for (const Texture& texture : textures) _images.push_back(SpriteFor(texture));
  RemoveCopies();
  CreateImages();
}

void SwipeableGallery::SetPicture(int index, const Texture& texture) {
  if (index < 0 || index >= static_cast<int>(_images.size())) return;
  _images[index] = SpriteFor(texture);
  for (int entry = 0; entry < EntryCount(); ++entry) {
    // With three pictures, picture 0 is in entries 1 and 4, so the search goes on after the first
    // match.
    if (PictureAt(entry) == index) _entries[entry]->Require<Image>().SetSprite(_images[index]);
  }
}

bool SwipeableGallery::IsNear(int index) const {
  if (_entries.empty() || !IsWithinReach(GetRect())) return false;
  for (int entry = _currentImageIndex - 1; entry <= _currentImageIndex + 1; ++entry) {
    if (entry >= 0 && entry < EntryCount() && PictureAt(entry) == index) return true;
  }
  return false;
}

void SwipeableGallery::KeepPlaceholder() {
  if (!_placeholder) _placeholder = _container->Child(0).Require<Image>().GetSprite();
}

Sprite SwipeableGallery::SpriteFor(const Texture& texture) const {
  return texture ? Sprite(texture, Vec2(0, 0)) : _placeholder;
}

int SwipeableGallery::PictureAt(int entry) const {
  const int count = static_cast<int>(_images.size());
  // Three pictures give entries 0 to 4 the pictures 2, 0, 1, 2, 0. Adding count keeps entry 0 from
  // a negative remainder. _images must not be empty.
  return (entry - 1 + count) % count;
}

void SwipeableGallery::ResetSize() {
  if (_size) GetRect().SetSizeDelta(*_size);
  Object().SetActive(false);
  Object().SetActive(true);
}

void SwipeableGallery::RemoveCopies() {
  // Finishing a running move calls ResetToInfinitePosition, which ends the move and still reads
  // _entries, so this comes before they are cleared.
  KillTweens(*_container, Finish::Yes);
  for (int i = 1; i < _container->ChildCount(); ++i) _container->Child(i).Destroy();
  _entries.clear();
}

void SwipeableGallery::CreateImages() {
  // Content may have come while its page was still hidden.
  if (_images.empty() || !_entries.empty()) return;
  auto& model = _container->Child(0).Require<Image>();
  model.SetSprite(_images.back());
  _stepWidth = _isScalable ? GetRect().Width() / ScreenUtils::ScreenHeightInPixels() *
                                 ScreenUtils::kCanvasHeight
                           : model.NativeSize().x + _padding;

  _entries = {model.Object()};
  // One pass more than there are pictures: the last wraps to picture 0, for the repeat at the end.
  for (std::size_t i = 0; i <= _images.size(); ++i) {
    Image& copy = AddCopy(model);
    copy.SetSprite(_images[i % _images.size()]);
    // EntryCount grows with each pass, so the copies lie 1, 2, 3 steps from the model and so on.
    copy.Object().SetLocalPosition(model.Object().LocalPosition() +
                                   Vec2(_stepWidth * EntryCount(), 0));
    _entries.emplace_back(copy.Object());
  }
  JumpTo(1);
  _navigation->SetActive(_hasNavigation);
}

void SwipeableGallery::Move(int direction) {
  const int target = _currentImageIndex + direction;
  if (_isMoving || target < 0 || target >= EntryCount()) return;
  SetNavigationInteractable(false);
  _isMoving = true;
  // Set before the slide ends, so IsNear already goes by the entry that is coming into view.
  _currentImageIndex = target;
  Run(Tween::MoveLocalX(*_container, -_entries[target]->LocalPosition().x, _transitionTime)
          .Eased(_transitionEase)
          .OnComplete([this] { ResetToInfinitePosition(); }));
}

void SwipeableGallery::ResetToInfinitePosition() {
  if (_currentImageIndex == 0) {
    // With five entries, a move back from entry 1 ends on 0 and jumps to 3, which shows the same
    // picture.
    JumpTo(EntryCount() - 2);
  } else if (_currentImageIndex == EntryCount() - 1) {
    JumpTo(1);
  }
  _isMoving = false;
  if (_hasNavigation) SetNavigationInteractable(true);
}

void SwipeableGallery::JumpTo(int index) {
  _currentImageIndex = index;
  _container->SetLocalPosition(
      {-_entries[index]->LocalPosition().x, _container->LocalPosition().y});
}

void SwipeableGallery::SetNavigationInteractable(bool interactable) {
  for (const auto& side : _navigation->Children()) {
    side->Child(0).Require<Button>().interactable = interactable;
  }
}

}  // namespace Korrelo::Lumeta
