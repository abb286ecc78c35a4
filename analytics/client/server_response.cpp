/*
 * Reads the server's JSON answer into a ServerResponse. Parse walks the record through small
 * readers that look members up by name, and a value of the wrong kind throws WrongShape from
 * whatever depth it is met. Parse turns that exception into an empty result, so a caller gets
 * either a whole response or none.
 */
#include "analytics/client/server_response.h"

#include <strings.h>

#include <nlohmann/json.hpp>

#include <climits>

#include "engine/json/json.h"

namespace Korrelo::Lumeta {
namespace {

using nlohmann::json;

struct WrongShape {};

void Expect(bool isRight) {
  if (!isRight) throw WrongShape();
}

// Null for a member that is absent or null.
const json* Member(const json& record, const char* name) {
  Expect(record.is_object());
  // Keys are compared one by one because find would be exact in letter case. The first match
  // decides: a null "Data" ahead of "data" hides it.
  for (const auto& member : record.items()) {
    if (strcasecmp(member.key().c_str(), name) != 0) continue;
    return member.value().is_null() ? nullptr : &member.value();
  }
  return nullptr;
}

int Number(const json& record, const char* name) {
  const json* number = Member(record, name);
  if (!number) return 0;
  Expect(number->is_number_integer());
  // get<int> would narrow without notice, so 3000000000 is refused here first.
  Expect(number->get<double>() >= INT_MIN && number->get<double>() <= INT_MAX);
  return number->get<int>();
}

std::string Text(const json& record, const char* name) {
  const json* text = Member(record, name);
  if (!text) return {};
  Expect(text->is_primitive());
  return text->is_string() ? text->get<std::string>() : text->dump();
}

ResponseData ReadData(const json& record) {
  ResponseData data{Number(record, "total"), Number(record, "succeeded"), Number(record, "failed")};
  if (const json* errors = Member(record, "errors")) {
    Expect(errors->is_array());
    for (const json& entry : *errors) {
      data.errors.push_back({Number(entry, "index"), Text(entry, "error")});
    }
  }
  return data;
}

}  // namespace

std::optional<ServerResponse> ServerResponse::Parse(std::string_view text) {
  try {
    const json record = ParseUntrustedJson(text);
    ServerResponse response;
    if (const json* data = Member(record, "data")) response.data = ReadData(*data);
    if (const json* error = Member(record, "error")) {
      response.error = ServerError{Number(*error, "code"), Text(*error, "message")};
    }
    return response;
  } catch (const WrongShape&) {
    return std::nullopt;
  }
}

}  // namespace Korrelo::Lumeta
