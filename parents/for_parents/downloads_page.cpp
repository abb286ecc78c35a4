/*
 * Builds the page of downloaded items: a heading and paragraph, a grid and a button that deletes
 * everything. The texts are created empty and handed to the DownloadsFiller together with the
 * grid's container and the button, so the filler must exist before them.
 */
#include "parents/for_parents/pages.h"
#include "parents/for_parents/style.h"
#include "parents/pages/downloads_filler.h"
#include "parents/pages/page_setup.h"

namespace Korrelo::Lumeta::ForParents {

void BuildDownloadsPage(SceneObject& page) {
  MakePage(page);
  page.Add<DownloadsController>();
  auto& filler = page.Add<DownloadsFiller>();
  filler._remoteContent = SharedContent<DownloadsContent>();
  filler._heading = AddLabel(page, "Heading", "", kTitleLook);
  filler._paragraph = AddLabel(page, "Paragraph", "", kBodyLook);

  filler._itemContainer =
      AddGrid(page, "Items", {.cellSize = {180, 180}, .spacing = {20, 20}}, {}).Object();
  // The container was stored just above and is dereferenced here, so the order matters. Its one
  // card carries a bin picture that starts hidden.
  Image& item = AddCard(*filler._itemContainer, "Item");
  item.keepAspect = true;
  AddImage(item, "Bin", "for_parents/bin").Object().SetActive(false);

  // The page's column expands its children in width. The row in between takes that width, so the
  // pill can keep its own.
  Button& deleteAll = AddPill(AddRow(page, "Actions", {}, {}), "DeleteAll");
  AddPillLabel(deleteAll, "parents-delete-all");
  deleteAll.onClick.Subscribe(filler, [&filler] { filler.OnDeleteAll(); });
  filler._deleteButton = deleteAll.Object();
  AddFooter(AddPageEnd(page));
}

}  // namespace Korrelo::Lumeta::ForParents
