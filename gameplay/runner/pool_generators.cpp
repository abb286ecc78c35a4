/*
 * Holds the rules by which the pools choose the next item, with null as the answer when a rule
 * finds none. Most take items out of lists filled once at the start, by category or by group. The
 * restoreable pool instead takes them from a working copy, which GetCorrectDraggable must renew
 * for each slot before GetDraggable is called for the others.
 */
#include "gameplay/runner/pool_generators.h"

#include <algorithm>

#include "engine/core/random.h"
#include "gameplay/runner/names.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta {
namespace {

// Random picks can keep hitting used-up categories. The limit ends the search, so null does not
// prove that the pool is empty.
constexpr int kMaxRetries = 100;

bool HasItems(const DraggableCategories& categories, std::size_t position) {
  return position < categories.size() && !categories[position].draggables.empty();
}

}  // namespace

Draggable* SinglePoolGenerator::GetDraggable(int spawnpointIndex) {
  for (int retries = 0; retries <= kMaxRetries; ++retries) {
    // A spawn point's own position is the same at every retry, so once its category is used up it
    // gets null. A negative index becomes a huge position, which HasItems refuses.
    const std::size_t position = isUniqueCategories ? static_cast<std::size_t>(spawnpointIndex)
                                                    : Random::Index(DraggablesPool.size());
    if (HasItems(DraggablesPool, position)) return DraggablesPool[position].TakeNext(isRandom);
  }
  return nullptr;
}

void FolderBasedPoolGenerator::InitializePool() {
  FindCategories();
  const Template recipe = ResourcesGetter::GetDraggableTemplate(*draggableLoader);
  const auto& folders = listSpriteLoader->ListGameSpritesLoaders;
  // Categories and folders are paired by position; with three categories and two folders, the
  // third category gets no items.
  for (std::size_t i = 0; i < std::min(_categories.size(), folders.size()); ++i) {
    for (const Sprite& sprite : ResourcesGetter::GetSprites(*folders[i])) {
      CreateDraggable(recipe, sprite,
                      correctSlotNameIsExactToSpriteName ? sprite.Name() : _categories[i]);
    }
  }
  SaveDraggablesDictionary();
}

Draggable* FolderBasedPoolGenerator::GetDraggable(int) {
  // One step is enough while items leave through this method alone, because
  // SaveDraggablesDictionary makes no category without an item.
  if (!HasItems(DraggablesPool, _categoryIndex)) ++_categoryIndex;
  if (!HasItems(DraggablesPool, _categoryIndex)) return nullptr;
  return DraggablesPool[_categoryIndex].TakeNext(isRandom);
}

void GroupedPoolGenerator::InitializePool() {
  PoolGenerator::InitializePool();
  for (const std::string& name : groupNames) _spawnGroups.push_back({name});
  // The items also stay in DraggablesPool, but Stock() gives the groups. An item that matches no
  // group is therefore neither counted nor handed out.
  for (const auto& draggable : _draggablesList) {
    if (const auto name = FindGroupNameFromString(draggable->SpriteName())) {
      std::ranges::find(_spawnGroups, *name, &DraggableCategory::name)
          ->draggables.push_back(draggable);
    }
  }
  _groupIndex = isRandom ? Random::Index(_spawnGroups.size()) : 0;
}

std::optional<std::string> GroupedPoolGenerator::FindGroupNameFromString(
    std::string_view spriteName) const {
  for (const std::string& name : groupNames) {
    // The first match wins, so the order of groupNames matters: with "car" before "carrot", a
    // sprite named "carrot" goes to "car".
    if (ContainsIgnoringCase(spriteName, name)) return name;
  }
  return std::nullopt;
}

Draggable* GroupedPoolGenerator::GetDraggable(int) {
  // A group is kept until it is used up. In order, only one step is made per call, so a group
  // without items gives null once and the next call moves on from it.
  for (int tries = isRandom ? kMaxRetries : 1; tries > 0 && !HasItems(_spawnGroups, _groupIndex);
       --tries) {
    _groupIndex = isRandom ? Random::Index(_spawnGroups.size()) : _groupIndex + 1;
  }
  if (!HasItems(_spawnGroups, _groupIndex)) return nullptr;
  DraggableCategory& group = _spawnGroups[_groupIndex];
  return group.Take(group.draggables.size() - 1);
}

std::size_t OneTwoPoolGenerator::GetRandomCategoryIndex() const {
  // Sizes of 2, 5 and 5 give index 1. An empty pool would give index 0, where nothing is, so
  // GetDraggable rules that out first.
  const auto fullest = std::ranges::max_element(
      DraggablesPool, {},
      [](const DraggableCategory& category) { return category.draggables.size(); });
  return static_cast<std::size_t>(fullest - DraggablesPool.begin());
}

Draggable* OneTwoPoolGenerator::GetDraggable(int) {
  if (DraggablesPool.empty()) return nullptr;
  return DraggablesPool[GetRandomCategoryIndex()].TakeNext(/*isRandom=*/true);
}

Draggable* RestoreablePoolGenerator::GetCorrectDraggable(const Slot& slot) {
  // The copy refers to the same items, so taking from it leaves DraggablesPool whole and an item
  // can come again for a later slot.
  _availableCategories = DraggablesPool;
  const auto own = std::ranges::find(_availableCategories, slot.slotName, &DraggableCategory::name);
  if (own == _availableCategories.end()) return nullptr;
  Draggable* correct = own->Take(0);
  _availableCategories.erase(own);
  return correct;
}

Draggable* RestoreablePoolGenerator::GetDraggable(int) {
  if (_availableCategories.empty()) return nullptr;
  const auto category = _availableCategories.begin() + Random::Index(_availableCategories.size());
  Draggable* other = category->Take(0);
  // The whole category goes, so the next calls for this slot give items of other names.
  _availableCategories.erase(category);
  return other;
}

}  // namespace Korrelo::Lumeta
