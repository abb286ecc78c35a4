/*
 * Converts an analytics event to JSON in two forms with one record layout: plain text for the
 * wire, and a stored form whose payload objects carry type tags. FromStoredJson turns the stored
 * form back into an event, checking the field types and removing the tags. One table of text
 * members drives both writing and reading, so a field added to it is handled in both directions.
 */
#include "analytics/store/analytics_event.h"

#include <nlohmann/json.hpp>

#include "engine/json/json.h"

namespace Korrelo::Lumeta {
namespace {

using nlohmann::ordered_json;

constexpr const char* kTypeTag = "$type";

constexpr std::pair<const char*, NullableString AnalyticsEvent::*> kTextMembers[] = {
    {"bundle_id", &AnalyticsEvent::bundle_id},   {"platform", &AnalyticsEvent::platform},
    {"device", &AnalyticsEvent::device},         {"vendor_id", &AnalyticsEvent::vendor_id},
    {"event_type", &AnalyticsEvent::event_type},
};

const char* KindOf(const Payload& object) {
  // Exactly these two keys make a variant; with a third key the object is tagged as a Dictionary.
  const bool isVariant =
      object.size() == 2 && object.contains("experiment_key") && object.contains("variant_key");
  return isVariant ? "AbTestVariant" : "Dictionary";
}

ordered_json WithTags(const Payload& value) {
  if (!value.is_structured()) return value;
  ordered_json tagged = ordered_json::array();
  if (value.is_array()) {
    for (const Payload& element : value) tagged.push_back(WithTags(element));
  } else {
    // The tag goes in before the members, and ordered_json keeps insertion order, so it comes
    // first in its object.
    tagged = {{kTypeTag, KindOf(value)}};
    for (const auto& member : value.items()) tagged[member.key()] = WithTags(member.value());
  }
  return tagged;
}

void RemoveTags(Payload& value) {
  // Null counts as primitive, so an absent payload passes through unchanged.
  if (value.is_primitive()) return;
  if (value.is_object()) value.erase(kTypeTag);
  for (Payload& inner : value) RemoveTags(inner);
}

ordered_json Record(const AnalyticsEvent& event, ordered_json payload) {
  ordered_json record;
  for (const auto& [name, member] : kTextMembers) record[name] = ToJson(event.*member);
  record["timestamp"] = event.timestamp;
  record["payload"] = std::move(payload);
  return record;
}

}  // namespace

// Absent text becomes null and not "", so that FromStoredJson can tell the two apart.
Payload ToJson(const NullableString& text) { return text ? Payload(*text) : Payload(); }

Payload ToJson(const std::optional<AbTestVariant>& variant) {
  if (!variant) return nullptr;
  return {{"experiment_key", ToJson(variant->experiment_key)},
          {"variant_key", ToJson(variant->variant_key)}};
}

Payload ToJson(const ShelfClickPayload& click) {
  return {{"bundle_id", click.bundle_id}, {"installed", click.installed}};
}

std::string ToWireText(const AnalyticsEvent& event) {
  return CompactJson(Record(event, event.payload ? ordered_json(*event.payload) : ordered_json()));
}

ordered_json ToStoredJson(const AnalyticsEvent& event) {
  return Record(event, event.payload ? WithTags(*event.payload) : ordered_json());
}

std::optional<AnalyticsEvent> FromStoredJson(const nlohmann::json& stored) {
  if (!stored.is_object()) return std::nullopt;

  AnalyticsEvent event;
  for (const auto& [name, member] : kTextMembers) {
    // A missing key and a null both leave the member unset, but a value of another type, such as
    // 5, rejects the whole record.
    const Payload text = stored.value(name, Payload());
    if (text.is_null()) continue;
    if (!text.is_string()) return std::nullopt;
    event.*member = text.get<std::string>();
  }

  // A missing timestamp counts as 0, while a fraction such as 1.5 rejects the record.
  const Payload timestamp = stored.value("timestamp", Payload(0));
  Payload payload = stored.value("payload", Payload());
  if (!timestamp.is_number_integer() || !(payload.is_object() || payload.is_null())) {
    return std::nullopt;
  }
  event.timestamp = timestamp.get<std::int64_t>();
  RemoveTags(payload);
  if (payload.is_object()) event.payload = std::make_shared<Payload>(std::move(payload));
  return event;
}

}  // namespace Korrelo::Lumeta
