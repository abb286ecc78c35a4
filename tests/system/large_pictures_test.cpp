// Camera photographs from the maker's servers, in a driven app whose peak memory is measured.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/bitmaps.h"
#include "engine/render/texture.h"
#include "tests/support/scratch_folder.h"
#include "tests/system/child_program.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo {
namespace {

using Json = nlohmann::json;

constexpr int kPhotoSide = 4096;
constexpr int kSmallSide = 64;
// Larger than a gallery shows it, and quick to make.
constexpr int kMediumSide = 1024;
constexpr float kScreenWidth = 2048, kScreenHeight = 1536;
// More than a visit needs: frames wait for the downloads and the workers.
constexpr int kFrames = 600;
// The same visit with small pictures, and this much more.
constexpr double kRoomMb = 150;

// Smooth colour, as a camera gives: a few hundred kilobytes as a PNG.
std::string Photo(int side) {
  Bitmap bitmap = Bitmaps::Blank({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const std::uint32_t red = 40 + 180 * x / side, green = 60 + 150 * y / side;
      const std::uint32_t blue = 90 + 100 * (x + y) / (2 * side);
      bitmap.pixels[std::size_t(y) * side + x] = 0xFF000000 | red << 16 | green << 8 | blue;
    }
  }
  return Texture(std::move(bitmap)).EncodePng();
}

// A box from a driver's answer: [left, top, right, bottom].
bool IsOnScreen(const Json& box) {
  return box[0] >= 0 && box[1] >= 0 && box[2] <= kScreenWidth && box[3] <= kScreenHeight;
}

bool IsNearTheScreen(const Json& box) {
  return box[0] <= 2 * kScreenWidth && box[2] >= -kScreenWidth && box[1] <= 2 * kScreenHeight &&
         box[3] >= -kScreenHeight;
}

// Each version of the content gives every picture a new md5, and keeps its path.
Json Reference(int index, int version = 1) {
  return {{"md5", fmt::format("md5-{}-{}", version, index)},
          {"path", "p/" + std::to_string(index) + ".png"}};
}

// The home picture, and an app with an icon and a gallery for each of `galleries`.
Json ParentsContent(const std::vector<int>& galleries, int version) {
  Json promos = Json::array();
  int next = 1;
  for (const int gallery : galleries) {
    Json attachments = Json::array();
    for (int i = 1; i <= gallery; ++i) attachments.push_back(Reference(next + i, version));
    promos.push_back({{"title", "App " + std::to_string(next)},
                      {"description", "An app."},
                      {"url", "https://korrelo.example.net/apps"},
                      {"button_title", "Learn more"},
                      {"button_icon", Reference(next, version)["path"]},
                      {"icon_md5", Reference(next, version)["md5"]},
                      {"attachments", attachments}});
    next += gallery + 1;
  }
  Json home = Reference(0, version);
  home["title"] = "Home";
  home["description"] = "Hello.";
  return {{"homepage", home}, {"cross-promotion", promos}, {"faq", Json::array()}};
}

Json ShelfContent(int count) {
  Json apps = Json::array();
  for (int i = 0; i < count; ++i) {
    const std::string id = "example.korrelo.app" + std::to_string(i);
    apps.push_back({{"bundleId", id},
                    {"title", "App " + std::to_string(i)},
                    {"description", "An app."},
                    {"icon", id + "-icon.png"},
                    {"banner", id + "-banner.png"},
                    {"url", "https://korrelo.example.net/" + id},
                    {"score", 100 - i}});
  }
  return {{"badge", "badge.png"}, {"apps", apps}};
}

class LargePictures : public testing::Test {
 protected:
  LargePictures() {
    // Freed memory that the sanitizer holds back to catch its use would be counted as held.
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":quarantine_size_mb=0").c_str(),
           1);
  }

  // Every picture that the server names is `photo`. By default, three apps for parents (twenty
  // pictures), and twelve on the shelf.
  void Publish(const std::string& photo, const std::vector<int>& galleries = {5, 5, 6},
               int shelfApps = 12) {
    _server.Get("/pictures/*", [photo](const ServerRequest&) { return ServerReply{photo}; });
    PublishParents(galleries, 1);
    _server.Serve(
        "/shelf/v3/android/metadata.en.json",
        Json{{"md5", "1"}, {"root", _server.Url("/pictures")}, {"data", _server.Url("/shelf.json")}}
            .dump());
    _server.Serve("/shelf.json", ShelfContent(shelfApps).dump());
  }

  void PublishParents(const std::vector<int>& galleries, int version) {
    _server.Serve("/apps-parents-page/for-parents/android/metadata.json",
                  Json{{"md5", std::to_string(version)},
                       {"root", _server.Url("/pictures")},
                       {"data", _server.Url("/parents.json")}}
                      .dump());
    _server.Serve("/parents.json", ParentsContent(galleries, version).dump());
  }

  // The peak of a run that opens `scene` and then sends `commands`; the last answer is kept.
  double Visit(const std::string& folder, const std::string& scene,
               const std::vector<std::string>& commands) {
    Drive(folder, scene);
    for (const std::string& command : commands) _answer = Ask(command);
    const double peak = _drive->PeakResidentMb();
    EXPECT_EQ(_drive->Finish(), 0);
    return peak;
  }

  // The active objects of the last answer to `find` with that name.
  std::vector<Json> Found(const std::string& name) const {
    std::vector<Json> found;
    for (const Json& object : _answer["objects"]) {
      if (object["name"] == name) found.push_back(object);
    }
    return found;
  }

  // A driven run, for the commands that follow. Each answer is checked for faults.
  void Drive(const std::string& folder, const std::string& scene) {
    _drive = std::make_unique<ChildProgram>(
        std::vector<std::string>{ProgramsFolder() + "/lumeta-drive", "--data-dir", folder,
                                 "--server", _server.Url(), "--scene", scene, "--screen",
                                 "2048x1536", "--seed", "1"},
        folder + "/errors.txt");
  }

  Json Ask(const std::string& command) {
    const std::optional<std::string> line = _drive->Ask(command);
    if (!line) throw std::runtime_error("no answer to " + command);
    Json answer = Json::parse(*line);
    EXPECT_EQ(answer["faults"], 0) << command;
    return answer;
  }

  void Tap(const Json& box) {
    const std::string at = " " + std::to_string((box[0].get<float>() + box[2].get<float>()) / 2) +
                           " " + std::to_string((box[1].get<float>() + box[3].get<float>()) / 2);
    Ask("down 0" + at);
    Ask("up 0" + at);
  }

  // A finger's drag up the middle of the screen, `pixels` long, at a hand's pace.
  void Drag(int pixels) {
    // About the middle, so that the finger stays on the screen.
    const int from = (static_cast<int>(kScreenHeight) + pixels) / 2;
    const std::string x = std::to_string(static_cast<int>(kScreenWidth) / 2) + " ";
    Ask("down 0 " + x + std::to_string(from));
    for (int step = 1; step <= 10; ++step) {
      Ask("move 0 " + x + std::to_string(from - pixels * step / 10));
    }
    Ask("up 0 " + x + std::to_string(from - pixels));
  }

  // The server's pictures that are shown once the screen has come to rest, by name, each with
  // the boxes of the images that show it. Each must have a place near the screen, and no picture
  // of a gallery or a card on the screen may show its placeholder.
  std::map<std::string, std::vector<Json>> Held(const std::string& prefix,
                                                const std::string& where) {
    Ask("step 240");  // For a scroll to end, and what went out of reach to be given up.
    std::map<std::string, std::vector<Json>> held;
    const Json images = Ask("find Image");
    for (const Json& object : images["objects"]) {
      const std::string sprite = object.value("sprite", "");
      if (sprite.starts_with(prefix)) {
        held[sprite].push_back(object["box"]);
      } else if (object["name"] == "Picture" && IsOnScreen(object["box"])) {
        ADD_FAILURE() << "A picture on the screen shows " << sprite << ", " << where;
      }
    }
    for (const auto& [sprite, boxes] : held) {
      EXPECT_TRUE(std::ranges::any_of(boxes, IsNearTheScreen))
          << sprite << " is held far from the screen, " << where;
      _seen.insert(sprite);
    }
    _mostHeld = std::max(_mostHeld, held.size());
    return held;
  }

  LumetaServer _server;
  Json _answer;
  std::unique_ptr<ChildProgram> _drive;
  std::set<std::string> _seen;  // The pictures that have been held.
  std::size_t _mostHeld = 0;    // At once.
};

