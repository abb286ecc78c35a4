/*
 * Shows the downloaded items as icons and lets the user delete them one at a time or all at once.
 * The container's first child is both the model for the copies and the first item. A first click
 * shows an item's bin for a while, and a second click in that time deletes the item. Each object's
 * name holds its download key, which is how Remove tells the content what to drop.
 */
#include "parents/pages/downloads_filler.h"

#include "engine/tween/tween.h"
#include "platform/base/log.h"
#include "services/alerts/alert.h"

namespace Korrelo::Lumeta {
namespace {

Task<> ShowBinForAWhile(Ref<Image> item) {
  constexpr float kTintSeconds = 0.2f;
  SceneObject& bin = item->Object().Child(0);
  bin.SetActive(true);
  // The tint runs beside this task and is not waited for, so its 0.2 seconds are part of the two.
  item->Run(Tween::Tint(*item, {0.5f, 0.5f, 0.5f, 1}, kTintSeconds).Eased(Ease::OutSine));
  co_await Seconds(2);
  bin.SetActive(false);
  item->Run(Tween::Tint(*item, kWhite, kTintSeconds).Eased(Ease::InSine));
}

// Copies the picture's look, name, placement and active state, but no children or click handlers.
Image& AddCopy(UiParent parent, const Image& model) {
  Image& copy =
      AddImage(parent, model.Object().Name(), model.GetSprite(), model.GetRect().GetPlacement());
  copy.keepAspect = model.keepAspect;
  copy.corners = model.corners;
  copy.Object().SetActive(model.Object().IsActive());
  return copy;
}

}  // namespace

void DownloadsFiller::OnStart() {
  _icon = _itemContainer->Child(0).Require<Image>();
  _icon->Object().SetActive(false);
  _deleteButton->SetActive(false);
  Init();
}

void DownloadsFiller::Init() {
  Log::Info("DownloadsFiller Init");
  const auto& content = ContentAs<DownloadsContent>();
  _heading->SetText(content.Heading);
  _paragraph->SetText(content.Paragraph);
  // With no downloads the icon and the delete button stay hidden, as OnStart left them.
  if (content.DownloadsIcons.empty()) return;

  // Must come before the copies are made, since they take over the model's active state.
  _icon->Object().SetActive(true);
  _deleteButton->SetActive(true);
  for (const DownloadsIcon& download : content.DownloadsIcons) {
    // Comparing addresses finds the first entry, so the loop variable has to stay a reference.
    Image& item = &download == &content.DownloadsIcons.front() ? *_icon : CopyOfIcon();
    item.Object().SetName(download.Key);
    item.SetSprite(download.Icon);
    item.Object().GetOrAdd<Button>().onClick.Subscribe(*this, [this, &item] { OnClick(item); });
  }
}

Image& DownloadsFiller::CopyOfIcon() const {
  Image& item = AddCopy(*_itemContainer, *_icon);
  // Child 0 is the bin. It has to start inactive, because OnClick takes a visible bin as consent
  // to delete.
  AddCopy(item, _icon->Object().Child(0).Require<Image>());
  return item;
}

void DownloadsFiller::OnClick(Image& item) {
  if (item.Object().Child(0).IsActive()) return Remove(item.Object());
  item.Run(ShowBinForAWhile(item));
}

void DownloadsFiller::Remove(SceneObject& item) {
  // The name is read before the object is destroyed.
  ContentAs<DownloadsContent>().RemoveItem(item.Name());
  item.Destroy();
}

void DownloadsFiller::OnDeleteAll() {
  Alert alert("Are you sure?", "All downloads will be deleted.");
  alert.SetPositiveButton("Yes", [self = Ref(*this)] {
    // The page may be gone by the time the user answers.
    if (!self) return;
    // Going backwards keeps the remaining indices right as items are removed.
    for (int i = self->_itemContainer->ChildCount() - 1; i >= 0; --i) {
      self->Remove(self->_itemContainer->Child(i));
    }
  });
  alert.SetNegativeButton("Cancel").Show();
}

}  // namespace Korrelo::Lumeta
