#pragma once

#include "tools/server/loopback_server.h"

namespace Korrelo {

// Stands in for all of the maker's services. Run the app with `--server` set to Url().
class LumetaServer : public LoopbackServer {
 public:
  explicit LumetaServer(int port = 0);
};

}  // namespace Korrelo
