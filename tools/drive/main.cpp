// lumeta-drive: the whole app without a window, played through standard input and output.

#include <iostream>
#include <string>

#include "launcher/launch.h"
#include "launcher/options.h"
#include "tools/drive/driver.h"
#include "tools/drive/protocol.h"

int main(int argc, char** argv) {
  using namespace Korrelo;

  Lumeta::RegisterScenes();
  const RunOptions options = Lumeta::ReadOptionsOrExit(argc, argv);
  Driver driver(options);
  Lumeta::Launch(options.scene);

  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
    std::cout << Answer(driver, line) << std::endl;
  }
}
