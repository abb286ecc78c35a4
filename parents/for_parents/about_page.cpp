/*
 * Builds the about page as a column of scene objects: a welcome block of words and a picture, a
 * grid of skill cards, then the footer. BuildAboutPage adds the AboutUsFiller before the blocks,
 * because AddWelcome stores the heading, paragraph and picture in its fields, beside the remote
 * content it is given. AddSkills needs no filler, as its cards come from kSkills alone.
 */
#include "app/ui_kit/adaptive_layout_group.h"
#include "app/ui_kit/inline_image.h"
#include "parents/for_parents/pages.h"
#include "parents/for_parents/style.h"
#include "parents/layout/block_adjusters.h"
#include "parents/layout/grid_adjusters.h"
#include "parents/pages/page_filler.h"
#include "parents/pages/page_setup.h"

namespace Korrelo::Lumeta::ForParents {
namespace {

// Each has a picture and a term of its name.
constexpr const char* kSkills[] = {"shapes", "colors", "sizes", "sorting", "matching", "hands"};

void AddWelcome(SceneObject& page, AboutUsFiller& filler) {
  SceneObject& welcome = AddRect(page, "Welcome", {}).Object();
  welcome.Add<AdaptiveLayoutGroup>().childAlignment = Anchor::kLeft;

  ColumnLayout& words = AddColumn(welcome, "Words", {.spacing = 20, .expandWidth = true}, {});
  filler._heading = AddLabel(words, "Heading", "parents-about-title", kTitleLook);
  filler._paragraph = AddLabel(words, "Paragraph", "parents-about-text", kBodyLook);

  ColumnLayout& frame = AddColumn(welcome, "Frame", {.expandWidth = true}, {});
  filler._image = AddRect(frame, "Picture", {})
                      .Object()
                      .Add<InlineImage>(Sprite("for_parents/friends"))
                      .Rounded(kCardRadius);
  // Gives words and picture equal claims on the width, so that a long paragraph does not squeeze
  // the picture.
  ShareWidth(words);
  ShareWidth(frame);

  auto& adjuster = welcome.Add<ColumnAdjuster>();
  // The same two objects fill both pairs of slots: side by side, the words are left and the
  // picture right; stacked, the picture is on top.
  adjuster._leftContainer = adjuster._bottomContainer = words.Object();
  adjuster._rightContainer = adjuster._topContainer = frame.Object();
}

void AddSkills(SceneObject& page) {
  constexpr Vec2 kCell{280, 168};
  AddLabel(page, "SkillsHeading", "parents-skills", kHeadingLook);
  GridLayout& grid = AddGrid(page, "Skills", {.cellSize = kCell, .spacing = {20, 20}}, {});
  grid.Object().Add<FlexibleGrid3in1Adjuster>();
  // A std::string, because two plain character pointers cannot be joined with +. For "sizes" the
  // sprite is for_parents/skill-sizes and the term parents-skill-sizes.
  for (const std::string skill : kSkills) {
    Image& card = AddCard(grid, skill);
    card.GetRect().SetSize(kCell);
    AddImage(card, "Picture", "for_parents/skill-" + skill, Place::Against(Anchor::kTop, {0, -14}));
    // The lowest third of the card: 0.33 of 168 is about 55 units, less the padding.
    AddLocalizedText(card, "Label", "parents-skill-" + skill,
                     Place::Between({0, 0}, {1, 0.33f}, {12, 12, 0, 8}),
                     {.size = 26, .minSize = 16, .color = Palette::kInk, .bold = true});
  }
}

}  // namespace

void BuildAboutPage(SceneObject& page) {
  MakePage(page);
  page.Add<PageSetup>();
  auto& filler = page.Add<AboutUsFiller>();
  filler._remoteContent = SharedContent<HomeContent>();
  AddWelcome(page, filler);
  AddSkills(page);
  AddFooter(AddPageEnd(page));
}

}  // namespace Korrelo::Lumeta::ForParents
