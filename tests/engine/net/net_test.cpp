/*
 * Runs downloads as tasks of a scene against a local server that sends half of an answer and holds
 * back the rest until it is released. That pause gives each test a known moment, progress 0.5, at
 * which to go on, unload the scene or cancel. Download() leaves what happened in the fixture's
 * fields, which the tests read between frames.
 */
#include "engine/net/net.h"

#include "engine/device/disk.h"
#include "tests/support/engine_test.h"
#include "tests/support/eventually.h"
#include "tools/server/loopback_server.h"

namespace Korrelo {
namespace {

class NetTest : public EngineTest {
 protected:
  NetTest() {
    Configure({.server = server.Url("/")});
    server.ServeHalf("/slow", "abcd");
    LetRequestsHang();
  }

  // The parameters are taken by value because they must live in the coroutine's frame: the
  // temporaries that callers pass are gone after the first suspension.
  Task<> Download(HttpRequest request, CancelToken token = {}) {
    try {
      response = co_await Net::Send(request, token, [this](float p) { progress.push_back(p); });
    } catch (const Cancelled&) {
      wasCancelled = true;
    }
  }

  void StepUntilHalfway() {
    ASSERT_TRUE(Eventually([this] {
      Step();
      return progress.back() == 0.5f;
    }));
  }

  LoopbackServer server;
  std::optional<HttpResponse> response;
  std::vector<float> progress;
  bool wasCancelled = false;
};

TEST_F(NetTest, FramesGoOnWhileTheAnswerComes) {
  Open().Run(Download(HttpRequest::Get(Net::ServerUrl("/slow"))));
  StepUntilHalfway();
  EXPECT_FALSE(response);

  server.Release();
  WaitForHttp();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, "abcd");
}

TEST_F(NetTest, UnloadingTheSceneInMidDownloadRunsNoCallback) {
  const std::string file = Disk().CacheFolder() + "/download";
  Open().AddObject("Downloader").Run(Download({.url = server.Url("/slow"), .saveTo = file}));
  StepUntilHalfway();

  Open([](Scene&) {}, "Next");
  // Drops what came before the unloading, so that anything found below was reported after it.
  progress.clear();
  server.Release();
  WaitForHttp();
  // The task is dropped where it waited: it neither gets an answer nor is resumed with Cancelled.
  EXPECT_FALSE(response || wasCancelled);
  EXPECT_THAT(progress, testing::IsEmpty());
  EXPECT_FALSE(Disk().Exists(file));
}

TEST_F(NetTest, CancellingEndsTheWaitAndTheTransfer) {
  CancelSource source;
  Open().Run(Download(HttpRequest::Get(server.Url("/slow")), source.Token()));
  StepUntilHalfway();
  source.Cancel();
  Step();
  EXPECT_TRUE(wasCancelled);
  // The second half is not released in this test, so the wait can't count on a finished download.
  WaitForHttp();
}

TEST_F(NetTest, EvenOfflineTheFailureComesInALaterFrame) {
  SetNetwork(false);
  Open().Run(Download(HttpRequest::Get(server.Url("/slow"))));
  // Run() has returned and nothing has arrived yet: a caller can finish its own setup before it
  // hears of the failure.
  EXPECT_FALSE(response);
  Step();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResponse::Result::ConnectionError);
}

}  // namespace
}  // namespace Korrelo
