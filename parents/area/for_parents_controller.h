#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "parents/config/for_parents_settings.h"
#include "parents/content/page_content.h"
#include "parents/content/picture_cache.h"

namespace Korrelo {
class ScrollView;
class UiRect;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

class MenuAdjuster;
class MenuItemAdjuster;
class PictureKeeper;
class Preloader;
class WebContentRequester;

// Where the pages show the server's pictures, in units of their canvas. No picture is made larger
// than its place can show.
struct PicturePlaces {
  Vec2 home;
  Vec2 icon;
  Vec2 gallery;
  std::size_t shownPromos = 0;  // Later promos are not shown: their pictures are only stored.
};

// Runs the area for adults: its menu and pages, and (in content_update.cpp) what the pages show.
// It needs a SoundPlayer beside it.
class ForParentsController : public Component {
 public:
  inline static Event<> OnForParentsOpen;
  inline static Event<> OnForParentsClose;

  std::shared_ptr<ForParentsSettings> _settings;
  // Keeps `_settings` even when the app's resources have others.
  bool _useDefaultSettings = false;
  Ref<SceneObject> _canvas;  // Holds the menu and the page area.
  Ref<MenuAdjuster> _menu;
  Ref<SceneObject> _menuItemsContainer;
  Ref<ScrollView> _pagesContainer;
  Ref<UiRect> _viewport;
  Template _menuItemTemplate;
  std::vector<std::shared_ptr<const PageData>> _pagesData;  // In the menu's order.

  Ref<WebContentRequester> _webContentRequester;
  Ref<Preloader> _preloader;
  Ref<PictureKeeper> _keeper;
  std::vector<std::shared_ptr<IParentalContent>> _pagesContent;
  PicturePlaces _picturePlaces;

  virtual void OnBackButtonClick();
  void OnSystemBackButtonClick();
  // For the canvas's changes of size.
  void UpdateLayout();

  // Takes the metadata, and then the content that it led to.
  void CheckContentUpdate(const std::string& json);
  // Shows the copy that was last committed.
  void LoadExistContent();
  void HidePreloader();

 protected:
  void OnCreate() override;
  // The pictures are made again at the next visit.
  void OnDestroy() override;

 private:
  void RemovePlaceholders();
  MenuItemAdjuster& AddPage(const PageData& data);
  void ShowPage(MenuItemAdjuster& item);
  void SettlePage();

  void SaveUpdatedContent(const std::string& json);
  void ShowContent(ForParentsData data);
  void SetTextContent();
  void ParseImageData();
  Routine LoadLocalImages();
  Routine LoadWebImages();
  Task<> FetchImage(std::string path);
  void KeepOnDemand(std::shared_ptr<ImageData> image);
  Task<> StoreImage(std::shared_ptr<ImageData> image, std::shared_ptr<const std::string> bytes);
  Task<> Commit();

  Ref<MenuItemAdjuster> _activeItem;
  RunHandle _leaving;

  std::string _currentMetaMd5Hash;
  std::string _jsonData;  // New content, until it is committed.
  ForParentsData _forParentsData;
  PictureCache _pictures;
  ImageList _localImages;
  ImageList _webImages;
  int _webImagesCount = 0;  // Of those, the ones not yet in.
  // Downloaded pictures that wait beside the files that the committed copy may still need.
  ImageList _replacements;
  // What the folder must keep: the files of the content shown and of the committed copy.
  std::set<std::string> _keptFiles;
  bool _hasMetaData = false;
  // The server has the pictures of the content that is shown.
  bool _canDownloadImages = false;
};

}  // namespace Korrelo::Lumeta