// A first visit, which downloads, and a second, which shows the stored copy. In a third, every
// picture has a new md5 and one cannot be downloaded, so that the update is not committed and the
// new pictures wait beside the old ones.
TEST_F(LargePictures, TheParentsPagesTakeLittleMoreMemoryThanWithSmallOnes) {
  const auto peak = [this](int side) {
    _server.Mend();
    Publish(Photo(side));
    const std::size_t asked = _server.Received("/pictures/p/0.png").size();
    const ScratchFolder folder;
    double most = 0;
    for (int visit = 0; visit < 3; ++visit) {
      if (visit == 2) {
        PublishParents({5, 5, 6}, 2);
        _server.Fail("/pictures/p/7.png", 500);
      }
      most = std::max(most, Visit(folder.Path(), "ForParents",
                                  {"step " + std::to_string(kFrames), "find Picture"}));
      const std::vector<Json> pictures = Found("Picture");
      EXPECT_TRUE(
          std::ranges::any_of(pictures, [](const Json& p) { return p["sprite"] == "p/0.png"; }))
          << "the home picture, in visit " << visit;
    }
    EXPECT_EQ(_server.Received("/pictures/p/0.png").size(), asked + 2) << "in visits 1 and 3";
    return most;
  };
  const double small = peak(kSmallSide);
  const double large = peak(kPhotoSide);
  std::printf("Peak: %.0f MB with small pictures, %.0f MB with large ones\n", small, large);
  EXPECT_LT(large, small + kRoomMb);
}

