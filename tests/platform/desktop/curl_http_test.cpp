/*
 * Runs CurlHttp against a server on the same machine and checks how each ending of a request is
 * reported: ConnectionError, ProtocolError for an HTTP error status, or DataError. Most tests go
 * through Send, which starts a transfer, polls it until it is done and takes its response. The
 * others hold the transfer themselves to look at it while it runs or to drop it. The phone profile
 * in services decides whether a request may go out.
 */
#include "platform/desktop/curl_http.h"

#include <gmock/gmock.h>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/desktop_services.h"
#include "tests/support/eventually.h"
#include "tests/support/scratch_folder.h"
#include "tools/server/loopback_server.h"

namespace Korrelo {
namespace {

using namespace std::chrono_literals;
using enum HttpResponse::Result;

class CurlHttpTest : public testing::Test {
 protected:
  HttpResponse Send(HttpRequest request) { return Send(std::move(request), http); }

  static HttpResponse Send(HttpRequest request, Http& client) {
    const auto transfer = client.Start(std::move(request));
    if (Eventually([&] { return transfer->IsDone(); })) return transfer->TakeResponse();
    throw std::runtime_error("The request never ended");
  }

  // The order matters: files needs the folder, services the server's address, and http both
  // services and files. Destruction runs backwards, so the client goes before what it refers to.
  LoopbackServer server;
  ScratchFolder folder;
  DesktopFiles files{folder.Path()};
  DesktopServices services{{.server = server.Url()}};
  CurlHttp http{services, files};
  // The space and the percent sign would break a file address that was put together without
  // escaping.
  const std::string file = files.CacheFolder() + "/a 100%.png";
};

TEST_F(CurlHttpTest, PostsHeadersAndARawBody) {
  server.Post("/echo", [](const ServerRequest& request) {
    return ServerReply{request.headers.at("content-type") + request.headers.at("x-date") +
                       request.body};
  });
  // The length is given because the zero byte would otherwise end the string after its first
  // character.
  const std::string body("{\0&\n}", 5);
  HttpRequest request = HttpRequest::PostJson(server.Url("/echo"), body);
  request.headers.emplace_back("x-date", "12");
  EXPECT_EQ(Send(request).body, "application/json12" + body);

  // A line break inside a value would start a second header, so the request has to fail instead of
  // being sent.
  request.headers.emplace_back("x-id", "1\r\nInjected: 1");
  EXPECT_EQ(Send(request).result, ConnectionError);
}

TEST_F(CurlHttpTest, OnlyASuccessfulAnswerReplacesTheFile) {
  server.Serve("/good", "picture");
  server.Serve("/gone", "Not Found", 404);
  EXPECT_TRUE(Send({.url = server.Url("/good"), .saveTo = file}).Succeeded());

  const HttpResponse gone = Send({.url = server.Url("/gone"), .saveTo = file});
  EXPECT_EQ(gone.result, ProtocolError);
  EXPECT_EQ(gone.status, 404);
  // The error page arrives in the body even though the request named a file, and the picture saved
  // before stays.
  EXPECT_EQ(gone.body, "Not Found");
  EXPECT_EQ(files.Read(file), "picture");

  // The parent of this path is a file, so the answer arrives but cannot be stored.
  EXPECT_EQ(Send({.url = server.Url("/good"), .saveTo = file + "/below"}).result, DataError);
}

TEST_F(CurlHttpTest, OnlyTheAppItselfCanNameAFile) {
  files.Write(file, "secret");
  server.Get("/moved", [](const ServerRequest&) {
    return ServerReply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
  });
  for (const std::string& url : {"file://" + file, server.Url("/moved"), server.Url().substr(7)}) {
    EXPECT_EQ(Send(HttpRequest::Get(url)).result, ConnectionError) << url;
  }

  // Local files must open with no server set.
  services.Phone().server.clear();
  EXPECT_EQ(Send(HttpRequest::LocalFile(file)).body, "secret");
  EXPECT_EQ(Send(HttpRequest::LocalFile(file + "x")).result, ConnectionError);
}

TEST_F(CurlHttpTest, OfflineOrWithoutAServerARequestFailsAtOnce) {
  server.Serve("/", "reached");
  for (const PhoneProfile& phone :
       {PhoneProfile{}, {.server = server.Url(), .network = Reachability::NotReachable}}) {
    // The client already exists, so it has to consult the phone when a request starts, not just
    // when it is built.
    services.Phone() = phone;
    const auto transfer = http.Start(HttpRequest::Get(server.Url("/")));
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->TakeResponse().result, ConnectionError);
  }
}

TEST_F(CurlHttpTest, GivesUpOnAnswersThatAreTooSlowOrTooLarge) {
  server.ServeHalf("/slow", "ab");
  server.Serve("/large", std::string(101, 'x'));
  EXPECT_EQ(Send({.url = server.Url("/slow"), .timeoutSeconds = 0.1f}).result, ConnectionError);

  // This limit belongs to the client and applies to a request that sets no timeout itself.
  CurlHttp impatient(services, files, {.stall = 1s});
  EXPECT_EQ(Send(HttpRequest::Get(server.Url("/slow")), impatient).result, ConnectionError);
  // The answer of 101 bytes is one over the limit.
  CurlHttp small(services, files, {.bodyBytes = 100});
  EXPECT_EQ(Send(HttpRequest::Get(server.Url("/large")), small).result, DataError);
}

TEST_F(CurlHttpTest, AStuckTransferShowsItsProgressHoldsUpNoOtherAndCanBeAbandoned) {
  server.ServeHalf("/slow", "abcd");
  server.Serve("/quick", "quick");
  auto slow = http.Start({.url = server.Url("/slow"), .saveTo = file});
  // Two of the four bytes have arrived, and 2 / 4 is exact as a float, so comparing with == works.
  EXPECT_TRUE(Eventually([&] { return slow->Progress() == 0.5f; }));
  EXPECT_EQ(Send(HttpRequest::Get(server.Url("/quick"))).body, "quick");
  EXPECT_FALSE(http.WaitUntilIdle(0ms));

  // Dropping the handle abandons the transfer. The client then becomes idle, and the half that
  // arrived leaves no file.
  slow.reset();
  EXPECT_TRUE(http.WaitUntilIdle(20s));
  EXPECT_FALSE(files.Exists(file));
}

}  // namespace
}  // namespace Korrelo
