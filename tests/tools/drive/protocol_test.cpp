/*
 * Speaks the drive tool's text protocol as a client would: one line goes to Answer, one JSON
 * object comes back. Tests put a scene or engine state in place first, then check both the reply
 * and what the command did to touches, keys, files and preferences.
 */
#include "tools/drive/protocol.h"

#include <nlohmann/json.hpp>

#include "engine/audio/sound_manager.h"
#include "engine/device/disk.h"
#include "engine/device/phone.h"
#include "engine/device/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using Json = nlohmann::json;

class Protocol : public EngineTest {
 protected:
  Json Ask(std::string_view line) { return Json::parse(Answer(GetDriver(), line)); }
};

TEST_F(Protocol, ABadCommandIsAnsweredAndRunsNoFrame) {
  Open();
  for (const char* line :
       {"", "dance", "step", "step -1", "step 2x", "step 1 2", "down 0 1", "down -1 1 1",
        "move 0 nan 1", "up 0 1e30 1", "key a", "key AB", "focus maybe", "resize 0 10",
        "resize 99999 10", "shot", "quit now", "\xff\xfe"}) {
    const Json answer = Ask(line);
    EXPECT_TRUE(answer.contains("error")) << line;
    EXPECT_EQ(answer["frame"], 1) << line;
  }
  // Open leaves the count at frame 1, so 1 + 3 = 4 also shows that no bad line moved it. Stray
  // spaces and a trailing carriage return are tolerated.
  EXPECT_EQ(Ask(" step  3\r"), Json({{"frame", 4}, {"scene", "Test"}, {"faults", 0}}));
}

TEST_F(Protocol, FindAndFingersCountPixelsFromTheTopLeft) {
  Open([](Scene& scene) {
    auto& picture =
        scene.AddObject("red thing", {1, 2})
            .Add<SpriteRenderer>(Sprite(Texture::Solid({200, 100}, Color::Hex(0xFF0000))), 7);
    picture.SetAlpha(0.5f);
    scene.AddObject("area", {-1, 0}).Add<BoxCollider>(Vec2(2, 2));
    scene.AddObject("red but inactive").SetActive(false);
  });
  Ask("resize 1920 1080");

  // A unit is 100 pixels here, and y is turned over: (1, 2) lies at 960 + 100 = 1060 and 540 - 200
  // = 340. The 200x100 texture reaches 100 and 50 pixels to each side of that.
  EXPECT_EQ(Ask("find red")["objects"], Json::parse(R"([{"name": "red thing",
      "components": ["SpriteRenderer"], "x": 1060, "y": 340, "box": [960, 290, 1160, 390],
      "alpha": 0.5, "order": 7, "sprite": "", "text": ""}])"));
  // The word matches the component's type, as the object itself is called "area".
  EXPECT_EQ(Ask("find Collider")["objects"][0]["box"], Json({760, 440, 960, 640}));
  // Without a word both active objects are listed, and the inactive one is left out.
  EXPECT_EQ(Ask("find")["objects"].size(), 2);

  Ask("down 3 100 80");
  EXPECT_EQ(Input::Touches().at(0).fingerId, 3);
  // Input counts y from the bottom, so 80 from the top becomes 1080 - 80 = 1000.
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(100, 1000)));
  Ask("key back");
  EXPECT_TRUE(Input::KeyPressed(Key::Back));

  const std::string file = DataFolder() + "/a shot.png";
  // The pixel is the picture's centre: red at half alpha over white.
  Ask("shot " + file);
  EXPECT_THAT(Texture::Decode(*Disk().Read(file)).PixelAt({1060, 340}),
              IsNear(Color{1, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Ask("shot " + DataFolder() + "/no/such/folder.png").contains("error"));
}

TEST_F(Protocol, SoundsAndTheOutboxAreToldOnce) {
  SoundManager::PlaySound(AudioClip("sounds/correct"));
  Phone().OpenUrl("https://korrelo.example.com");
  Prefs::SetInt("count", 3);
  Ask("step 3");

  const Json sounds = Ask("sounds");
  EXPECT_EQ(sounds["sounds"], Json::array({"correct"}));
  EXPECT_EQ(sounds["playing"], Json::array({"correct"}));
  EXPECT_GT(sounds["peak"], 0.05);
  // Asking empties the list of started sounds, so a second question gets only what began since.
  EXPECT_EQ(Ask("sounds")["sounds"], Json::array());
  EXPECT_EQ(Ask("outbox")["outbox"][0]["kind"], "url");
  EXPECT_EQ(Ask("outbox")["outbox"], Json::array());
  EXPECT_EQ(Ask("prefs")["prefs"], Json({{"count", 3}}));
}

TEST_F(Protocol, QuittingKeepsThePreferencesForTheNextStart) {
  EarlierRun([&] {
    Prefs::SetString("word", "kept");
    Ask("quit");
    EXPECT_TRUE(HasQuit());
  });
  EXPECT_EQ(Ask("prefs")["prefs"]["word"], "kept");
}

}  // namespace
}  // namespace Korrelo
