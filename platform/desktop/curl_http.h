#pragma once

#include <chrono>
#include <cstddef>

#include "platform/device/http.h"

namespace Korrelo {

class DeviceServices;
class Files;

struct HttpLimits {
  // A transfer that moves nothing for this long is given up.
  std::chrono::seconds stall{30};
  std::size_t bodyBytes = std::size_t{64} << 20;
};

// Runs every transfer on one thread of its own, which starts with the first request. While the
// device is offline a request fails at once, without touching the network.
class CurlHttp final : public Http {
 public:
  CurlHttp(const DeviceServices& services, Files& files, HttpLimits limits = {});
  // Abandons what is under way.
  ~CurlHttp() override;

  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;

  // The network runs on real time, so a run on virtual time waits here to let it catch up. False
  // when a transfer is still under way after the limit.
  bool WaitUntilIdle(std::chrono::milliseconds limit);

 private:
  class Worker;

  const DeviceServices& _services;
  Files& _files;
  HttpLimits _limits;
  std::unique_ptr<Worker> _worker;
};

}  // namespace Korrelo
