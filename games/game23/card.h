#pragma once

#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta {

enum class CardType {
  None,
  Brush,
  Burger,
  Comb,
  Leaf,
  Nut,
  Pizza,
  Spoon,
  Squirrel,
  StrawBerry,
  Sun,
  Teapot,
  Tree,
};

class Card : public Component {
 public:
  CardType _cardType = CardType::None;
  // Its first child, the shadow, is hidden while the card is held.
  Ref<CommonDraggableElement> _commonDraggableElement;
  // What an objective shows to ask for this card.
  Sprite _cardSprite;

  CardType GetCardType() const { return _cardType; }
  CommonDraggableElement& GetDraggableElement() const { return *_commonDraggableElement; }
  const Sprite& GetSprite() const { return _cardSprite; }
};

using Cards = std::vector<Ref<Card>>;

namespace Game23 {

// The cards that one round asks for. Card i belongs to slot i.
class Iteration {
 public:
  void SetIterationCards(Card& card) { _iterationCards.emplace_back(card); }
  // Once, when the round has all its cards.
  const DraggableElements& SetDraggableElements() {
    for (const auto& card : _iterationCards) {
      _actualDraggableElements.emplace_back(card->GetDraggableElement());
    }
    return _actualDraggableElements;
  }

  const Cards& GetIterationCards() const { return _iterationCards; }
  const DraggableElements& GetDraggableElements() const { return _actualDraggableElements; }

 private:
  Cards _iterationCards;
  DraggableElements _actualDraggableElements;
};

}  // namespace Game23
}  // namespace Korrelo::Lumeta
