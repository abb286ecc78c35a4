#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/device/preferences.h"

namespace Korrelo {

class Files;

// The preferences as one JSON object in a file, which a thread of its own rewrites after a change.
class JsonPreferences final : public Preferences {
 public:
  // A damaged file is set aside as "<path>.damaged", and the store starts empty.
  JsonPreferences(Files& files, std::string path);
  // Writes what is still unwritten.
  ~JsonPreferences() override;

  std::optional<Value> Get(std::string_view key) const override;
  Table All() const override;
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;

  // As Save, but returns when it is done.
  void Flush();
  // The text of the file.
  static std::string ToJson(const Table& table);
  // Nothing for a damaged one.
  static std::optional<Table> FromJson(std::string_view text);

 private:
  void Load();
  void SetAside();
  void MarkChanged();
  void WriteUntilClosed();

  Files& _files;
  const std::string _path;
  // False when a damaged file could not be moved out of the way.
  bool _mayOverwrite = true;

  // Held through a whole write, so that an older table never replaces a newer one.
  std::mutex _fileLock;
  bool _lastWriteFailed = false;

  mutable std::mutex _lock;
  std::condition_variable _wake;
  Table _table;
  bool _isChanged = false;
  bool _isSaveAsked = false;
  bool _isClosing = false;

  std::thread _writer;
};

}  // namespace Korrelo
