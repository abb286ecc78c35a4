/*
 * Builds a game's items and hands them out. InitializePool collects the category names, creates an
 * item for each sprite of each category, and then sorts the items into DraggablesPool by slot
 * name. Taking an item removes it from its list. CountLeft and TakeAnyDraggable go through
 * Stock(), so a subclass that hands out from other lists must override it to keep them right.
 */
#include "gameplay/runner/pool_generator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta {

Draggable* DraggableCategory::Take(std::size_t position) {
  // With an empty list every position fails this test, so TakeNext needs no check of its own.
  if (position >= draggables.size()) return nullptr;
  Draggable* taken = draggables[position].Get();
  // Erasing keeps the order of the rest, so taking position 0 repeatedly gives the items in the
  // order they were added.
  draggables.erase(draggables.begin() + static_cast<std::ptrdiff_t>(position));
  return taken;
}

Draggable* DraggableCategory::TakeNext(bool isRandom) {
  return Take(isRandom ? Random::Index(draggables.size()) : 0);
}

void PoolGenerator::OnCreate() {
  if (!draggableLoader) draggableLoader = Object().Get<DraggableLoader>();
  if (!spriteLoader) spriteLoader = Object().Get<SpriteLoader>();
  if (!listSpriteLoader) listSpriteLoader = Object().Get<ListSpriteLoader>();
}

void PoolGenerator::InitializePool() {
  FindCategories();
  const Template recipe = ResourcesGetter::GetDraggableTemplate(*draggableLoader);
  for (const std::string& category : _categories) {
    for (const Sprite& sprite : ResourcesGetter::GetSprites(category, *spriteLoader)) {
      CreateDraggable(recipe, sprite, category);
    }
  }
  SaveDraggablesDictionary();
}

void PoolGenerator::FindCategories() {
  _categories.insert(_categories.end(), customCategories.begin(), customCategories.end());
  if (!customCategories.empty()) return;
  // Two slots of the same name add it twice: InitializePool then goes through that name's sprites
  // twice, and SaveDraggablesDictionary joins both lots in one category.
  for (const auto& slot : FindAll<Slot>()) _categories.push_back(slot->slotName);
}

void PoolGenerator::CreateDraggable(const Template& recipe, const Sprite& sprite,
                                    const std::string& slotName) {
  if (!recipe) return;
  auto& draggable = Instantiate(recipe, Object()).Require<Draggable>();
  draggable.Initialize(sprite, slotName);
  draggable.Object().SetActive(false);
  _draggablesList.emplace_back(draggable);
}

void PoolGenerator::SaveDraggablesDictionary() {
  for (const auto& draggable : _draggablesList) {
    const std::string& name = draggable->correctSlotName;
    auto category = std::ranges::find(DraggablesPool, name, &DraggableCategory::name);
    // The insertion can move the vector's storage, so the iterator it returns must replace the old
    // one.
    if (category == DraggablesPool.end()) category = DraggablesPool.insert(category, {name});
    category->draggables.push_back(draggable);
  }
}

int PoolGenerator::CountLeft() {
  std::size_t count = 0;
  for (const DraggableCategory& category : Stock()) count += category.draggables.size();
  return static_cast<int>(count);
}

Draggable* PoolGenerator::TakeAnyDraggable() {
  for (DraggableCategory& category : Stock()) {
    // A used-up category keeps its place in the list, so empty ones can come before one with
    // items.
    if (!category.draggables.empty()) return category.Take(0);
  }
  return nullptr;
}

}  // namespace Korrelo::Lumeta
