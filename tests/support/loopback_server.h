#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Korrelo {

// An HTTP server on this machine, for the length of a test. Add a route before asking for it; its
// handler runs on the server's threads.
class LoopbackServer {
 public:
  LoopbackServer() : _port(_server.bind_to_any_port("127.0.0.1")) {
    _server.set_keep_alive_max_count(1);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    Release();
    _server.stop();
    _thread.join();
  }

  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }
  httplib::Server& Routes() { return _server; }

  void Serve(const std::string& path, const std::string& body, int status = 200) {
    _server.Get(path, [=](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/octet-stream");
    });
  }

  // Sends the first half of the body, and the rest after Release.
  void ServeHalf(const std::string& path, const std::string& body) {
    const auto provide = [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
      if (offset == 0) return sink.write(body.data(), body.size() / 2);
      while (!_isReleased) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return sink.write(body.data() + offset, body.size() - offset);
    };
    _server.Get(path, [=](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(body.size(), "application/octet-stream", provide);
    });
  }
  void Release() { _isReleased = true; }

 private:
  std::atomic<bool> _isReleased = false;
  httplib::Server _server;
  int _port;
  std::thread _thread;
};

}  // namespace Korrelo
