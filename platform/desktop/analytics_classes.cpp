#include "platform/desktop/analytics_classes.h"

#include <nlohmann/json.hpp>

#include <atomic>

#include "platform/base/guid.h"
#include "platform/base/log.h"
#include "platform/desktop/desktop_services.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace Korrelo {
namespace {

using Service = PhoneProfile::Service;

constexpr int kOk = 0;
constexpr int kServiceUnavailable = 1;

const StandIn::Method kDoNothing = StandIn::Returning({});

// Calls the listener's method with a response code, on the services' thread.
void AnswerLater(DesktopServices& services, const Service& service, NativeValue listener,
                 std::string method) {
  // A silent service posts nothing at all, so the listener is never called and its owner has to
  // cope without an answer.
  if (service.isSilent) return;
  const int code = service.fails ? kServiceUnavailable : kOk;
  // The listener, method and code are copied into the closure, because it runs after this function
  // has returned.
  services.GetThread().Post(service.delay, [=] { listener.Call(method, code); });
}

// The id is drawn from the run's seed: it says nothing about the machine.
NativeValue AppSetIdTask(const Service& service) {
  const Clock& clock = *TheDevice().clock;
  // This task has no callback and is polled instead. The due time is fixed when the task is made:
  // with a delay of 2 seconds, isComplete turns true 2 seconds after the request, and a silent
  // service stays incomplete forever.
  const auto isComplete = [service, &clock,
                           due = clock.WallTime() + service.delay](const NativeArgs&) {
    return NativeValue(!service.isSilent && clock.WallTime() >= due);
  };
  const NativeValue info =
      StandIn::Make({{"getId", StandIn::Returning(GuidFromSeed(clock.RandomSeed()))}});
  const NativeValue error =
      StandIn::Make({{"getMessage", StandIn::Returning("The service is unavailable")}});
  // Success, result and exception are fixed from the start and do not wait for the due time, so a
  // caller should ask isComplete first and then isSuccessful.
  return StandIn::Make({{"isComplete", isComplete},
                        {"isSuccessful", StandIn::Returning(!service.fails)},
                        {"getResult", StandIn::Returning(info)},
                        {"getException", StandIn::Returning(error)}});
}

NativeValue AppSet(DesktopServices& services) {
  const auto request = [&services](const NativeArgs&) {
    // The profile is read at each request, so each one gets a task with its own due time.
    return AppSetIdTask(services.Phone().appSet);
  };
  const NativeValue client = StandIn::Make({{"getAppSetIdInfo", request}});
  return StandIn::Make({{"getClient", StandIn::Returning(client)}});
}

// What a store says of an install that no advertisement led to.
NativeValue ReferrerDetails() {
  // Zero serves for all four timestamps, as there was no click and no recorded start of the
  // install.
  const StandIn::Method never = StandIn::Returning(0);
  return StandIn::Make(
      {{"getInstallReferrer", StandIn::Returning("utm_source=desktop&utm_medium=organic")},
       {"getReferrerClickTimestampSeconds", never},
       {"getInstallBeginTimestampSeconds", never},
       {"getGooglePlayInstantParam", StandIn::Returning(false)},
       {"getReferrerClickTimestampServerSeconds", never},
       {"getInstallBeginTimestampServerSeconds", never},
       {"getInstallVersion", StandIn::Returning("1.0.0")}});
}

NativeValue InstallReferrerClient(DesktopServices& services) {
  // Connecting only schedules the response code. The details are built beforehand and can be
  // fetched from the client whatever that code was.
  const auto startConnection = [&services](const NativeArgs& args) {
    AnswerLater(services, services.Phone().installReferrer, args.at(0),
                "onInstallReferrerSetupFinished");
    return NativeValue();
  };
  const NativeValue client =
      StandIn::Make({{"startConnection", startConnection},
                     {"getInstallReferrer", StandIn::Returning(ReferrerDetails())},
                     {"endConnection", kDoNothing}});
  const NativeValue builder = StandIn::Make({{"build", StandIn::Returning(client)}});
  return StandIn::Make({{"newBuilder", StandIn::Returning(builder)}});
}

OutboxEntry::Value ToRecorded(const NativeValue& value) {
  // Booleans and integers keep their type in the record; any other value is read as a string.
  if (value.Is<bool>()) return value.AsBool();
  if (value.Is<std::int64_t>()) return value.AsLong();
  return value.AsString();
}

NativeValue NewJsonObject(const NativeArgs&) {
  // Both closures share ownership of this object, so it lives as long as either of them, and
  // toString sees what put has stored. The ordered variant writes keys in the order in which they
  // were first put.
  const auto json = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object());
  const auto put = [json](const NativeArgs& args) {
    // The visit assigns the value under its actual type, so a number is written as a number and
    // not as quoted text.
    std::visit([&](const auto& value) { (*json)[args.at(0).AsString()] = value; },
               ToRecorded(args.at(1)));
    return NativeValue();
  };
  const auto toString = [json](const NativeArgs&) { return NativeValue(json->dump()); };
  return StandIn::Make({{"put", put}, {"toString", toString}});
}

