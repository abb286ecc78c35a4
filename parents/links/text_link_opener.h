#pragma once

#include "engine/input/handlers.h"
#include "parents/links/link_opener.h"

namespace Korrelo::Lumeta {

// Opens the links in the Text of its object, and dims the one under the finger.
class TextLinkOpener : public LinkOpener,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerExitHandler,
                       public ClickHandler {
 public:
  std::string _alphaTag = "<alpha=#BB>";

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { RemovePressedLook(); }
  void OnPointerExit(const PointerEvent&) override { RemovePressedLook(); }
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnStart() override;

 private:
  void RemovePressedLook();
};

}  // namespace Korrelo::Lumeta
