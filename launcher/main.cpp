/*
 * Registers the scenes before reading the options, because a scene's name is checked against the
 * registered ones, and turns runtime errors into a failing exit status.
 */
#include <cstdlib>
#include <stdexcept>

#include "launcher/launch.h"
#include "launcher/options.h"
#include "launcher/run.h"
#include "platform/base/log.h"

int main(int argc, char** argv) try {
  using namespace Korrelo::Lumeta;

  RegisterScenes();
  RunInWindow(ReadOptionsOrExit(argc, argv));
  return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
  Korrelo::Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
