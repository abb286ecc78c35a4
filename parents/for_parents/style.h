#pragma once

#include <string>

#include "app/palette/palette.h"
#include "engine/localization/localized_text.h"

// The look that the area's pages share. Lengths are canvas units.
namespace Korrelo::Lumeta::ForParents {

inline constexpr Color kPageColor = Palette::kCream;
inline constexpr Color kMenuColor = Color::Hex(0xCDEBE8);
// Dark enough to carry white lettering.
inline constexpr Color kAccent = Color::Hex(0x177F7B);
inline constexpr Color kOffColor = Color::Hex(0xD6CFD6);
inline constexpr float kCardRadius = 28;
inline constexpr float kButtonHeight = 76;
// As a flexible height, it leaves the page's end next to nothing of that room.
inline constexpr float kTakesTheSpareRoom = 1000;

inline const TextLook kTitleLook{
    .size = 48, .color = Palette::kInk, .bold = true, .align = TextAlignment::TopLeft};
inline const TextLook kHeadingLook{
    .size = 32, .color = Palette::kInk, .bold = true, .align = TextAlignment::Left};
inline const TextLook kBodyLook{
    .size = 28, .color = Color::Hex(0x544556), .align = TextAlignment::TopLeft, .lineSpacing = 12};

// A text for a layout. Without a term it is empty, but still follows the language's direction.
Text& AddLabel(UiParent parent, std::string name, std::string term, const TextLook& look);
// The same inside a holder of its own, whose layout group is returned.
LinearLayout& AddHeldLabel(UiParent parent, std::string name, std::string term,
                           const TextLook& look);
// Has it share the width of its row equally with others like it, whatever it holds.
void ShareWidth(UiParent element);
Image& AddCard(UiParent parent, std::string name, Color color = kWhite);
Image& AddIcon(UiParent parent, std::string name, Sprite sprite, float size);

// A rounded button as wide as what is added to it.
Button& AddPill(UiParent parent, std::string name);
Text& AddPillLabel(Button& pill, std::string term);
// Makes the button click, and open the link with this id.
void OpenLinkOnClick(Button& button, std::string linkId);

// Makes the object a page: a column at least as high as the view that it scrolls in.
void MakePage(SceneObject& page);
// The last child of every page, at its very bottom. What is added to it goes above the links.
LinearLayout& AddPageEnd(SceneObject& page);
void AddFooter(UiParent pageEnd);
// Mirrors the layouts of a finished page for a right-to-left language.
void FollowReadingDirection(SceneObject& page);

}  // namespace Korrelo::Lumeta::ForParents
