/*
 * Gives the shelf tests an app and a local server whose answers they can change while it runs.
 * Publish stores a metadata reply and a content reply; the metadata carries an md5 and the
 * addresses under which the content and the pictures are found. A test usually publishes, launches
 * with LaunchOnline, waits with one of the Await methods, and then looks at ShelfData, the stored
 * scores or the cached files. Helpers that need the server go through Server(), so the first one
 * called starts it.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/device/disk.h"
#include "engine/render/texture.h"
#include "parents/shelf_data/shelf_cache.h"
#include "parents/shelf_data/shelf_data.h"
#include "platform/desktop/desktop_services.h"
#include "tests/support/app_test.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {

// The app, and a server that lists the apps "test.a" to "test.d", ranked in that order.
class ShelfTest : public AppTest {
 protected:
  using Json = nlohmann::json;

  static constexpr const char* kMetadata = "/shelf/v3/android/metadata.en.json";
  static constexpr const char* kContent = "/list/content.json";

  // The changes win over the defaults key by key: App("test.a", 40, {{"score", 5}}) has a score of
  // 5 and keeps its title. A null value is stored as null and does not remove the key.
  static Json App(const std::string& id, int score, const Json& changes = Json::object()) {
    Json app = {{"bundleId", id},           {"title", "Title of " + id},
                {"icon", id + "-icon.png"}, {"banner", id + "-banner.png"},
                {"url", "https://" + id},   {"score", score}};
    app.update(changes);
    return app;
  }
  static Json FourApps() {
    return {App("test.a", 40), App("test.b", 30), App("test.c", 20), App("test.d", 10)};
  }
  static std::string Content(const Json& apps) {
    return Json{{"badge", "badge.png"}, {"apps", apps}}.dump();
  }
  static std::string Png(Color color = kWhite) { return Texture::Solid({4, 4}, color).EncodePng(); }

  // Started on first use, so that an earlier run has a server of its own.
  LumetaServer& Server() {
    // The server has to be in place before Publish runs, because Publish comes back here through
    // Metadata and Answer. With _server already set, those inner calls skip this block instead of
    // recursing.
    if (!_server) {
      _server.emplace();
      // One white picture, encoded once, answers for whatever name is asked for under this path.
      _server->Get("/pictures/*", [png = Png()](const ServerRequest&) { return ServerReply{png}; });
      Publish(FourApps());
    }
    return *_server;
  }
  std::string Metadata(const std::string& md5, const Json& changes = Json::object()) {
    Json metadata = {
        {"md5", md5}, {"root", Server().Url("/pictures")}, {"data", Server().Url(kContent)}};
    metadata.update(changes);
    return metadata.dump();
  }
  void Publish(const Json& apps, const std::string& md5 = "first") {
    Answer(kMetadata, Metadata(md5));
    Answer(kContent, Content(apps));
  }
  void Answer(const std::string& path, const std::string& body) {
    Server().Get(path, [body](const ServerRequest&) { return ServerReply{body}; });
  }
  int Requests(const std::string& path) { return std::ssize(Server().Received(path)); }

  void LaunchOnline(RunOptions options = {}) {
    options.server = Server().Url();
    // Without a scene of its own, the app starts in one that the empty function leaves as it is.
    if (options.scene.empty()) {
      LaunchInto([](Scene&) {}, options);
    } else {
      Launch(options);
    }
  }
  void AwaitShelf() {
    AdvanceUntil([] { return ShelfData::isAllShelfItemsDownloaded && ShelfData::badgeSprite; });
  }
  // Until the fetch has come to its end: the last app's icon is the last picture asked for.
  void AwaitShelfData() {
    AdvanceUntil([] { return ShelfData::badgeSprite && ShelfCache::Has("test.d-icon.png"); });
    Advance(3s);
  }
  void Refetch() {
    // Needs a launched app, since it goes through the live instance. The second that follows is a
    // fixed time, not a wait for the result.
    ShelfData::_instance->LocalizeMoreApps();
    Advance(1s);
  }
  void Install(const std::string& id) { Profile().installed[id] = {}; }

  static std::vector<std::string> Ids(const ShelfApps& apps) {
    std::vector<std::string> ids;
    for (const ShelfApp& app : apps) ids.push_back(app->bundleId);
    return ids;
  }
  static std::vector<int> StoredScores() {
    std::vector<int> scores;
    for (const ShelfApp& app : ShelfData::cloneApps) {
      // A score of -1 stands for an app that has none stored, so a gap shows up in the list
      // instead of shortening it.
      scores.push_back(Prefs::GetInt("score_" + app->bundleId, -1));
    }
    return scores;
  }
  static std::string Cached(const std::string& name) {
    // A missing file and an empty one both come back as "".
    return Disk().Read(Disk().PersistentFolder() + "/shelf/" + name).value_or("");
  }

 private:
  std::optional<LumetaServer> _server;
};

}  // namespace Korrelo::Lumeta
