#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korrelo {

struct ServerRequest {
  std::string method;
  std::string path;    // Decoded, without the query.
  std::string target;  // As it was sent, with the query.
  std::map<std::string, std::string> query;
  std::map<std::string, std::string> headers;  // The names are in lower case.
  std::string body;
};

struct ServerReply {
  std::string body;
  int status = 200;
  std::string contentType = "application/json";
  std::map<std::string, std::string> headers;
};

// An HTTP server that only this machine can reach. It listens from construction to destruction and
// may be told anything at any time. A path that ends in "*" stands for all that begin like it; of
// several routes that match, the one added last answers.
class LoopbackServer {
 public:
  // Runs on the server's threads.
  using Handler = std::function<ServerReply(const ServerRequest&)>;

  // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
  explicit LoopbackServer(int port = 0);
  ~LoopbackServer();

  std::string Url(const std::string& path = "") const;

  void Get(const std::string& path, Handler handler);
  void Post(const std::string& path, Handler handler);

  // Hands each request to `listener`, one at a time, instead of keeping it for Received.
  void Watch(std::function<void(const ServerRequest&)> listener);
  // In the order of arrival, answered or not.
  std::vector<ServerRequest> Received(const std::string& path = "*") const;

  // Ways to misbehave, whatever the method. They hold over the routes until Mend.
  void Serve(const std::string& path, const std::string& body, int status = 200);
  void Fail(const std::string& path, int status = 500) { Serve(path, "", status); }
  // Answers only after Release.
  void Stall(const std::string& path);
  // Sends the first half of the body, and the rest after Release.
  void ServeHalf(const std::string& path, const std::string& body);
  // Hangs up halfway through the answer.
  void Drop(const std::string& path);

  // Lets the waiting answers go, and ends Stall and the wait of ServeHalf.
  void Release();
  // Releases, and behaves well again.
  void Mend();

 private:
  class Core;
  std::unique_ptr<Core> _core;
};

}  // namespace Korrelo
