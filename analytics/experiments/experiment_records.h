#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What travels to and from the experiment service; the members are named as on the wire. Each Parse
// gives nothing for a text of another shape.

namespace Korrelo::Lumeta {

struct ABTestRequest {
  std::string ToJson() const;

  std::string bundle_id;
  std::string platform;
  std::vector<std::string> experiment_key;
  std::string environment;
};

struct ExperimentData {
  static std::optional<ExperimentData> Parse(std::string_view text);
  std::string ToJson() const;

  std::optional<std::string> experiment_key;
  std::optional<std::string> variant_key;
  std::optional<std::string> environment;
};

struct ExperimentResponseData : ExperimentData {
  static std::optional<std::vector<ExperimentResponseData>> ParseList(std::string_view text);
  std::string ToJson() const;

  std::optional<std::string> target;
};

struct StatusCodeData {
  int code = 0;  // 0 is success.
};

struct SuccessResponseData {
  static std::optional<SuccessResponseData> Parse(std::string_view text);

  std::optional<std::string> data;
  StatusCodeData error;
};

}  // namespace Korrelo::Lumeta
