/*
 * Supplies the building blocks that the pages and the menu share: labels, cards, icons, pills,
 * links, and the frame and footer of a page. A page starts with MakePage, adds its content and
 * closes with AddPageEnd and AddFooter. The minimum height from MakePage and the flexible height
 * of the page end together hold the footer at the bottom of a short page. FollowReadingDirection
 * runs last, on the finished tree.
 */
#include "parents/for_parents/style.h"

#include "app/ui_kit/adaptive_layout_group.h"
#include "app/ui_kit/sound_player.h"
#include "parents/layout/block_adjusters.h"
#include "parents/links/link_opener.h"

namespace Korrelo::Lumeta::ForParents {
namespace {

class AtLeastAsHighAsParent : public UiComponent {
 protected:
  // Repeated in each late update, so the page follows a resized view. In a view 1000 high, content
  // of 600 leaves 400 to share out; content of 1500 simply grows past the minimum and scrolls. The
  // page needs a parent rect by then.
  void OnLateUpdate() override { LayoutOf(*this).minHeight = GetRect().ParentRect()->Height(); }
};

// The link's id doubles as the button's object name.
void AddFooterLink(UiParent row, const std::string& linkId, std::string term) {
  Button& button = AddButton(row, linkId, kClear, {}, 0);
  SetUpLine(button.Object().Add<RowLayout>(),
            {.padding = Padding::Sides(16, 0), .align = Anchor::kCenter});
  // Higher than the text of 24 needs, which makes the link easier to hit.
  LayoutOf(button).minHeight = LayoutOf(button).preferredHeight = 64;
  AddLabel(button, "Label", std::move(term),
           {.size = 24, .minSize = 15, .color = kAccent, .bold = true});
  OpenLinkOnClick(button, linkId);
}

}  // namespace

// Passes an empty placement, as a label is meant to be placed by its parent's layout.
Text& AddLabel(UiParent parent, std::string name, std::string term, const TextLook& look) {
  return AddLocalizedText(parent, std::move(name), std::move(term), {}, look)
      .Object()
      .Require<Text>();
}

// Wraps the label in a column of its own, so that callers can set padding or layout sizes without
// touching the text. The name "Answer" gives AnswerHolder with Answer inside. The holder's name is
// made first, because the next line moves the string away.
LinearLayout& AddHeldLabel(UiParent parent, std::string name, std::string term,
                           const TextLook& look) {
  ColumnLayout& holder = AddColumn(parent, name + "Holder", {.expandWidth = true}, {});
  AddLabel(holder, std::move(name), std::move(term), look);
  return holder;
}

// With the minimum and preferred widths at zero, the content's own width no longer counts, and
// elements treated this way divide the row evenly. Two of them in a row of 1000 with a gap of 40
// get 480 each.
void ShareWidth(UiParent element) {
  LayoutElement& layout = LayoutOf(element);
  layout.minWidth = layout.preferredWidth = 0;
  layout.flexibleWidth = 1;
}

Image& AddCard(UiParent parent, std::string name, Color color) {
  return AddPanel(parent, std::move(name), color, {}).Rounded(kCardRadius);
}

Image& AddIcon(UiParent parent, std::string name, Sprite sprite, float size) {
  Image& icon = AddImage(parent, std::move(name), std::move(sprite), Place::Sized(size, size));
  icon.keepAspect = true;
  // The minimum keeps a tight row from shrinking the icon.
  LayoutOf(icon).minWidth = LayoutOf(icon).minHeight = size;
  return icon;
}

// Lays out its children in a centred row, so an icon added before the label stands in front of it.
// Callers also rely on the RowLayout being there to adjust the padding.
Button& AddPill(UiParent parent, std::string name) {
  Button& pill = AddButton(parent, std::move(name), kAccent, {}, kButtonHeight / 2);
  SetUpLine(pill.Object().Add<RowLayout>(),
            {.spacing = 14, .padding = Padding::Sides(36, 6), .align = Anchor::kCenter});
  LayoutOf(pill).minHeight = LayoutOf(pill).preferredHeight = kButtonHeight;
  pill.Object().Add<SoundPlayer>();
  return pill;
}

Text& AddPillLabel(Button& pill, std::string term) {
  return AddLabel(pill, "Label", std::move(term),
                  {.size = 28, .minSize = 18, .bold = true, .ellipsis = true});
}

void OpenLinkOnClick(Button& button, std::string linkId) {
  // A pill already has a SoundPlayer, a footer link does not, so one is added only where needed.
  button.Object().GetOrAdd<SoundPlayer>();
  auto& opener = button.Object().Add<LinkOpener>();
  // The handler keeps its own copy of the id, because the parameter is gone when the click comes.
  // Call this once per button, as a second call would subscribe a second handler.
  button.onClick.Subscribe(opener, [&opener, linkId] { opener.OnButtonClick(linkId); });
}

// Call this before adding anything to the page. The rect starts with no height and gets it from
// the column, which fits itself to its content.
void MakePage(SceneObject& page) {
  page.Add<UiRect>().SetPlacement(Place::TopBar(0));
  SetUpLine(page.Add<ColumnLayout>(),
            {.spacing = 20, .padding = {28, 28, 44, 20}, .expandWidth = true, .fitHeight = true});
  page.Add<AtLeastAsHighAsParent>();
}

LinearLayout& AddPageEnd(SceneObject& page) {
  ColumnLayout& end = AddColumn(
      page, "PageEnd",
      {.spacing = 16, .padding = {.top = 24}, .align = Anchor::kBottom, .expandWidth = true}, {});
  // Takes the height that is left and aligns its children at the bottom, so it should be the
  // page's last child.
  LayoutOf(end).flexibleHeight = 1;
  return end;
}

void AddFooter(UiParent pageEnd) {
  LayoutOf(AddPanel(pageEnd, "Rule", Palette::kCreamShade, {})).minHeight = 3;

  SceneObject& footer = AddRect(pageEnd, "Footer", {}).Object();
  SetUpLine(footer.Add<AdaptiveLayoutGroup>(), {.expandWidth = true});
  auto& adjuster = footer.Add<FooterAdjuster>();
  // Each container is stored before its links are added, since they are built inside it.
  adjuster._leftContainer = AddRow(footer, "Maker", {}, {});
  AddFooterLink(*adjuster._leftContainer, "korrelo", "parents-website");
  AddFooterLink(*adjuster._leftContainer, "contact_us", "parents-contact");
  AddFooterLink(*adjuster._leftContainer, "rate_us", "parents-rate");
  adjuster._rightContainer = AddRow(footer, "Legal", {}, {});
  AddFooterLink(*adjuster._rightContainer, "privacy", "parents-privacy");
  AddFooterLink(*adjuster._rightContainer, "terms", "parents-terms");
}

// Sets the flag in both directions, so no group depends on its earlier value. Inactive objects are
// included because the app slots, for example, are still hidden at this point. Groups created
// later are not covered.
void FollowReadingDirection(SceneObject& page) {
  for (LayoutGroup* group : page.GetAllInChildren<LayoutGroup>(Search::IncludeInactive)) {
    group->mirrored = Localization::IsRightToLeft();
  }
}

}  // namespace Korrelo::Lumeta::ForParents
