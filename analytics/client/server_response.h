#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korrelo::Lumeta {

struct ResponseError {
  int index = 0;  // The rejected event's place in the batch.
  std::string error;
};

struct ResponseData {
  int total = 0;
  int succeeded = 0;
  int failed = 0;
  std::vector<ResponseError> errors;
};

struct ServerError {
  int code = 0;
  std::string message;
};

// The server's answer to a batch of events.
struct ServerResponse {
  // Names match in any letter case, and absent members are zero. Nothing for any other text.
  static std::optional<ServerResponse> Parse(std::string_view text);

  std::optional<ResponseData> data;
  std::optional<ServerError> error;
};

}  // namespace Korrelo::Lumeta
