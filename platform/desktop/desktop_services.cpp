/*
 * Plays the phone's side of the device services on a desktop, answering from a PhoneProfile and
 * the machine's environment. The constructor defines the analytics, Android and dialog classes on
 * the bridge, where the app finds them by name. What the app hands over, such as an address to
 * open, is recorded in the outbox, and reaches the real desktop only if the profile says so. The
 * profile is read afresh on each query, so a change to it shows in the next answer.
 */
#include "platform/desktop/desktop_services.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "platform/base/log.h"
#include "platform/desktop/analytics_classes.h"
#include "platform/desktop/android_classes.h"
#include "platform/desktop/dialog_plugins.h"
#include "platform/device/device.h"
#include "platform/device/locale_tag.h"
#include "platform/device/window.h"

namespace Korrelo {
namespace {

// The colon is part of each entry, so that a longer scheme that merely begins with "http" does not
// match.
constexpr std::string_view kSchemes[] = {"http:", "https:", "mailto:", "market:", "amzn:"};
constexpr const char* kFallbackLocale = "en-US";

bool MayOpen(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  // Taken as unsigned, since bytes of UTF-8 text above 127 would be negative in a signed char and
  // count as control characters.
  const auto isControl = [](unsigned char c) { return c < ' '; };
  return std::ranges::any_of(kSchemes, hasScheme) && std::ranges::none_of(url, isControl);
}

// Takes a copy because the argument list needs writable characters. The address is passed as one
// argument, with no shell to interpret it.
void HandToOpener(std::string url) {
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), url.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number instead of setting errno.
  if (error != 0) {
    Log::Warning("Cannot start {} to open {}", program, url);
    return;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

// The first of the usual variables that is set decides. LANGUAGE is a list, best first.
std::string EnvironmentLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string list = value;
    // "de_AT:de" gives "de_AT"; without a colon the whole value is taken.
    return list.substr(0, list.find(':'));
  }
  return kFallbackLocale;
}

utsname Machine() {
  // Zeroed first, so that the names are empty strings should uname fail.
  utsname machine{};
  uname(&machine);
  return machine;
}

}  // namespace

DesktopServices::DesktopServices(PhoneProfile profile) : _phone(std::move(profile)) {
  // The members are already built here, which matters because the definitions may keep references
  // to the outbox.
  DefineAnalyticsClasses(*this);
  DefineAndroidClasses(*this);
  DefineDialogPlugins(*this);
}

Reachability DesktopServices::GetReachability() const {
  return _phone.server.empty() ? Reachability::NotReachable : _phone.network;
}

std::string DesktopServices::ServerBase() const {
  // Drops trailing slashes, so that a path can be added with its own. With nothing but slashes,
  // npos + 1 wraps to 0 and the result is empty.
  return _phone.server.substr(0, _phone.server.find_last_not_of('/') + 1);
}

std::string DesktopServices::LocaleTag() const {
  const auto parts =
      LocaleParts::Parse(_phone.locale.empty() ? EnvironmentLocale() : _phone.locale);
  return parts ? parts->Tag() : kFallbackLocale;
}

std::string DesktopServices::OperatingSystem() const {
  return fmt::format("{} / API-{}", std::string(Machine().sysname), _phone.apiLevel);
}

std::string DesktopServices::DeviceModel() const {
  return "Desktop " + std::string(Machine().machine);
}

bool DesktopServices::OpenUrl(const std::string& url) {
  if (!MayOpen(url)) {
    Log::Warning("Refused to open the address {}", url);
    return false;
  }
  // Recorded whether or not the opener runs. True means that the address was accepted, not that a
  // browser appeared.
  _outbox.Record({"url", {{"url", url}}});
  if (_phone.opensUrls) HandToOpener(url);
  return true;
}

void DesktopServices::MoveToBack() {
  _outbox.Record({"background"});
  if (Window* window = TheDevice().window) window->MoveToBack();
}

}  // namespace Korrelo
