/*
 * Runs HTTP requests through a libcurl loaded at run time, on one worker thread. Start settles a
 * request at once when it cannot be sent; otherwise the job goes into a locked list of arrivals,
 * from which the worker admits it, drives it with curl's multi interface and delivers the
 * response. Holder and worker share the Job, whose atomic members carry progress, completion and
 * abandonment, so the response needs no lock. Permitted file URLs take the same route through the
 * worker but are read from Files.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/late_library.h"
#include "platform/device/device_services.h"
#include "platform/device/files.h"

namespace Korrelo {
namespace {

using Result = HttpResponse::Result;

// The library and the secure transports that it brings are loaded with the first request: a game
// played offline never needs them, and they would keep 5 MB resident.
struct Curl {
  // Null when the library cannot be loaded.
  static const Curl* Load() {
    // Built on the first call, while other threads that get here wait. A failed load is remembered
    // too, so later requests fail without another attempt.
    static const Curl loaded;
    return loaded._isWhole ? &loaded : nullptr;
  }

  // The types come from curl's header, but decltype does not evaluate its operand, so nothing here
  // has to be linked against the library.
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_global_cleanup) global_cleanup = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;

 private:
  Curl() {
    LateLibrary library("libcurl.so.4");
    const auto find = [&](auto& function, const char* name) { library.Find(function, name); };
    find(global_init, "curl_global_init");
    find(global_cleanup, "curl_global_cleanup");
    find(easy_init, "curl_easy_init");
    find(easy_cleanup, "curl_easy_cleanup");
    find(easy_setopt, "curl_easy_setopt");
    find(easy_getinfo, "curl_easy_getinfo");
    find(easy_strerror, "curl_easy_strerror");
    find(multi_init, "curl_multi_init");
    find(multi_cleanup, "curl_multi_cleanup");
    find(multi_add_handle, "curl_multi_add_handle");
    find(multi_remove_handle, "curl_multi_remove_handle");
    find(multi_perform, "curl_multi_perform");
    find(multi_poll, "curl_multi_poll");
    find(multi_wakeup, "curl_multi_wakeup");
    find(multi_info_read, "curl_multi_info_read");
    find(slist_append, "curl_slist_append");
    find(slist_free_all, "curl_slist_free_all");
    // Asked after the last look-up, so that the answer can take all of them into account.
    _isWhole = library.IsWhole();
  }

  bool _isWhole = false;
};

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kNetworkSchemes = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;
// How soon an abandoned transfer is noticed.
constexpr int kBusyPollMs = 50;
// The wait can be this long because Add and the destructor wake the poll.
constexpr int kIdlePollMs = 60'000;

// What a transfer's holder and the worker share. The response is the worker's until `isDone`.
struct Job {
  void Finish(HttpResponse result) {
    // The response has to be in place before `isDone` is set, as the holder may take it as soon as
    // it sees the flag.
    response = std::move(result);
    if (response.Succeeded()) progress = 1;
    isDone = true;
  }

  // A file URL without the permission is treated as a network request, and IsWellFormed then
  // refuses it.
  bool IsLocal() const { return request.allowLocalFile && request.url.starts_with(kFileScheme); }

  HttpRequest request;
  HttpResponse response;
  std::atomic<float> progress = 0;
  std::atomic<bool> isDone = false;
  std::atomic<bool> isAbandoned = false;
};

class Transfer final : public HttpTransfer {
 public:
  explicit Transfer(std::shared_ptr<Job> job) : _job(std::move(job)) {}
  // Only raises a flag: the worker drops the transfer on a later turn, and its own share keeps the
  // job alive until then.
  ~Transfer() override { _job->isAbandoned = true; }

  bool IsDone() const override { return _job->isDone; }
  float Progress() const override { return _job->progress; }
  // Moves the response out, so call it once, and only after IsDone has turned true.
  HttpResponse TakeResponse() override { return std::move(_job->response); }

 private:
  std::shared_ptr<Job> _job;
};

HttpResponse ReadLocal(const Files& files, const std::string& url) {
  try {
    std::optional<std::string> bytes = files.Read(url.substr(kFileScheme.size()));
    if (!bytes) return {.error = "No such file"};
    return {.result = Result::Success, .status = 200, .body = std::move(*bytes)};
  } catch (const FileError& error) {
    return {.error = error.what()};
  }
}

// Curl would guess a scheme for "host/path", and a line break would start another header.
bool IsWellFormed(const HttpRequest& request) {
  const auto isOneLine = [](const std::string& text) {
    // The explicit length makes the zero byte one of the characters searched for; a C string
    // handed to curl would end there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
  };
  const auto hasScheme = [&](std::string_view scheme) {
    return request.url.size() >= scheme.size() &&
           std::ranges::equal(
               std::string_view(request.url).substr(0, scheme.size()), scheme,
               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  return (hasScheme("http://") || hasScheme("https://")) && isOneLine(request.url) &&
         std::ranges::all_of(request.headers, [&](const auto& header) {
           return isOneLine(header.first) && isOneLine(header.second);
         });
}

// One request on the wire.
class Exchange {
 public:
  Exchange(const Curl& curl, CURLM* multi, std::shared_ptr<Job> job, const HttpLimits& limits)
      : _curl(curl), _multi(multi), _job(std::move(job)), _bodyLimit(limits.bodyBytes) {
    const HttpRequest& request = _job->request;
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kNetworkSchemes);
    // Redirects are followed, so they need the same limit on schemes as the first URL.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kNetworkSchemes);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // A proxy cannot reach a server on this machine. The user's own list of exceptions holds.
    if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) {
      Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }
    // Or giving up would wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // 2.5 seconds become 2500. Zero or a negative time gives 0, which curl takes as no limit on
    // the whole transfer; the stall limits below still hold.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0f, request.timeoutSeconds) * 1000));
    Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.stall.count()));
    // Together with the next option: less than 1 byte per second for this long ends the transfer.
    Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall.count()));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);

    if (request.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      // Curl does not copy the body, so it has to stay unchanged in the job, which this exchange
      // keeps alive. Setting it also turns the request into a POST; for another method, such as
      // PUT, only the name is then replaced.
      Set(CURLOPT_POSTFIELDS, request.body.data());
      if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
      // The list copies the text, so a temporary will do.
      _headers = _curl.slist_append(_headers, (name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
    _curl.multi_add_handle(_multi, _easy);
  }

  // Curl holds `this` as the target of Receive, so an exchange must stay where it was built. A
  // std::list does not move its elements.
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  ~Exchange() {
    // The easy handle must leave the multi handle before it is cleaned up, and it refers to the
    // headers, so they are freed last.
    _curl.multi_remove_handle(_multi, _easy);
    _curl.easy_cleanup(_easy);
    _curl.slist_free_all(_headers);
  }

  bool Uses(const CURL* easy) const { return easy == _easy; }
  Job& GetJob() const { return *_job; }

  HttpResponse Conclude(CURLcode code) {
    long answered = 0;
    _curl.easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &answered);
    const int status = static_cast<int>(answered);
    switch (code) {
      case CURLE_OK: break;
      // Receive refuses data only when the body would outgrow its limit, hence the message.
      case CURLE_WRITE_ERROR: return {Result::DataError, status, "", "The answer is too large"};
      case CURLE_BAD_CONTENT_ENCODING:
        return {Result::DataError, status, "", _curl.easy_strerror(code)};
      default: return {.error = _curl.easy_strerror(code)};
    }
    // An error status still delivers the body: a 404 gives ProtocolError, "HTTP 404" and whatever
    // the server sent with it. The body is moved out, so this works once.
    if (status < kFirstErrorStatus) return {Result::Success, status, std::move(_body)};
    return {Result::ProtocolError, status, std::move(_body), fmt::format("HTTP {}", status)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    _curl.easy_setopt(_easy, option, value);
  }

  // Curl passes 1 as the size of an item, so `count` is in bytes.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<Exchange*>(context);
    if (self._body.size() + count > self._bodyLimit) return CURL_WRITEFUNC_ERROR;
    self._body.append(bytes, count);

    curl_off_t length = 0;
    self._curl.easy_getinfo(self._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An unknown length is reported as -1 and leaves the progress alone. The length counts
    // compressed bytes but the body is unpacked: 3000 bytes received of 1000 announced would be 3,
    // hence the cap at 1.
    if (length > 0) {
      self._job->progress =
          std::min(1.0f, static_cast<float>(self._body.size()) / static_cast<float>(length));
    }
    return count;
  }

  const Curl& _curl;
  CURLM* _multi;
  // The initializer uses `_curl`, so that member has to be declared first.
  CURL* _easy = _curl.easy_init();
  curl_slist* _headers = nullptr;
  std::shared_ptr<Job> _job;
  std::size_t _bodyLimit;
  std::string _body;
};

}  // namespace

class CurlHttp::Worker {
 public:
  Worker(const Curl& curl, Files& files, HttpLimits limits)
      : _curl(curl), _files(files), _limits(limits) {
    _curl.global_init(CURL_GLOBAL_DEFAULT);
    _multi = _curl.multi_init();
    _thread = std::thread([this] { RunUntilClosed(); });
  }

  // The thread uses the multi handle until it ends, so it is joined before the clean-up. Jobs
  // still waiting or under way are dropped without becoming done.
  ~Worker() {
    _isClosing = true;
    _curl.multi_wakeup(_multi);
    _thread.join();
    _curl.multi_cleanup(_multi);
    _curl.global_cleanup();
  }

  void Add(std::shared_ptr<Job> job) {
    const std::scoped_lock hold(_lock);
    _arrivals.push_back(std::move(job));
    // Cleared under the same lock as the arrival, so a wait that begins right after Start cannot
    // mistake the worker for idle.
    _isIdle = false;
    _curl.multi_wakeup(_multi);
  }

  bool WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock hold(_lock);
    return _becameIdle.wait_for(hold, limit, [this] { return _isIdle; });
  }

 private:
  void RunUntilClosed() {
    while (!_isClosing) {
      AdmitArrivals();
      // Destroying an exchange also takes its handle off the multi handle, which stops the
      // transfer.
      _exchanges.remove_if([](const Exchange& each) { return each.GetJob().isAbandoned.load(); });
      int running = 0;
      _curl.multi_perform(_multi, &running);
      CollectFinished();
      // Comes after the deliveries, so whoever waits for idleness finds the responses finished and
      // the files written.
      ReportIdleness();
      // Abandoning a transfer does not wake the poll, so it is kept short while there are
      // exchanges.
      _curl.multi_poll(_multi, nullptr, 0, _exchanges.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
    _exchanges.clear();
  }

  void AdmitArrivals() {
    std::vector<std::shared_ptr<Job>> arrivals;
    {
      // Held for the swap alone, so that reading local files does not block Add.
      const std::scoped_lock hold(_lock);
      arrivals.swap(_arrivals);
    }
    for (std::shared_ptr<Job>& job : arrivals) {
      if (job->IsLocal()) {
        Deliver(*job, ReadLocal(_files, job->request.url));
      } else {
        _exchanges.emplace_back(_curl, _multi, std::move(job), _limits);
      }
    }
  }

  void CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = _curl.multi_info_read(_multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto exchange = std::ranges::find_if(
          _exchanges, [&](const Exchange& each) { return each.Uses(message->easy_handle); });
      // The message is used up before the erase, because curl's message does not outlive the
      // removal of its handle.
      Deliver(exchange->GetJob(), exchange->Conclude(message->data.result));
      _exchanges.erase(exchange);
    }
  }

  void Deliver(Job& job, HttpResponse response) {
    // A saved answer reaches the holder with an empty body. If the file cannot be written, the
    // success becomes a DataError that keeps its status.
    if (response.Succeeded() && !job.request.saveTo.empty() && !job.isAbandoned) {
      try {
        _files.Write(job.request.saveTo, std::exchange(response.body, {}));
      } catch (const FileError& error) {
        response.result = Result::DataError;
        response.error = error.what();
      }
    }
    job.Finish(std::move(response));
  }

  void ReportIdleness() {
    const std::scoped_lock hold(_lock);
    // A job may have arrived since this turn's AdmitArrivals, so an empty list of exchanges is not
    // enough.
    _isIdle = _exchanges.empty() && _arrivals.empty();
    if (_isIdle) _becameIdle.notify_all();
  }

  const Curl& _curl;
  Files& _files;
  const HttpLimits _limits;
  CURLM* _multi = nullptr;
  // The thread's alone.
  std::list<Exchange> _exchanges;

  std::mutex _lock;
  std::condition_variable _becameIdle;
  std::vector<std::shared_ptr<Job>> _arrivals;
  bool _isIdle = true;

  std::atomic<bool> _isClosing = false;
  std::thread _thread;
};

CurlHttp::CurlHttp(const DeviceServices& services, Files& files, HttpLimits limits)
    : _services(services), _files(files), _limits(limits) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpTransfer> CurlHttp::Start(HttpRequest request) {
  const auto job = std::make_shared<Job>();
  job->request = std::move(request);
  // Being offline is checked before the library is loaded, and local files are exempt from it.
  if (!job->IsLocal() && _services.GetReachability() == Reachability::NotReachable) {
    job->Finish({.error = "The device is offline"});
  } else if (!job->IsLocal() && !IsWellFormed(job->request)) {
    job->Finish({.error = "Not a valid http or https request"});
  } else if (const Curl* curl = Curl::Load(); !curl) {
    job->Finish({.error = "The network library cannot be loaded"});
  } else {
    // `_worker` has no lock of its own, so Start and WaitUntilIdle belong on one thread.
    if (!_worker) _worker = std::make_unique<Worker>(*curl, _files, _limits);
    _worker->Add(job);
  }
  return std::make_unique<Transfer>(job);
}

bool CurlHttp::WaitUntilIdle(std::chrono::milliseconds limit) {
  return !_worker || _worker->WaitUntilIdle(limit);
}

}  // namespace Korrelo
