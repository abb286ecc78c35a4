#pragma once

#include <atomic>

#include "platform/device/files.h"

namespace Korrelo {

// The data folder: preferences.json, notifications.json, files/, cache/ and lumeta.log.
class DesktopFiles final : public Files {
 public:
  // $XDG_DATA_HOME/lumeta.
  static std::string DefaultDataFolder();

  // Makes the folders, and removes what a killed run was writing. A folder that cannot be written
  // is one warning, and the app goes on.
  explicit DesktopFiles(const std::string& dataFolder);

  std::string PreferencesFile() const { return _dataFolder + "/preferences.json"; }
  // The phone's own, so outside the folders that the app may empty.
  std::string NotificationsFile() const { return _dataFolder + "/notifications.json"; }
  std::string LogFile() const { return _dataFolder + "/lumeta.log"; }

  std::string PersistentFolder() const override { return _dataFolder + "/files"; }
  std::string CacheFolder() const override { return _dataFolder + "/cache"; }
  bool Exists(const std::string& path) const override;
  bool FolderExists(const std::string& path) const override;
  std::vector<std::string> List(const std::string& folder) const override;
  std::vector<FileFacts> Survey(const std::string& folder) const override;
  void MarkUsed(const std::string& path) override;
  std::optional<std::string> Read(const std::string& path) const override;
  void Write(const std::string& path, std::string_view bytes) override;
  bool TryWrite(const std::string& path, std::string_view bytes) override;
  bool CreateFolder(const std::string& path) override;
  bool Delete(const std::string& path) override;
  bool Move(const std::string& from, const std::string& to) override;

 private:
  void WarnOnce(std::string_view problem);

  std::string _dataFolder;
  std::atomic<bool> _hasWarned = false;
};

}  // namespace Korrelo
