#include "platform/desktop/sharing_class.h"

#include "platform/desktop/desktop_services.h"
#include "platform/device/files.h"

namespace Korrelo {

void DefineSharingClass(DesktopServices& services, const Files& files) {
  const auto shareFile = [&services, &files](const NativeArgs& args) {
    const std::string path = args.at(0).AsString();
    if (!files.Exists(path)) throw BridgeError("No such file: " + path);
    services.GetOutbox().Record({"share", {{"path", path}}});
    return NativeValue();
  };
  services.GetBridge().Define("com.korrelo.lumeta.Sharing",
                              [shareFile] { return StandIn::Make({{"ShareFile", shareFile}}); });
}

}  // namespace Korrelo