// A first run downloads the shelf in the menu. In a second, the menu's button opens the shelf
// scene, which shows the banner and eleven cards.
TEST_F(LargePictures, TheShelfTakesLittleMoreMemoryThanWithSmallPictures) {
  const auto peak = [this](int side) {
    Publish(Photo(side));
    const ScratchFolder folder;
    const double downloading =
        Visit(folder.Path(), "MainMenu", {"step " + std::to_string(kFrames), "find ShelfButton"});
    const Json box = Found("ShelfButton").at(0)["box"];
    const std::string x = std::to_string((box[0].get<float>() + box[2].get<float>()) / 2);
    const std::string y = std::to_string((box[1].get<float>() + box[3].get<float>()) / 2);
    const double most = Visit(folder.Path(), "MainMenu",
                              {"step 120", "down 0 " + x + " " + y, "up 0 " + x + " " + y,
                               "step " + std::to_string(kFrames), "find Card"});
    EXPECT_EQ(_answer["scene"], "ShelfScene");
    EXPECT_THAT(Found("Card"), testing::SizeIs(11));
    return std::max(downloading, most);
  };
  const double small = peak(kSmallSide);
  const double large = peak(kPhotoSide);
  std::printf("Peak: %.0f MB with small pictures, %.0f MB with large ones\n", small, large);
  EXPECT_LT(large, small + kRoomMb);
}

// The first app's banner is over the bound: it is asked for once, in either run, and the shelf
// goes on without it.
TEST_F(LargePictures, ABannerOverTheBoundIsAskedForOnceAndTheShelfShowsTheRest) {
  Publish(Photo(kSmallSide));
  const std::string banner = "/pictures/example.korrelo.app0-banner.png";
  _server.Serve(banner, Photo(kSmallSide) + std::string(Texture::kMaxFileBytes, '\0'));
  const ScratchFolder folder;
  Visit(folder.Path(), "MainMenu", {"step " + std::to_string(kFrames), "find ShelfButton"});
  EXPECT_THAT(_server.Received(banner), testing::SizeIs(1));
  std::set<std::string> asked;
  for (const ServerRequest& request : _server.Received("/pictures/*")) asked.insert(request.path);
  EXPECT_THAT(asked, testing::SizeIs(1 + 12 * 2)) << "the badge, and every app's two pictures";

  Drive(folder.Path(), "MainMenu");
  Ask("step 120");
  Tap(Ask("find ShelfButton")["objects"].at(0)["box"]);
  _answer = Ask("step " + std::to_string(kFrames));
  EXPECT_EQ(_answer["scene"], "ShelfScene");
  _answer = Ask("find Card");
  EXPECT_THAT(Found("Card"), testing::SizeIs(11));
  EXPECT_EQ(_drive->Finish(), 0);
  EXPECT_THAT(_server.Received(banner), testing::SizeIs(1));
}

