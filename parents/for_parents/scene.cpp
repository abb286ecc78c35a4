/*
 * Assembles the whole scene: canvas, controller, page area, menu, page records and web requesters.
 * A static table, Pages, gives each page a build function and a record that lives as long as the
 * program; the settings point at these records and BuildScene fills them. Pages are not built
 * here: the controller gets their build functions within the records. Both requesters report to
 * the controller, which checks new content on success and loads what exists on failure.
 */
#include "parents/for_parents/scene.h"

#include "app/safe_area/safe_area.h"
#include "app/ui_components/picture_keeper.h"
#include "app/ui_components/preloader.h"
#include "app/ui_kit/sound_player.h"
#include "app/web/web_content_requester.h"
#include "engine/input/event_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "menu/theme/thematic_event_settings.h"
#include "parents/area/parental_meta_requester.h"
#include "parents/for_parents/page_menu.h"
#include "parents/for_parents/pages.h"
#include "parents/for_parents/style.h"
#include "parents/layout/block_adjusters.h"

namespace Korrelo::Lumeta::ForParents {
namespace {

// The record is created empty with the entry. Whoever holds the pointer sees the name, icon and
// content once AddPageRecords has filled them.
struct PageEntry {
  const char* objectName;
  const char* key;  // Of its name's term and of its icon.
  void (*build)(SceneObject&);
  std::shared_ptr<PageData> data = std::make_shared<PageData>();
};

// In the menu's order.
enum PageIndex { kAbout, kApps, kQuestions, kDownloads, kSettings };

// The enum's values index this list, so both must keep the same order. As a static it is made
// once, and each call returns the same records.
const std::vector<PageEntry>& Pages() {
  static const std::vector<PageEntry> pages = {
      {"AboutPage", "about", BuildAboutPage},
      {"AppsPage", "apps", BuildAppsPage},
      {"QuestionsPage", "questions", BuildQuestionsPage},
      {"DownloadsPage", "downloads", BuildDownloadsPage},
      {"SettingsPage", "settings", BuildSettingsPage},
  };
  return pages;
}

// The settings know the records for the whole run, but their names follow the language.
void AddPageRecords(ForParentsController& controller) {
  for (const auto& [objectName, key, build, data] : Pages()) {
    *data = {.Name = Localization::Translate(std::string("parents-") + key),
             .MenuIcon = std::string("for_parents/menu-") + key,
             .Content = {objectName, [build](SceneObject& page) {
                           build(page);
                           // Comes after the build, because it can only mirror the layout groups
                           // that exist by then.
                           FollowReadingDirection(page);
                         }}};
    controller._pagesData.push_back(data);
  }
  // The same shared objects that the pages' builders give to their fillers. The settings page has
  // none.
  controller._pagesContent = {SharedContent<HomeContent>(), SharedContent<ProductsContent>(),
                              SharedContent<FaqContent>(), SharedContent<DownloadsContent>()};
}

// Small and in a corner: the pages are whole without the server, and can be used meanwhile.
Preloader& AddBusyBadge(UiParent parent) {
  constexpr float kSize = 84;
  Preloader& preloader = AddPreloader(parent);
  auto& plate = preloader.Object().Require<Image>();
  plate.GetRect().SetPlacement(Place::Against(Anchor::kBottomRight, {-20, 20}, Vec2(kSize)));
  // A radius of half the side, 42, turns the square plate into a circle.
  plate.Rounded(kSize / 2).SetColor(kWhite);
  auto& circle = preloader._circle->Require<Image>();
  circle.GetRect().SetSize(Vec2(kSize * 0.66f));
  // The badge lies over the pages, and would otherwise swallow touches in its corner.
  plate.raycastTarget = circle.raycastTarget = false;
  return preloader;
}

void AddPageArea(ForParentsController& controller) {
  UiRect& area = AddRect(*controller._canvas, "PageArea", {});
  // Takes the width that the menu does not use, and the full height.
  LayoutOf(area).flexibleWidth = LayoutOf(area).flexibleHeight = 1;
  SceneObject& view = AddPanel(area, "Pages", kClear).Object();
  view.Add<RectMask>();
  controller._pagesContainer = view.Add<ScrollView>();
  controller._viewport = view.Require<UiRect>();
  // Added to the area and not to the scrolling view, so it stays in its corner while a page
  // scrolls.
  controller._preloader = AddBusyBadge(area);
}

// Wires up both requesters in the same way, so the controller cannot tell which of them an answer
// came from.
WebContentRequester& AddRequester(SceneObject& object, ForParentsController& controller) {
  auto& requester = object.Add<WebContentRequester>();
  requester.SubscribeOnSuccess(
      controller, [&controller](const std::string& json) { controller.CheckContentUpdate(json); });
  requester.SubscribeOnFail(controller, [&controller] { controller.LoadExistContent(); });
  return requester;
}

void AddRequesters(Scene& scene, ForParentsController& controller) {
  controller._webContentRequester = AddRequester(controller.Object(), controller);
  controller._picturePlaces = ForParents::PicturePlacesOfPages();
  controller._keeper = controller.Object().Add<PictureKeeper>();

  auto& meta = scene.AddObject("MetaRequester").Add<ParentalMetaRequester>();
  // The requester starts from the same settings object that the controller uses.
  meta._defaultSettings = Settings();
  meta._contentRequester = AddRequester(meta.Object(), controller);
}

}  // namespace

// Made at the first call and shared from then on, so the thematic event is read once per run. This
// can happen before any scene is built; the records it points at are then still empty, but already
// the right ones.
const std::shared_ptr<ForParentsSettings>& Settings() {
  static const auto settings = [] {
    auto made = std::make_shared<ForParentsSettings>();
    made->ActivePage = Pages()[kAbout].data;
    // Hidden through the settings, though its record is still passed to the controller with the
    // others.
    made->HiddenPages = {Pages()[kDownloads].data};
    made->HasSFXSwitch = true;
    made->HasThematicModeToggle = true;
    made->ThematicEventSettings = CurrentThematicEvent();
    made->HasOrientationButtons = true;
    made->_hasOwnOrientation = true;
    return made;
  }();
  return settings;
}

// Registers the function itself, so the resource and a direct call lead to the same object.
void RegisterSettings() {
  Resources<std::shared_ptr<ForParentsSettings>>::Register(ForParentsSettings::kResourceName,
                                                           Settings);
}

void BuildScene(Scene& scene) {
  AddStandardEventSystem(scene);
  Canvas& canvas = AddCanvas(scene, "Canvas");
  auto& scaling = canvas.Object().Add<CanvasAdjuster>();
  // Lies on the canvas, outside the safe area, so the colour also fills the screen's edges.
  AddPanel(canvas, "Background", kPageColor);
  UiRect& safeArea = AddRect(canvas, "SafeArea");
  safeArea.Object().Add<SafeArea>();

  auto& controller = scene.AddObject("ForParents").Add<ForParentsController>();
  controller.Object().Add<SoundPlayer>();
  controller._settings = Settings();
  // The controller's canvas is this inner rect and not the real Canvas. It must be set before the
  // calls below, which add their children to it.
  controller._canvas = AddRect(safeArea, "Layout").Object();
  // With the canvas's own padding at the right, this centres the page beside the menu.
  controller._canvas->Add<RowLayout>().spacing = 32;
  // The scaling goes first, so that the controller lays out its parts with the new scale.
  canvas.GetRect().resized.Subscribe(controller, [&controller, &scaling] {
    scaling.UpdateLayout();
    controller.UpdateLayout();
  });

  // The page area comes before the menu because the row lines up its children in the order they
  // were added.
  AddPageArea(controller);
  AddPageMenu(controller);
  AddPageRecords(controller);
  AddRequesters(scene, controller);
}

}  // namespace Korrelo::Lumeta::ForParents
