#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "parents/shelf_data/shelf_item_info.h"

namespace Korrelo {
class AudioSource;
class Image;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

// The card of one app: its picture, its texts and a button. It only reports a press; whoever made
// the card opens the app.
class AShelfItem : public Component {
 public:
  enum class ItemType { BigBanner = 0, SmallBanner = 1 };
  // canOpenApp, dontUseAppStoreOverlay, bundleId, url.
  using ShelfItemClickDelegate = Event<bool, bool, std::string, std::string>;

  // bundleId, order (the banner is 1), canOpenApp, area ("banner" or "list").
  inline static Event<std::string, int, bool, std::string> OnGetNowButtonClicked;
  ShelfItemClickDelegate OnItemClick;

  void SetItemType(ItemType type) { itemType = type; }
  void SetItemInfo(Sprite sprite, const ShelfItemInfo& app);
  void UpdateIfCanOpenApp();
  void OnGetNowButtonPressed();

  std::string url;
  Ref<Image> icon;
  std::string bundleId;
  Ref<AudioSource> audioSource;
  AudioClip clickSound;
  Ref<SceneObject> getNowButton;  // Its child "Text" shows the caption.
  bool _dontUseAppStoreOverlay = false;
  bool canOpenApp = false;  // As it was when the card was filled.
  bool canPressButton = true;
  ItemType itemType = ItemType::SmallBanner;

 protected:
  void OnStart() override;
  virtual void SetTitle(std::string text) = 0;
  virtual void SetDescription(std::string text) = 0;
  virtual void SetGetNowButtonText(std::string text) = 0;
  virtual void SetFeatured(std::string text) = 0;
  virtual bool HasFeaturedText() const = 0;

  template <class Font>
  static Font GetCurrentlyUsedFont(const Font& forAll, const Font& forThai) {
    return IsThai() ? forThai : forAll;
  }

 private:
  static bool IsThai();
  Task<> HoldButton();
};

}  // namespace Korrelo::Lumeta
