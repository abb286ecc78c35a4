/*
 * Stands in for the phone's alert dialog and its store review flow, reached through the bridge by
 * class name and method name. An alert is built up call by call in one AlertPlugin, and on "show"
 * it goes both to the outbox and to the alerts drawn inside the window. The review flow shows
 * nothing: it reports ready at once and records the launch.
 */
#include "platform/desktop/dialog_plugins.h"

#include "platform/desktop/desktop_services.h"
#include "platform/device/app_identity.h"
#include "platform/device/plugins.h"

namespace Korrelo {
namespace {

class AlertPlugin final : public NativeObject {
 public:
  explicit AlertPlugin(Outbox& outbox) : _outbox(outbox) {}

  NativeValue Invoke(std::string_view method, const NativeArgs& args) override {
    if (method == "initBuilder") {
      // Replaces the whole content, so that no title or button of the previous alert carries over.
      _content = {.host = args.at(0).AsString()};
    } else if (method == "setTitle") {
      _content.title = args.at(0).AsString();
    } else if (method == "setMessage") {
      _content.message = args.at(0).AsString();
    } else if (method == "setButton") {
      _content.buttons.emplace_back(args.at(0).AsInt(), args.at(1).AsString());
    } else if (method == "setCancelable") {
      _content.isCancelable = args.at(0).AsBool();
    } else if (method == "show") {
      // Recorded before it is shown, so the entry is in the outbox by the time the alert's display
      // code runs.
      Record();
      Plugins::inWindowAlerts.show(_content);
    } else if (method == "dismiss") {
      Plugins::inWindowAlerts.dismiss();
    } else {
      throw BridgeError("No such method: " + std::string(method));
    }
    return 0;
  }

 private:
  void Record() const {
    OutboxEntry entry{"alert", {{"cancelable", _content.isCancelable}}};
    // A title or message that was not set leaves no entry at all, which differs from one set to
    // empty text.
    if (_content.title) entry.values["title"] = *_content.title;
    if (_content.message) entry.values["message"] = *_content.message;
    for (const auto& [code, caption] : _content.buttons) {
      // The codes are Android's: -1 positive, -2 negative, and others count as neutral. Of two
      // captions for the same kind, the later one stays in the entry.
      entry.values[code == -1 ? "positive" : code == -2 ? "negative" : "neutral"] = caption;
    }
    _outbox.Record(std::move(entry));
  }

  Outbox& _outbox;
  Plugins::AlertContent _content;
};

NativeValue NewReviewManager(Outbox& outbox) {
  const auto request = [](const NativeArgs& args) {
    // Calls back before this method returns, so the listener must be ready for that.
    args.at(0).Call("onReady", std::string(AppIdentity::kPackageId));
    return NativeValue();
  };
  const auto launch = [&outbox](const NativeArgs& args) {
    outbox.Record({"review", {{"package", args.at(0).AsString()}}});
    return NativeValue();
  };
  return StandIn::Make({{"requestReviewFlow", request}, {"launchReviewFlow", launch}});
}

}  // namespace

void DefineDialogPlugins(DesktopServices& services) {
  // The definitions hold on to this reference, so the outbox must outlive the bridge.
  // DesktopServices declares it earlier and so destroys it later.
  Outbox& outbox = services.GetOutbox();
  services.GetBridge().Define(
      Plugins::kAlertDialog,
      [plugin = std::make_shared<AlertPlugin>(outbox)] { return NativeValue(plugin); });
  services.GetBridge().Define(Plugins::kReviewManager, [&outbox] {
    // Here, by contrast, each construction makes a new manager.
    const auto construct = [&outbox](const NativeArgs&) { return NewReviewManager(outbox); };
    return StandIn::Make({{std::string(Bridge::kConstructor), construct}});
  });
}

}  // namespace Korrelo
