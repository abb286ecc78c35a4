#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/device/device_services.h"
#include "platform/device/files.h"

namespace Korrelo {
namespace {

using Result = HttpResponse::Result;

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kNetworkSchemes = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;
// How soon an abandoned transfer is noticed.
constexpr int kBusyPollMs = 50;
constexpr int kIdlePollMs = 60'000;

// What a transfer's holder and the worker share. The response is the worker's until `isDone`.
struct Job {
  void Finish(HttpResponse result) {
    response = std::move(result);
    if (response.Succeeded()) progress = 1;
    isDone = true;
  }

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
  ~Transfer() override { _job->isAbandoned = true; }

  bool IsDone() const override { return _job->isDone; }
  float Progress() const override { return _job->progress; }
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
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
  };
  const char* url = request.url.c_str();
  return (curl_strnequal(url, "http://", 7) || curl_strnequal(url, "https://", 8)) &&
         isOneLine(request.url) && std::ranges::all_of(request.headers, [&](const auto& header) {
           return isOneLine(header.first) && isOneLine(header.second);
         });
}

// One request on the wire.
class Exchange {
 public:
  Exchange(CURLM* multi, std::shared_ptr<Job> job, const HttpLimits& limits)
      : _multi(multi), _job(std::move(job)), _bodyLimit(limits.bodyBytes) {
    const HttpRequest& request = _job->request;
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kNetworkSchemes);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kNetworkSchemes);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    // A proxy cannot reach a server on this machine. The user's own list of exceptions holds.
    if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) {
      Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }
    // Or giving up would wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0f, request.timeoutSeconds) * 1000));
    Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.stall.count()));
    Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall.count()));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);

    if (request.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_POSTFIELDS, request.body.data());
      if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
      _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
    curl_multi_add_handle(_multi, _easy);
  }

  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  ~Exchange() {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  bool Uses(const CURL* easy) const { return easy == _easy; }
  Job& GetJob() const { return *_job; }

  HttpResponse Conclude(CURLcode code) {
    long answered = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &answered);
    const int status = static_cast<int>(answered);
    switch (code) {
      case CURLE_OK: break;
      case CURLE_WRITE_ERROR: return {Result::DataError, status, "", "The answer is too large"};
      case CURLE_BAD_CONTENT_ENCODING:
        return {Result::DataError, status, "", curl_easy_strerror(code)};
      default: return {.error = curl_easy_strerror(code)};
    }
    if (status < kFirstErrorStatus) return {Result::Success, status, std::move(_body)};
    return {Result::ProtocolError, status, std::move(_body), fmt::format("HTTP {}", status)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(_easy, option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<Exchange*>(context);
    if (self._body.size() + count > self._bodyLimit) return CURL_WRITEFUNC_ERROR;
    self._body.append(bytes, count);

    curl_off_t length = 0;
    curl_easy_getinfo(self._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) {
      self._job->progress =
          std::min(1.0f, static_cast<float>(self._body.size()) / static_cast<float>(length));
    }
    return count;
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::shared_ptr<Job> _job;
  std::size_t _bodyLimit;
  std::string _body;
};

}  // namespace

class CurlHttp::Worker {
 public:
  Worker(Files& files, HttpLimits limits) : _files(files), _limits(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::thread([this] { RunUntilClosed(); });
  }

  ~Worker() {
    _isClosing = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  void Add(std::shared_ptr<Job> job) {
    const std::scoped_lock hold(_lock);
    _arrivals.push_back(std::move(job));
    _isIdle = false;
    curl_multi_wakeup(_multi);
  }

  bool WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock hold(_lock);
    return _becameIdle.wait_for(hold, limit, [this] { return _isIdle; });
  }

 private:
  void RunUntilClosed() {
    while (!_isClosing) {
      AdmitArrivals();
      _exchanges.remove_if([](const Exchange& each) { return each.GetJob().isAbandoned.load(); });
      int running = 0;
      curl_multi_perform(_multi, &running);
      CollectFinished();
      ReportIdleness();
      curl_multi_poll(_multi, nullptr, 0, _exchanges.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
    _exchanges.clear();
  }

  void AdmitArrivals() {
    std::vector<std::shared_ptr<Job>> arrivals;
    {
      const std::scoped_lock hold(_lock);
      arrivals.swap(_arrivals);
    }
    for (std::shared_ptr<Job>& job : arrivals) {
      if (job->IsLocal()) {
        Deliver(*job, ReadLocal(_files, job->request.url));
      } else {
        _exchanges.emplace_back(_multi, std::move(job), _limits);
      }
    }
  }

  void CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto exchange = std::ranges::find_if(
          _exchanges, [&](const Exchange& each) { return each.Uses(message->easy_handle); });
      Deliver(exchange->GetJob(), exchange->Conclude(message->data.result));
      _exchanges.erase(exchange);
    }
  }

  void Deliver(Job& job, HttpResponse response) {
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
    _isIdle = _exchanges.empty() && _arrivals.empty();
    if (_isIdle) _becameIdle.notify_all();
  }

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
  if (!job->IsLocal() && _services.GetReachability() == Reachability::NotReachable) {
    job->Finish({.error = "The device is offline"});
  } else if (!job->IsLocal() && !IsWellFormed(job->request)) {
    job->Finish({.error = "Not a valid http or https request"});
  } else {
    if (!_worker) _worker = std::make_unique<Worker>(_files, _limits);
    _worker->Add(job);
  }
  return std::make_unique<Transfer>(job);
}

bool CurlHttp::WaitUntilIdle(std::chrono::milliseconds limit) {
  return !_worker || _worker->WaitUntilIdle(limit);
}

}  // namespace Korrelo
