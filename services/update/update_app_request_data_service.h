#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

namespace Korrelo::Lumeta {

struct UpdateAppData;

struct VersionModel {
  std::string Display;
  std::string Build;
};

// The version service's reply.
struct UpdateAppRequestModel {
  // Nothing for an empty text or "null". Throws when the text is not such a reply.
  static std::optional<UpdateAppRequestModel> FromJson(const std::string& text);

  std::optional<VersionModel> MinimumRequired;
  std::optional<VersionModel> Latest;
};

// Asks the version service which builds it accepts.
class UpdateAppRequestDataService : public Tracked {
 public:
  explicit UpdateAppRequestDataService(const UpdateAppData& data) : _updateAppData(data) {}

  static std::string GetEnvironment() { return "production"; }

  // Never throws: a failure is logged, and gives nothing.
  Task<std::optional<UpdateAppRequestModel>> GetAppVersionDataAsync(std::string appID,
                                                                    std::string platform,
                                                                    CancelToken token);

  // Throws on any failure.
  template <class T>
  Task<std::optional<T>> PostRequestAsync(std::string url, std::string postData,
                                          CancelToken token) {
    co_return T::FromJson(co_await PostForText(url, postData, token));
  }

 private:
  Task<std::string> PostForText(std::string url, std::string postData, CancelToken token);

  const UpdateAppData& _updateAppData;
};

}  // namespace Korrelo::Lumeta
