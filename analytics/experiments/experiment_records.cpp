/*
 * Converts the experiment service's messages between JSON and records. The parsers share ReadText,
 * which accepts missing members but not nested ones, and a refusal discards the whole message.
 * What ToJson writes for a variant is also what ExperimentData::Parse reads back from the
 * preferences when a success is reported.
 */
#include "analytics/experiments/experiment_records.h"

#include <nlohmann/json.hpp>

#include "engine/json/json.h"

namespace Korrelo::Lumeta {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// An empty value is written as null, so the member still appears.
ordered_json TextOrNull(const std::optional<std::string>& text) {
  return text ? ordered_json(*text) : ordered_json();
}

// False when the member holds a list or an object. A number or a flag is taken as its text.
bool ReadText(const json& record, const char* name, std::optional<std::string>& text) {
  const auto member = record.find(name);
  // A missing or null member counts as read and leaves the text as it was, empty in a new record.
  if (member == record.end() || member->is_null()) return true;
  if (member->is_structured()) return false;
  text = member->is_string() ? member->get<std::string>() : member->dump();
  return true;
}

bool Read(const json& record, ExperimentData& experiment) {
  // find gives end() on anything but an object, so without is_object an array would pass as a
  // record with no keys.
  return record.is_object() && ReadText(record, "experiment_key", experiment.experiment_key) &&
         ReadText(record, "variant_key", experiment.variant_key) &&
         ReadText(record, "environment", experiment.environment);
}

ordered_json Record(const ExperimentData& experiment) {
  return {{"experiment_key", TextOrNull(experiment.experiment_key)},
          {"variant_key", TextOrNull(experiment.variant_key)},
          {"environment", TextOrNull(experiment.environment)}};
}

}  // namespace

std::string ABTestRequest::ToJson() const {
  return CompactJson({{"bundle_id", bundle_id},
                      {"platform", platform},
                      {"experiment_key", experiment_key},
                      {"environment", environment}});
}

std::optional<ExperimentData> ExperimentData::Parse(std::string_view text) {
  ExperimentData experiment;
  if (!Read(ParseUntrustedJson(text), experiment)) return std::nullopt;
  return experiment;
}

std::string ExperimentData::ToJson() const { return CompactJson(Record(*this)); }

std::optional<std::vector<ExperimentResponseData>> ExperimentResponseData::ParseList(
    std::string_view text) {
  const json records = ParseUntrustedJson(text);
  if (!records.is_array()) return std::nullopt;

  std::vector<ExperimentResponseData> experiments;
  for (const json& record : records) {
    ExperimentResponseData& experiment = experiments.emplace_back();
    if (!Read(record, experiment) || !ReadText(record, "target", experiment.target)) {
      return std::nullopt;
    }
  }
  return experiments;
}

std::string ExperimentResponseData::ToJson() const {
  ordered_json record = Record(*this);
  record["target"] = TextOrNull(target);
  return CompactJson(record);
}

std::optional<SuccessResponseData> SuccessResponseData::Parse(std::string_view text) {
  const json record = ParseUntrustedJson(text);
  // contains is false for anything but an object. Both must be known before the const operator[]
  // is used, which is undefined for a missing key.
  if (!record.contains("error") || !record["error"].is_object()) return std::nullopt;

  // A missing code counts as 0, so {"error":{}} reads as a success.
  const json code = record["error"].value("code", json(0));
  SuccessResponseData response;
  // get<int> narrows: 4294967296 would become 0, a success, so the value must equal its narrowed
  // form.
  if (!code.is_number_integer() || code != code.get<int>() ||
      !ReadText(record, "data", response.data)) {
    return std::nullopt;
  }
  response.error.code = code.get<int>();
  return response;
}

}  // namespace Korrelo::Lumeta
