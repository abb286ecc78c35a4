/*
 * Checks that sample paths cannot climb out of the sample folder, and that a port has one server
 * at a time.
 */
#include "tools/server/lumeta_server.h"

#include <gmock/gmock.h>

#include "tools/server/samples.h"

namespace Korrelo {
namespace {

TEST(LumetaServer, ServesNothingOutsideItsSamples) {
  EXPECT_EQ(SampleFile("/index.txt").status, 200);
  for (const char* path : {"/../translations/en.json", "/a/../../translations/en.json",
                           "/../CMakeLists.txt", "//etc/passwd", "/"}) {
    EXPECT_EQ(SampleFile(path).status, 404) << path;
  }
}

TEST(LumetaServer, RefusesAPortThatIsTaken) {
  const LumetaServer first;
  // The digits after the last colon are the port, which first holds while it lives.
  const std::string url = first.Url();
  EXPECT_THROW(LumetaServer(std::stoi(url.substr(url.rfind(':') + 1))), std::runtime_error);
}

}  // namespace
}  // namespace Korrelo