// Takes the event's name, and then each parameter's name and value.
StandIn::Method RecordingEvents(DesktopServices& services, const Service& sdk, std::string name) {
  return [&services, &sdk, name](const NativeArgs& args) {
    // A failing SDK throws before anything is recorded, so the outbox holds only events that were
    // accepted.
    if (sdk.fails) throw BridgeError("The SDK is unavailable");
    OutboxEntry entry{"event", {{"sdk", name}, {"name", args.at(0).AsString()}}};
    // Names sit at odd positions, each followed by its value: for ("level_end", "score", 5) the
    // loop runs once, at 1, and stores 5 under "score".
    for (std::size_t at = 1; at < args.size(); at += 2) {
      entry.values[args[at].AsString()] = ToRecorded(args.at(at + 1));
    }
    services.GetOutbox().Record(std::move(entry));
    return NativeValue();
  };
}

NativeValue AnalyticsSdk(DesktopServices& services) {
  const Service& sdk = services.Phone().analyticsSdk;
  const auto check = [&services, &sdk](const NativeArgs& args) {
    AnswerLater(services, sdk, args.at(0), "onComplete");
    return NativeValue();
  };
  // The setter and the getter share this flag, which starts as false. It is atomic so that they
  // may be called from different threads.
  const auto isCollecting = std::make_shared<std::atomic<bool>>(false);
  const auto set = [isCollecting](const NativeArgs& args) {
    *isCollecting = args.at(0).AsBool();
    return NativeValue();
  };
  const auto get = [isCollecting](const NativeArgs&) { return NativeValue(isCollecting->load()); };
  return StandIn::Make({{"checkAndFixDependencies", check},
                        {"setCollectionEnabled", set},
                        {"isCollectionEnabled", get},
                        {"logEvent", RecordingEvents(services, sdk, "analytics")}});
}

NativeValue AttributionSdk(DesktopServices& services) {
  const Service& sdk = services.Phone().attributionSdk;
  const auto getDeviceId = [&sdk](const NativeArgs&) {
    if (sdk.fails) throw BridgeError("The SDK is unavailable");
    // There are three outcomes: a failing SDK has thrown above, a silent one gives an empty value,
    // and a working one gives a fixed id.
    return sdk.isSilent ? NativeValue() : NativeValue("desktop");
  };
  const auto log = [](const NativeArgs& args) {
    Log::Info("{} {}", args.at(0).AsString(), args.at(1).AsString());
    return NativeValue();
  };
  return StandIn::Make({{"getDeviceId", getDeviceId},
                        {"log", log},
                        {"sendEvent", RecordingEvents(services, sdk, "attribution")}});
}

}  // namespace

void DefineAnalyticsClasses(DesktopServices& services) {
  const auto define = [&services](std::string_view name, NativeValue standIn) {
    services.GetBridge().Define(name, [standIn] { return standIn; });
  };
  define("com.google.android.gms.appset.AppSet", AppSet(services));
  define("com.android.installreferrer.api.InstallReferrerClient", InstallReferrerClient(services));
  // Only a constructor is defined here, so each construction runs NewJsonObject and gets an empty
  // object of its own rather than a shared one.
  define("org.json.JSONObject",
         StandIn::Make({{std::string(Bridge::kConstructor), NewJsonObject}}));
  define("com.korrelo.lumeta.AnalyticsSdk", AnalyticsSdk(services));
  define("com.korrelo.lumeta.AttributionSdk", AttributionSdk(services));
}

}  // namespace Korrelo
