#include "tools/server/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Korrelo {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 64 << 20;
// Enough that stalled answers do not hold up the others.
constexpr std::size_t kThreads = 16;

enum class Delivery { Whole, Late, HalfLate, HalfNever };

struct Route {
  std::string method;
  std::string path;
  LoopbackServer::Handler handler;
};

struct Mischief {
  std::string path;
  std::optional<ServerReply> reply;  // None: what the route answers.
  Delivery delivery = Delivery::Whole;
};

bool Matches(std::string_view pattern, std::string_view path) {
  if (!pattern.ends_with('*')) return path == pattern;
  return path.starts_with(pattern.substr(0, pattern.size() - 1));
}

ServerRequest Translate(const httplib::Request& request) {
  ServerRequest result{.method = request.method,
                       .path = request.path,
                       .target = request.target,
                       .query = {request.params.begin(), request.params.end()},
                       .body = request.body};
  for (const auto& [name, value] : request.headers) {
    // The library lists the two ends of the connection among the headers.
    if (name.starts_with("REMOTE_") || name.starts_with("LOCAL_")) continue;
    std::string lower = name;
    for (char& letter : lower) letter = std::tolower(static_cast<unsigned char>(letter));
    result.headers[lower] = value;
  }
  return result;
}

ServerReply Raw(const std::string& body, int status = 200) {
  return {.body = body, .status = status, .contentType = "application/octet-stream"};
}

}  // namespace

class LoopbackServer::Core {
 public:
  explicit Core(int wantedPort) {
    _http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _http.set_keep_alive_max_count(1);
    _http.set_payload_max_length(kMaxRequestBytes);
    // The default options would let a second server share the port unnoticed.
    _http.set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const auto answer = std::bind_front(&Core::Answer, this);
    _http.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);

    if (wantedPort == 0) {
      port = _http.bind_to_any_port(kLoopback);
    } else if (_http.bind_to_port(kLoopback, wantedPort)) {
      port = wantedPort;
    }
    if (port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));

    _thread = std::thread([this] { _http.listen_after_bind(); });
    while (!_http.is_running()) std::this_thread::yield();
  }

  ~Core() {
    Release();
    _http.stop();
    _thread.join();
  }

  void Add(Route route) {
    const std::scoped_lock lock(mutex);
    _routes.insert(_routes.begin(), std::move(route));
  }

  void Add(Mischief added) {
    const std::scoped_lock lock(mutex);
    if (added.delivery == Delivery::Late || added.delivery == Delivery::HalfLate) _isHeld = true;
    mischief.insert(mischief.begin(), std::move(added));
  }

  void Release() {
    const std::scoped_lock lock(mutex);
    _isHeld = false;
    _released.notify_all();
  }

  int port = -1;
  std::mutex mutex;
  std::vector<Mischief> mischief;  // Newest first, like the routes.
  std::vector<ServerRequest> received;
  std::function<void(const ServerRequest&)> listener;

 private:
  void Answer(const httplib::Request& httpRequest, httplib::Response& response) {
    const ServerRequest request = Translate(httpRequest);
    const auto [handler, plan] = Accept(request);
    if (plan.delivery == Delivery::Late) WaitForRelease();

    const ServerReply reply = plan.reply ? *plan.reply : handler ? handler(request) : Raw("", 404);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (plan.delivery == Delivery::HalfLate || plan.delivery == Delivery::HalfNever) {
      SendInHalves(reply, plan.delivery, response);
    } else {
      response.set_content(reply.body, reply.contentType);
    }
  }

  std::pair<Handler, Mischief> Accept(const ServerRequest& request) {
    const std::scoped_lock lock(mutex);
    listener ? listener(request) : received.push_back(request);

    const auto route = std::ranges::find_if(_routes, [&](const Route& each) {
      return each.method == request.method && Matches(each.path, request.path);
    });
    const auto plan = std::ranges::find_if(
        mischief, [&](const Mischief& each) { return Matches(each.path, request.path); });
    return {route == _routes.end() ? Handler() : route->handler,
            plan == mischief.end() ? Mischief() : *plan};
  }

  void SendInHalves(const ServerReply& reply, Delivery delivery, httplib::Response& response) {
    const auto provide = [this, body = reply.body, delivery](std::size_t offset, std::size_t,
                                                             httplib::DataSink& sink) {
      if (offset == 0) return sink.write(body.data(), (body.size() + 1) / 2);
      if (delivery == Delivery::HalfNever) return false;
      WaitForRelease();
      return sink.write(body.data() + offset, body.size() - offset);
    };
    response.set_content_provider(reply.body.size(), reply.contentType, provide);
  }

  void WaitForRelease() {
    std::unique_lock lock(mutex);
    _released.wait(lock, [this] { return !_isHeld; });
  }

  std::vector<Route> _routes;
  bool _isHeld = false;
  std::condition_variable _released;
  httplib::Server _http;
  std::thread _thread;
};

LoopbackServer::LoopbackServer(int port) : _core(std::make_unique<Core>(port)) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string("http://") + kLoopback + ":" + std::to_string(_core->port) + path;
}

void LoopbackServer::Get(const std::string& path, Handler handler) {
  _core->Add(Route{"GET", path, std::move(handler)});
}

void LoopbackServer::Post(const std::string& path, Handler handler) {
  _core->Add(Route{"POST", path, std::move(handler)});
}

void LoopbackServer::Watch(std::function<void(const ServerRequest&)> listener) {
  const std::scoped_lock lock(_core->mutex);
  _core->listener = std::move(listener);
}

std::vector<ServerRequest> LoopbackServer::Received(const std::string& path) const {
  const std::scoped_lock lock(_core->mutex);
  std::vector<ServerRequest> result;
  for (const ServerRequest& request : _core->received) {
    if (Matches(path, request.path)) result.push_back(request);
  }
  return result;
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
  _core->Add(Mischief{path, Raw(body, status)});
}

void LoopbackServer::Stall(const std::string& path) {
  _core->Add(Mischief{path, std::nullopt, Delivery::Late});
}

void LoopbackServer::ServeHalf(const std::string& path, const std::string& body) {
  _core->Add(Mischief{path, Raw(body), Delivery::HalfLate});
}

void LoopbackServer::Drop(const std::string& path) {
  _core->Add(Mischief{path, std::nullopt, Delivery::HalfNever});
}

void LoopbackServer::Release() { _core->Release(); }

void LoopbackServer::Mend() {
  Release();
  const std::scoped_lock lock(_core->mutex);
  _core->mischief.clear();
}

}  // namespace Korrelo
