// lumeta-server: stands in for the maker's services on this machine, and prints what it receives.

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "tools/server/lumeta_server.h"

namespace {

constexpr int kBadOption = 2;

// Without the control characters, which a terminal would obey.
std::string Printable(std::string text) {
  for (char& letter : text) {
    if (std::iscntrl(static_cast<unsigned char>(letter)) && letter != '\n') letter = '?';
  }
  return text;
}

void Print(const Korrelo::ServerRequest& request) {
  std::cout << request.method << ' ' << Printable(request.target) << '\n';
  if (!request.body.empty()) std::cout << Printable(request.body) << '\n';
  std::cout.flush();
}

void ServeUntilStopped(int port) {
  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  Korrelo::LumetaServer server(port);
  server.Watch(Print);
  std::cout << server.Url() << std::endl;

  int signal = 0;
  sigwait(&stopSignals, &signal);
}

}  // namespace

// An unforeseen error ends the tool, with its message.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  int port = 0;
  CLI::App parser("Serves Lumeta's sample content on 127.0.0.1 and prints what it receives.");
  parser.add_option("--port", port, "The port to listen on (0: any free one)")
      ->check(CLI::Range(0, 65535));

  try {
    parser.parse(argc, argv);
    ServeUntilStopped(port);
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const std::runtime_error& error) {
    std::cerr << "error: " << error.what() << '\n';
    return kBadOption;
  }
}
