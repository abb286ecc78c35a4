#pragma once

#include "engine/ui/scroll_view.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {

class ForParentsTest : public AppTest {
 protected:
  void Enter(RunOptions options = {}) {
    options.scene = "ForParents";
    Launch(options);
    Advance(1s);
  }

  // Another visit in the same run.
  void Revisit() {
    Scenes::Load("ForParents");
    Advance(1s);
  }

  // By its name in the menu.
  void GoTo(const std::string& page) {
    if (IsActive("TopBar")) TapAndWait("OpenMenu");
    TapAndWait("Items/" + page);
  }

  // Long enough for the drawer to slide, and for a link to follow its click.
  void TapAndWait(const Spot& spot) {
    Tap(spot);
    Advance(500ms);
  }

  void ScrollToEnd() {
    ObjectNamed("Pages").Require<ScrollView>().SetNormalizedPosition({0, 0});
    Step();
  }

  std::vector<std::string> Opened() {
    std::vector<std::string> addresses;
    for (const auto& entry : Outbox("url")) {
      addresses.push_back(std::get<std::string>(entry.values.at("url")));
    }
    return addresses;
  }
};

}  // namespace Korrelo::Lumeta
