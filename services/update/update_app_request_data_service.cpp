/*
 * Posts the platform, app id and environment to the version service and turns the JSON reply into
 * version records. GetAppVersionDataAsync builds the body, PostRequestAsync sends it through
 * PostForText, and FromJson reads the text that comes back. The inner steps throw on failure; the
 * outermost method catches, logs and returns nothing.
 */
#include "services/update/update_app_request_data_service.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/web/web_request_extensions.h"
#include "engine/json/json.h"
#include "engine/net/net.h"
#include "platform/base/log.h"
#include "services/update/update_app_data.h"

namespace Korrelo::Lumeta {
namespace {

using Json = nlohmann::json;

// Null when it is missing. Throws when `record` is not an object.
const Json* Member(const Json& record, const char* name) {
  const auto& members = record.get_ref<const Json::object_t&>();
  const auto found = members.find(name);
  return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

// A bare number counts as its text.
std::string ReadText(const Json* value) {
  if (!value) return {};
  // The number 42 gives "42". Other kinds of value, such as true, make get throw.
  return value->is_number() ? value->dump() : value->get<std::string>();
}

std::optional<VersionModel> ReadVersion(const Json* version) {
  if (!version) return std::nullopt;
  // A record without "build" still gives a model, with an empty Build that the build-number parser
  // later turns down.
  return VersionModel{ReadText(Member(*version, "display")), ReadText(Member(*version, "build"))};
}

}  // namespace

std::optional<UpdateAppRequestModel> UpdateAppRequestModel::FromJson(const std::string& text) {
  // Empty text becomes a JSON null, so it takes the same way out as the text "null". Broken JSON
  // is told apart by the discarded mark.
  const Json reply = text.empty() ? Json() : ParseUntrustedJson(text);
  if (reply.is_discarded()) throw std::runtime_error("The reply is not JSON");
  if (reply.is_null()) return std::nullopt;
  return UpdateAppRequestModel{ReadVersion(Member(reply, "minimum_required")),
                               ReadVersion(Member(reply, "latest"))};
}

Task<std::optional<UpdateAppRequestModel>> UpdateAppRequestDataService::GetAppVersionDataAsync(
    std::string appID, std::string platform, CancelToken token) {
  try {
    // The ordered type keeps the keys in the order written here; plain nlohmann::json would sort
    // them.
    const nlohmann::ordered_json body = {
        {"platform", platform}, {"app_id", appID}, {"environment", GetEnvironment()}};
    co_return co_await PostRequestAsync<UpdateAppRequestModel>(_updateAppData.URL(), body.dump(),
                                                               token);
  } catch (const std::exception& error) {
    Log::Error("[UpdateAppRequestDataService] Error: {}", error.what());
  }
  co_return std::nullopt;
}

Task<std::string> UpdateAppRequestDataService::PostForText(std::string url, std::string postData,
                                                           CancelToken token) {
  Log::Info("[UpdateAppRequestDataService] PostRequest:\n{}", postData);
  HttpRequest request = HttpRequest::PostJson(url, postData);
  request.timeoutSeconds = static_cast<float>(_updateAppData.RequestTimeoutSeconds());
  const HttpResponse response =
      co_await Net::Send(WebRequestExtensions::WithCertificateHandlerIfNeeded(request), token);
  // Turned into an exception so that FromJson is not given the body of a failed request.
  if (!response.Succeeded()) throw std::runtime_error(response.error);
  Log::Info("[UpdateAppRequestDataService] Response:\n{}", response.body);
  co_return response.body;
}

}  // namespace Korrelo::Lumeta
