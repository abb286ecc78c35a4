#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korrelo {

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest PostJson(std::string url, std::string json);
  // Reads one of the app's own files, as "file://" + path, also while offline.
  static HttpRequest LocalFile(const std::string& path);

  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // For the whole request, in real time. With 0 only a stalled transfer is given up.
  float timeoutSeconds = 0;
  // When set, a successful answer's body goes to this file, whole or not at all, instead of into
  // the response.
  std::string saveTo;
  // Without this only http and https are fetched, so an address from a server cannot name a file.
  bool allowLocalFile = false;
};

struct HttpResponse {
  enum class Result {
    Success,
    ConnectionError,  // No answer: offline, refused, timed out, a bad address or certificate.
    ProtocolError,    // The status is 400 or above.
    DataError,        // The body is too large, or could not be decoded or saved.
  };

  bool Succeeded() const { return result == Result::Success; }

  Result result = Result::ConnectionError;
  int status = 0;  // 0 without an answer.
  std::string body;
  std::string error;  // Empty on success.
};

// A request under way. Destroying it abandons the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool IsDone() const = 0;
  // How much of the body has come, from 0 to 1; 0 while its length is unknown.
  virtual float Progress() const = 0;
  // Once, when it is done.
  virtual HttpResponse TakeResponse() = 0;
};

// No call waits for the network. Certificates and host names are always checked.
class Http {
 public:
  virtual ~Http() = default;

  virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;
};

}  // namespace Korrelo
