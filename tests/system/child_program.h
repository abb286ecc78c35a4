#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Korrelo {

// The folder that holds this test program and the programs built beside it.
inline std::string ProgramsFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A program started with a pipe to its standard input and one from its standard output, which
// is read a line at a time. Its standard error goes to a file. It is killed if still running
// when this goes.
class ChildProgram {
 public:
  ChildProgram(const std::vector<std::string>& arguments, const std::string& errorFile) {
    // Anything that a dead child's pipe would raise is seen as a failed write instead.
    signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.data()));
    argv.push_back(nullptr);

    _pid = fork();
    if (_pid == 0) {
      const int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      if (error >= 0) dup2(error, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    _in = in[1];
    _out = out[0];
    if (_pid < 0) throw std::runtime_error("fork");
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;
  ~ChildProgram() {
    if (_status < 0) Kill();
    close(_in);
    close(_out);
  }

  // False when the program no longer reads.
  bool Send(const std::string& line) {
    const std::string bytes = line + "\n";
    return write(_in, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }

  // Nothing at the end of its output, or after that long without a whole line.
  std::optional<std::string> ReadLine(int timeoutMs = 120'000) {
    for (;;) {
      if (const auto end = _buffered.find('\n'); end != std::string::npos) {
        std::string line = _buffered.substr(0, end);
        _buffered.erase(0, end + 1);
        return line;
      }
      pollfd ready{.fd = _out, .events = POLLIN};
      if (poll(&ready, 1, timeoutMs) <= 0) return std::nullopt;
      char chunk[1 << 16];
      const ssize_t count = read(_out, chunk, sizeof chunk);
      if (count <= 0) return std::nullopt;
      _buffered.append(chunk, static_cast<std::size_t>(count));
    }
  }

  std::optional<std::string> Ask(const std::string& line) {
    if (!Send(line)) return std::nullopt;
    return ReadLine();
  }

  // Closes its input, and gives its exit status, or -1 when a signal ended it.
  int Finish() {
    close(std::exchange(_in, -1));
    return Wait();
  }

  // The most memory that it has held at once since it started its program, in megabytes; 0 once
  // it has ended.
  double PeakResidentMb() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
  }

  // False when it had ended by itself.
  bool Kill() {
    if (_status >= 0) return false;
    kill(_pid, SIGKILL);
    return Wait() < 0;
  }

 private:
  int Wait() {
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 256;
    return _status == 256 ? -1 : _status;
  }

  pid_t _pid = -1;
  int _in = -1;
  int _out = -1;
  int _status = -1;
  std::string _buffered;
};

}  // namespace Korrelo
