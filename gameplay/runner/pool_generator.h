#pragma once

#include <string>
#include <vector>

#include "gameplay/runner/draggable.h"
#include "gameplay/runner/loaders.h"

namespace Korrelo::Lumeta {

// The items of one name that have not been handed out.
struct DraggableCategory {
  std::string name;
  std::vector<Ref<Draggable>> draggables;

  // These give null when it is empty.
  Draggable* Take(std::size_t position);
  // One picked by chance, or else the first.
  Draggable* TakeNext(bool isRandom);
};

// In the order in which their names first came.
using DraggableCategories = std::vector<DraggableCategory>;

// Makes every item that a game will show, inactive, as children of its own object, and hands them
// to the spawner one at a time. Its subclasses differ in which comes next.
class PoolGenerator : public Component {
 public:
  // Each is that of its own object when empty.
  Ref<DraggableLoader> draggableLoader;
  Ref<SpriteLoader> spriteLoader;
  Ref<ListSpriteLoader> listSpriteLoader;
  // When empty, each active slot of the scene gives one.
  std::vector<std::string> customCategories;

  // By the name of the items' slot.
  DraggableCategories DraggablesPool;

  // Null when it has none for that spawn point.
  virtual Draggable* GetDraggable(int spawnpointIndex) = 0;
  virtual void InitializePool();
  bool IsEmptyObjectPool() { return CountLeft() == 0; }
  int CountLeft();
  // Whatever the pool's own rule says: for when that rule finds nothing though items are left.
  Draggable* TakeAnyDraggable();

  DraggableLoader& GetDraggableLoader() const { return *draggableLoader; }
  SpriteLoader& GetSpriteLoader() const { return *spriteLoader; }
  ListSpriteLoader& GetListSpriteLoader() const { return *listSpriteLoader; }

 protected:
  void OnCreate() override;
  // What is left to hand out.
  virtual DraggableCategories& Stock() { return DraggablesPool; }

  void FindCategories();
  void CreateDraggable(const Template& recipe, const Sprite& sprite, const std::string& slotName);
  void SaveDraggablesDictionary();

  std::vector<std::string> _categories;
  // Every item, in the order made.
  std::vector<Ref<Draggable>> _draggablesList;
};

}  // namespace Korrelo::Lumeta
