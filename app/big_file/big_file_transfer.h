#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Writes a large file on a worker thread, and has unused pictures released once it is done.
class BigFileTransfer : public Component {
 public:
  // Called on a worker thread, so it must leave scene objects alone.
  using OnWriteComplete = std::function<void(bool success)>;

  static inline Ref<BigFileTransfer> instance;
  static inline bool log = false;

  // The callback hears false when the write fails, when there are no bytes, or when a later write
  // to the same path takes its place before it has begun. The last write to a path always stands.
  static void WriteAllBytesAsync(std::optional<std::string> bytes, const std::string& path,
                                 OnWriteComplete callback = {});

 protected:
  void OnCreate() override;

 private:
  Routine NowCheckForResourceUnload(std::string path);
};

}  // namespace Korrelo::Lumeta