// The apps page of twelve apps with six pictures each is scrolled to its end and back, and the
// first gallery swiped round.
TEST_F(LargePictures, APageHoldsOnlyThePicturesNearTheScreen) {
  Publish(Photo(kMediumSide), std::vector<int>(12, 6));
  const ScratchFolder folder;
  Visit(folder.Path(), "ForParents", {"step " + std::to_string(kFrames)});

  Drive(folder.Path(), "ForParents");
  Ask("step 120");
  const Json items = Ask("find SmallName");
  for (const Json& item : items["objects"]) {
    if (item["text"] == "Our apps") Tap(item["box"]);
  }
  EXPECT_TRUE(Held("p/", "at the top").contains("p/2.png"));
  for (int drag = 1; drag <= 12; ++drag) {
    Drag(700);
    Held("p/", "after " + std::to_string(drag) + " drags down");
  }
  EXPECT_FALSE(Held("p/", "at the end").contains("p/2.png"));
  for (int drag = 1; drag <= 12; ++drag) {
    Drag(-700);
    Held("p/", "after " + std::to_string(drag) + " drags up");
  }
  EXPECT_TRUE(Held("p/", "back at the top").contains("p/2.png")) << "the first gallery's picture";

  const Json next = Ask("find Next")["objects"].at(0)["box"];
  for (int swipe = 1; swipe <= 6; ++swipe) {
    Tap(next);
    const auto held = Held("p/", "after " + std::to_string(swipe) + " swipes");
    const auto isInFirstGallery = [](const auto& entry) {
      const int index = std::stoi(entry.first.substr(2));
      return index >= 2 && index <= 7;
    };
    EXPECT_EQ(std::ranges::count_if(held, isInFirstGallery), 3)
        << "the first gallery's picture in view and its neighbours";
  }
  EXPECT_EQ(_drive->Finish(), 0);

  // Every icon was on show at some point, and each gallery's picture in view with its neighbours.
  EXPECT_THAT(_seen, testing::SizeIs(12 + 12 * 3 + 3));
  EXPECT_LT(_mostHeld, 85u / 2) << "of 85 pictures";
}

// Thirty apps: the list of cards scrolls to its end and back.
TEST_F(LargePictures, TheShelfHoldsOnlyThePicturesOfCardsNearTheScreen) {
  Publish(Photo(kMediumSide), {5, 5, 6}, 30);
  const ScratchFolder folder;
  Visit(folder.Path(), "MainMenu", {"step " + std::to_string(kFrames)});

  Drive(folder.Path(), "MainMenu");
  Ask("step 120");
  Tap(Ask("find ShelfButton")["objects"].at(0)["box"]);
  const std::string banner = "example.korrelo.app0-banner";
  EXPECT_TRUE(Held("example.", "at the top").contains(banner));
  for (int drag = 1; drag <= 8; ++drag) {
    Drag(800);
    Held("example.", "after " + std::to_string(drag) + " drags down");
  }
  EXPECT_FALSE(Held("example.", "at the end").contains(banner));
  EXPECT_TRUE(Held("example.", "at the end").contains("example.korrelo.app29-icon"));
  for (int drag = 1; drag <= 8; ++drag) {
    Drag(-800);
    Held("example.", "after " + std::to_string(drag) + " drags up");
  }
  EXPECT_TRUE(Held("example.", "back at the top").contains(banner));
  EXPECT_EQ(_drive->Finish(), 0);
  EXPECT_THAT(_seen, testing::SizeIs(30));
  EXPECT_LT(_mostHeld, 30u) << "the banner and 29 icons: some are always far from the screen";
}

}  // namespace
}  // namespace Korrelo
