/*
 * Answers the bridge's notification calls by method name, out of one JSON state. Each call passes
 * through Invoke, which loads the state on first use, lets Answer read or change it, and writes
 * the file only if something changed. Permission takes two calls: requestPermission opens the
 * question, and a later getPermissionStatus settles it from the phone's profile. Scheduling both
 * records an outbox entry and adds to the pending list.
 */
#include "platform/desktop/notification_class.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/desktop_services.h"
#include "platform/device/files.h"

namespace Korrelo {
namespace {

using Json = nlohmann::json;

// From Android 13 on the user is asked.
constexpr int kFirstLevelThatAsks = 33;

class NotificationService final : public NativeObject {
 public:
  NotificationService(DesktopServices& services, Files& files, std::string file)
      : _services(services), _files(files), _file(std::move(file)) {}

  NativeValue Invoke(std::string_view method, const NativeArgs& args) override {
    if (_state.is_null()) _state = Load();
    // Copied after the load, so a damaged file is not rewritten until a call really changes
    // something.
    const Json before = _state;
    NativeValue answer = Answer(method, args);
    if (_state != before) {
      // Text that is not valid UTF-8 gets replacement characters here; by default, dump would
      // throw.
      _files.TryWrite(_file, _state.dump(2, ' ', false, Json::error_handler_t::replace));
    }
    return answer;
  }

 private:
  NativeValue Answer(std::string_view method, const NativeArgs& args) {
    if (method == "registerChannel") {
      RegisterChannel(args);
    } else if (method == "requestPermission") {
      // Once the permission is allowed or denied, asking again does not reopen the question.
      _isAsking = _state["permission"] == "not_requested";
    } else if (method == "getPermissionStatus") {
      return PermissionStatus();
    } else if (method == "schedule") {
      return Schedule(args);
    } else if (method == "cancelAllScheduled") {
      _state["pending"].clear();
    } else if (method != "cancelAllDisplayed") {
      throw BridgeError("No such method: " + std::string(method));
    }
    return {};
  }

  // Whatever part of the file is missing or damaged starts afresh.
  Json Load() const {
    Json state = {
        {"channels", Json::object()}, {"permission", "not_requested"}, {"pending", Json::array()}};
    try {
      Json stored = Json::parse(_files.Read(_file).value_or("{}"));
      for (auto& [name, part] : state.items()) {
        // A missing part reads as null, so its type differs and the default stays. If the whole
        // file is an array, the lookup throws and every default stays.
        if (stored[name].type() == part.type()) part = std::move(stored[name]);
      }
    } catch (const std::exception&) {
    }
    return state;
  }

  void RegisterChannel(const NativeArgs& args) {
    _state["channels"][args.at(0).AsString()] = {{"name", args.at(1).AsString()},
                                                 {"description", args.at(2).AsString()},
                                                 {"importance", args.at(3).AsInt()},
                                                 {"lock_screen_visibility", args.at(4).AsInt()}};
  }

  std::string PermissionStatus() {
    const PhoneProfile& phone = _services.Phone();
    if (_isAsking) {
      // At level 30 the answer is yes at once. At level 33 it is the profile's, and while that is
      // unset the question stays open and the status is "pending".
      const auto answer = phone.apiLevel < kFirstLevelThatAsks ? true : phone.allowsNotifications;
      if (!answer) return "pending";
      _state["permission"] = *answer ? "allowed" : "denied";
      _isAsking = false;
    }
    return _state["permission"];
  }

  // Gives the notification's identifier.
  int Schedule(const NativeArgs& args) {
    const OutboxEntry entry{"reminder",
                            {{"channel", args.at(0).AsString()},
                             {"title", args.at(1).AsString()},
                             {"text", args.at(2).AsString()},
                             {"small_icon", args.at(3).AsString()},
                             {"large_icon", args.at(4).AsString()},
                             {"fire_time", args.at(5).AsLong()},
                             {"repeat_seconds", args.at(6).AsLong()}}};
    _services.GetOutbox().Record(entry);
    Json& pending = _state["pending"].emplace_back();
    for (const auto& [name, value] : entry.values) {
      pending[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // The count after adding: 1 for the first, 2 for the second, and 1 again after
    // cancelAllScheduled.
    return static_cast<int>(_state["pending"].size());
  }

  DesktopServices& _services;
  Files& _files;
  std::string _file;
  Json _state;  // Null until first needed.
  bool _isAsking = false;
};

}  // namespace

void DefineNotificationClass(DesktopServices& services, Files& files, std::string file) {
  // Made once and shared by every object the bridge creates, so they all see the same state.
  const auto service = std::make_shared<NotificationService>(services, files, std::move(file));
  services.GetBridge().Define("com.korrelo.lumeta.Notifications",
                              [service] { return NativeValue(service); });
}

}  // namespace Korrelo
