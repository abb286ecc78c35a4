#pragma once

#include <string>

#include "parents/shelf_cards/a_shelf_item.h"

namespace Korrelo {
class Text;
}

namespace Korrelo::Lumeta {

// What the two kinds of card share: all but whether tags in the server's texts take effect.
class TextShelfItem : public AShelfItem {
 public:
  std::string GetCurrentlyUsedFont() const {
    return AShelfItem::GetCurrentlyUsedFont(usedFontForAll, usedFontForThai);
  }

  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> featuredText;  // Optional.
  std::string usedFontForThai;
  std::string usedFontForAll;  // Empty for each language's own.

 protected:
  explicit TextShelfItem(bool isRichText) : _isRichText(isRichText) {}

  void OnStart() override;
  void SetTitle(std::string text) override;
  void SetDescription(std::string text) override;
  void SetGetNowButtonText(std::string text) override;
  void SetFeatured(std::string text) override;
  bool HasFeaturedText() const override { return static_cast<bool>(featuredText); }

 private:
  void Show(Text& label, std::string text) const;

  bool _isRichText;
};

class ShelfItem : public TextShelfItem {
 public:
  ShelfItem() : TextShelfItem(/*isRichText=*/false) {}
};

class ShelfItemRichText : public TextShelfItem {
 public:
  ShelfItemRichText() : TextShelfItem(/*isRichText=*/true) {}
};

}  // namespace Korrelo::Lumeta
