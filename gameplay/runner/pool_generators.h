#pragma once

#include <optional>
#include <string_view>

#include "gameplay/runner/pool_generator.h"

// In all of these, `isRandom` picks by chance where the first would otherwise be taken.
namespace Korrelo::Lumeta {

// From any category; with `isUniqueCategories`, from the spawn point's own.
class SinglePoolGenerator : public PoolGenerator {
 public:
  bool isRandom = false;
  bool isUniqueCategories = false;

  Draggable* GetDraggable(int spawnpointIndex) override;
};

// Each category has its own list of sprites, and is used up before the next.
class FolderBasedPoolGenerator final : public PoolGenerator {
 public:
  bool isRandom = false;
  // Makes every picture a category of its own.
  bool correctSlotNameIsExactToSpriteName = false;

  void InitializePool() override;
  Draggable* GetDraggable(int spawnpointIndex) override;

 private:
  std::size_t _categoryIndex = 0;
};

// Items whose sprites' names contain the same group name come together, each group from its end.
class GroupedPoolGenerator final : public PoolGenerator {
 public:
  bool isRandom = false;
  std::vector<std::string> groupNames;

  void InitializePool() override;
  Draggable* GetDraggable(int spawnpointIndex) override;
  std::optional<std::string> FindGroupNameFromString(std::string_view spriteName) const;

 private:
  DraggableCategories& Stock() override { return _spawnGroups; }

  DraggableCategories _spawnGroups;
  std::size_t _groupIndex = 0;
};

// Always from the fullest category.
class OneTwoPoolGenerator final : public PoolGenerator {
 public:
  Draggable* GetDraggable(int spawnpointIndex) override;
  // The first of the fullest.
  std::size_t GetRandomCategoryIndex() const;
};

// Never used up: for each slot it gives the right item, then one of each other category.
class RestoreablePoolGenerator final : public PoolGenerator {
 public:
  Draggable* GetCorrectDraggable(const Slot& slot);
  Draggable* GetDraggable(int spawnpointIndex) override;

 private:
  DraggableCategories _availableCategories;
};

}  // namespace Korrelo::Lumeta
