#include "platform/desktop/android_classes.h"

#include "platform/desktop/desktop_services.h"
#include "platform/device/app_identity.h"
#include "platform/device/locale_tag.h"

namespace Korrelo {
namespace {

const std::string kOwnPackage(AppIdentity::kPackageId);

// Collects what it is told as the outbox entry that starting it will record.
class Intent final : public NativeObject {
 public:
  explicit Intent(OutboxEntry entry) : _entry(std::move(entry)) {}

  const OutboxEntry& Entry() const { return _entry; }

  NativeValue Invoke(std::string_view method, const NativeArgs& args) override {
    if (method == "putExtra") {
      // Extras share one table with the action, data, category and flags, so the last write under
      // a name wins.
      _entry.values[args.at(0).AsString()] = args.at(1).AsString();
    } else if (method == "addCategory") {
      _entry.values["category"] = args.at(0).AsString();
    } else if (method == "setFlags") {
      _entry.values["flags"] = args.at(0).AsLong();
    } else {
      throw BridgeError("No such method: " + std::string(method));
    }
    return {};
  }

 private:
  OutboxEntry _entry;
};

// The app builds intents for the settings pages only; launch intents come ready-made.
NativeValue NewIntent(const NativeArgs& args) {
  OutboxEntry entry{"settings", {{"action", args.at(0).AsString()}}};
  // The second argument is a URI object, kept as the text that its toString gives.
  if (args.size() > 1) entry.values["data"] = args[1].Call("toString").AsString();
  return std::make_shared<Intent>(std::move(entry));
}

// Given "package" and "com.example", toString answers "package:com.example". Further arguments are
// ignored.
NativeValue UriFromParts(const NativeArgs& args) {
  const std::string text = args.at(0).AsString() + ":" + args.at(1).AsString();
  return StandIn::Make({{"toString", StandIn::Returning(text)}});
}

NativeValue CurrentLocale(const DesktopServices& services) {
  const LocaleParts parts = LocaleParts::Parse(services.LocaleTag()).value();
  return StandIn::Make({{"getLanguage", StandIn::Returning(parts.language)},
                        {"getCountry", StandIn::Returning(parts.region)},
                        {"toLanguageTag", StandIn::Returning(parts.Tag())}});
}

// Both methods keep a reference to the profile and look at it when called, so the profile must
// outlive the returned object.
NativeValue PackageManager(const PhoneProfile& phone) {
  const auto getPackageInfo = [&phone](const NativeArgs& args) {
    const std::string id = args.at(0).AsString();
    // The app's own package counts as installed even when the profile does not list it.
    if (id != kOwnPackage && !phone.installed.contains(id)) {
      throw BridgeError("No such package: " + id);
    }
    return StandIn::Make({}, {{"packageName", id}});
  };
  const auto getLaunchIntent = [&phone](const NativeArgs& args) -> NativeValue {
    const auto package = phone.installed.find(args.at(0).AsString());
    // Unlike in getPackageInfo, an unknown package is no error here: the answer is empty, as it is
    // for one that cannot be launched.
    if (package == phone.installed.end() || !package->second.isLaunchable) return {};
    return std::make_shared<Intent>(OutboxEntry{"launch", {{"package", package->first}}});
  };
  return StandIn::Make(
      {{"getPackageInfo", getPackageInfo}, {"getLaunchIntentForPackage", getLaunchIntent}});
}

NativeValue Activity(DesktopServices& services) {
  const auto startActivity = [&services](const NativeArgs& args) {
    const auto* intent = dynamic_cast<const Intent*>(&args.at(0).AsObject());
    if (!intent) throw BridgeError("startActivity takes an intent");
    services.GetOutbox().Record(intent->Entry());
    return NativeValue();
  };
  const auto moveTaskToBack = [&services](const NativeArgs&) {
    services.MoveToBack();
    return NativeValue(true);
  };
  return StandIn::Make({{"getPackageName", StandIn::Returning(kOwnPackage)},
                        {"getPackageManager", StandIn::Returning(PackageManager(services.Phone()))},
                        {"getApplicationContext", StandIn::Returning(StandIn::Make({}))},
                        {"startActivity", startActivity},
                        {"moveTaskToBack", moveTaskToBack}});
}

NativeValue VersionCodes() {
  return StandIn::Make({}, {{"LOLLIPOP", 21},
                            {"M", 23},
                            {"N", 24},
                            {"O", 26},
                            {"P", 28},
                            {"Q", 29},
                            {"R", 30},
                            {"S", 31},
                            {"TIRAMISU", 33}});
}

}  // namespace

void DefineAndroidClasses(DesktopServices& services) {
  DesktopBridge& bridge = services.GetBridge();
  bridge.Define(Bridge::kPlayerClass, [&services] {
    return StandIn::Make({}, {{"currentActivity", Activity(services)}});
  });
  bridge.Define("android.os.Build$VERSION", [&services] {
    return StandIn::Make({}, {{"SDK_INT", services.Phone().apiLevel}});
  });
  bridge.Define("android.os.Build$VERSION_CODES", VersionCodes);
  bridge.Define("java.util.Locale", [&services] {
    return StandIn::Make({{"getDefault", StandIn::Returning(CurrentLocale(services))}});
  });
  bridge.Define("android.os.LocaleList", [&services] {
    constexpr int kFirstLevel = 24;
    // Level 23 gets the error and level 24 the class. The check runs at each request, so it
    // follows the profile.
    if (services.Phone().apiLevel < kFirstLevel) {
      throw BridgeError("No such class: android.os.LocaleList");
    }
    // The list answers with the same locale whatever index is asked for.
    const NativeValue list = StandIn::Make({{"get", StandIn::Returning(CurrentLocale(services))}});
    return StandIn::Make({{"getDefault", StandIn::Returning(list)}});
  });
  bridge.Define("android.content.Intent",
                [] { return StandIn::Make({{std::string(Bridge::kConstructor), NewIntent}}); });
  bridge.Define("android.net.Uri", [] { return StandIn::Make({{"fromParts", UriFromParts}}); });
}

}  // namespace Korrelo
