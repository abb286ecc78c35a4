#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korrelo::Lumeta {

// A JSON object.
using Payload = nlohmann::json;
using NullableString = std::optional<std::string>;

// The members are named as on the wire.
struct AnalyticsEvent {
  NullableString bundle_id;
  NullableString platform;
  NullableString device;
  NullableString vendor_id;
  NullableString event_type;
  std::int64_t timestamp = 0;  // Unix seconds, when it was queued.
  std::shared_ptr<const Payload> payload;

  // Never part of the JSON: a file carries it in its name.
  std::string internal_id;
};

using EventList = std::vector<AnalyticsEvent>;

struct AbTestVariant {
  NullableString experiment_key;
  NullableString variant_key;
};

struct ShelfClickPayload {
  std::string bundle_id;
  bool installed = false;
};

Payload ToJson(const NullableString& text);
Payload ToJson(const std::optional<AbTestVariant>& variant);
Payload ToJson(const ShelfClickPayload& click);

// One line, as the server gets it.
std::string ToWireText(const AnalyticsEvent& event);

// The stored form. Each object of the payload begins with "$type", which only describes it.
nlohmann::ordered_json ToStoredJson(const AnalyticsEvent& event);
// Nothing for a value that is not an event.
std::optional<AnalyticsEvent> FromStoredJson(const nlohmann::json& stored);

}  // namespace Korrelo::Lumeta
