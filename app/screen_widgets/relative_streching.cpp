#include "app/screen_widgets/relative_streching.h"

namespace Korrelo::Lumeta {

void RelativeStreching::OnStart() {
  initWidth = GetRect().Width();
  initHeight = GetRect().Height();
}

void RelativeStreching::OnUpdate() {
  // A rectangle that started flat has no shape to keep.
  if (initWidth == 0 || initHeight == 0) return;
  if (width != 0) {
    GetRect().SetSize({width, width * initHeight / initWidth});
  } else if (height != 0) {
    GetRect().SetSize({height * initWidth / initHeight, height});
  }
}

}  // namespace Korrelo::Lumeta
