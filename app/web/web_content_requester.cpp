/*
 * Runs GET, picture and POST requests as coroutines and reports their outcome through the
 * component's events. The methods that return nothing start the matching coroutine with Run, and a
 * caller that awaits a coroutine itself raises the same events. GET and POST share their two
 * events, and success carries only the body, so a listener can't tell from it which of several
 * requests has ended.
 */
#include "app/web/web_content_requester.h"

#include "app/storage/app_storage.h"
#include "engine/async/worker.h"
#include "engine/net/net.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// Playing offline is ordinary, and then every request fails.
void LogFailure(std::string_view line) {
  Log::Write(Net::IsOnline() ? Log::Level::Error : Log::Level::Info, line);
}

}  // namespace

void WebContentRequester::SendRequest(std::string url) { Run(GetRequest(std::move(url))); }

void WebContentRequester::DownloadImage(const std::string& path) {
  // The slash is put in here, so the path comes without a leading one.
  Run(GetTextureRequest(AppStorage::CdnDomain + "/" + path));
}

void WebContentRequester::SendPostRequest(std::string path, std::string postData) {
  Log::Info("POST path: {}", path);
  Log::Info("POST data: {}", postData);
  Run(PostRequest(std::move(path), std::move(postData)));
}

Task<> WebContentRequester::GetRequest(std::string url) {
  // The address is not moved from, as the failure line still needs it.
  const HttpResponse response = co_await Net::Send(HttpRequest::Get(url));
  if (response.Succeeded()) {
    Log::Info("GET response: {}", response.body);
    _onRequestSuccess.Raise(response.body);
  } else {
    // Tells a server that answered with an error from a request that got no usable answer; only
    // the wording of the log depends on it.
    const bool wasAnswered = response.result == HttpResponse::Result::ProtocolError;
    LogFailure(fmt::format("{}: {}: {}", LastSegment(url), wasAnswered ? "HTTP Error" : "Error",
                           response.error));
    _onRequestFail.Raise();
  }
}

Task<> WebContentRequester::GetTextureRequest(std::string url) {
  HttpResponse response = co_await Net::Send(HttpRequest::Get(url));
  if (!response.Succeeded()) {
    LogFailure(response.error);
    co_return;
  }
  // Decoding is left to a worker, as it may take long. The body is moved into the lambda, so it
  // must not be read from the response afterwards.
  const Texture texture =
      co_await OnWorker([bytes = std::move(response.body)] { return Texture::Decode(bytes); });
  if (!texture) {
    Log::Error("Not a picture that can be decoded: {}", url);
    co_return;
  }
  Log::Info("GET Texture response: {}", url);
  _onTextureRequestSuccess.Raise(url, texture);
}

Task<> WebContentRequester::PostRequest(std::string url, std::string postData) {
  // Both strings are moved away here, so neither may be used after the send.
  const HttpResponse response =
      co_await Net::Send(HttpRequest::PostJson(std::move(url), std::move(postData)));
  if (response.Succeeded()) {
    Log::Info("POST response: {}", response.body);
    _onRequestSuccess.Raise(response.body);
  } else {
    LogFailure(response.error);
    _onRequestFail.Raise();
  }
}

void WebContentRequester::SubscribeOnSuccess(const Tracked& listener,
                                             StringEvent::Handler handler) {
  _onRequestSuccess.Subscribe(listener, std::move(handler));
}

void WebContentRequester::SubscribeOnFail(const Tracked& listener, CustomEvent::Handler handler) {
  _onRequestFail.Subscribe(listener, std::move(handler));
}

}  // namespace Korrelo::Lumeta
