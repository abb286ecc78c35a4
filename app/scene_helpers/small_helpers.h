#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

struct RaycastHelper {
  // Whether anything touchable lies under the oldest finger.
  static bool IsPointerOverUIObject();
};

struct SceneInformation {
  // A note that one scene leaves for the next.
  inline static std::string CrossSceneInformation;
};

// Marks a field as one that picks among the values of a type.
struct SelectorAttribute {
  explicit SelectorAttribute(std::type_index type) : TargetType(type) {}

  std::type_index TargetType;
};

class DeepLinkManager : public Component {
 public:
  // Remembers a link whose query is "games".
  void OnDeepLinkActivated(std::string_view url);
};

// Names the two shelves, and leaves them as they are.
class DisableTeacherApproved : public Component {
 public:
  Ref<SceneObject> teacherShelf;
  Ref<SceneObject> lastShelf;
};

}  // namespace Korrelo::Lumeta
