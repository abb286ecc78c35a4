#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// When it starts: shows a fixed text in Thai, and fits a label and the frame above this object to
// the label's width.
class HardCodedThai : public Component {
 public:
  Routine SetSizeRatio();

  Ref<Text> textHolder;
  std::string text;
  // 0 leaves the sizes alone. 3 gets a wider frame in Hindi, and 2 and 3 in simplified Chinese.
  int uniqueNumber = 0;

 protected:
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
