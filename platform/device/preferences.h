#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Korrelo {

// The key-value store that outlives a run. Safe on any thread, and no call waits for the disk.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Table = std::map<std::string, Value, std::less<>>;

  virtual ~Preferences() = default;

  virtual std::optional<Value> Get(std::string_view key) const = 0;
  virtual Table All() const = 0;

  // A change is stored within a second. Setting the value that a key has is no change.
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Starts storing the changes now.
  virtual void Save() = 0;
};

}  // namespace Korrelo
