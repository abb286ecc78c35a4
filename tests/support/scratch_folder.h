/*
 * Gives a test a directory of its own on disk.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Korrelo {

// An empty folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() : _path(std::filesystem::temp_directory_path() / "lumeta-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
  }
  // A copy would remove the same folder a second time.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // With an error code, remove_all reports a failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace Korrelo
