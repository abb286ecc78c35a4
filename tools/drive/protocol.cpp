/*
 * Turns one line of text into one command on the driver and one line of JSON. Answer looks the
 * first word up in a table of plain functions; the function found reads the rest of the line
 * through Arguments, acts on the driver or its device, and writes what it has to report into the
 * answer. Commands refuse by throwing, and Answer catches that and reports it as `error`. Frame
 * and fault count are read after the command has run, so they tell the state it left behind.
 */
#include "tools/drive/protocol.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "platform/base/faults.h"
#include "platform/desktop/desktop_device.h"
#include "tools/drive/arguments.h"
#include "tools/drive/driver.h"
#include "tools/drive/sighting.h"

namespace Korrelo {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Three decimals say all there is to say; a float widened to a double would print seventeen.
double Rounded(float value) { return std::round(value * 1000.0) / 1000; }

Json ToJson(const Sighting& sighting) {
  Json json = {{"name", sighting.name},
               {"components", sighting.components},
               {"x", Rounded(sighting.position.x)},
               {"y", Rounded(sighting.position.y)}};
  // Without a box these five fields are left out altogether, so a client has to look for `box`
  // before it reads `alpha` or `sprite`.
  if (const auto& box = sighting.box) {
    json["box"] = {Rounded(box->min.x), Rounded(box->min.y), Rounded(box->max.x),
                   Rounded(box->max.y)};
    json["alpha"] = Rounded(sighting.alpha);
    json["order"] = sighting.order;
    json["sprite"] = sighting.sprite;
    json["text"] = sighting.text;
  }
  return json;
}

Json ToJson(const OutboxEntry& entry) {
  Json json = {{"kind", entry.kind}};
  for (const auto& [name, value] : entry.values) {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): it loses a binding a lambda captures
    std::visit([&](const auto& plain) { json[name] = plain; }, value);
  }
  return json;
}

template <class Item>
Json ToJson(const std::vector<Item>& items) {
  // Starts as an array, since a Json that nothing is pushed to would print as null instead of [].
  Json list = Json::array();
  for (const Item& item : items) list.push_back(ToJson(item));
  return list;
}

// Each command reads all of its arguments before it does anything.

void Step(Driver& driver, Arguments& arguments, Json&) {
  const int frames = arguments.Integer("the number of frames", 0, kMaxInt);
  arguments.ExpectEnd();
  driver.Step(frames);
}

template <FingerEvent::Kind kKind>
void Finger(Driver& driver, Arguments& arguments, Json&) {
  const int finger = arguments.Integer("the finger", 0, kMaxInt);
  // Braces fix the order of evaluation, so x is taken from the line before y; between the
  // arguments of a plain call the order would be open.
  const Vec2 position{arguments.Number("x"), arguments.Number("y")};
  arguments.ExpectEnd();
  driver.Send(FingerEvent{kKind, finger, position});
}

void PressKey(Driver& driver, Arguments& arguments, Json&) {
  const std::string_view name = arguments.Word("the key");
  arguments.ExpectEnd();
  const bool isLetter = name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
  if (!isLetter && name != "back") throw BadCommand("the key must be back or one of A to Z");
  driver.Send(KeyEvent{isLetter ? Key{name[0]} : Key::Back});
}

void Focus(Driver& driver, Arguments& arguments, Json&) {
  const bool on = arguments.OnOrOff();
  arguments.ExpectEnd();
  driver.Send(FocusEvent{on});
}

void Network(Driver& driver, Arguments& arguments, Json&) {
  const bool on = arguments.OnOrOff();
  arguments.ExpectEnd();
  driver.GetDevice().services.Phone().network =
      on ? Reachability::LocalNetwork : Reachability::NotReachable;
  // Steps before the answer is made, so that its frame and scene come after the app has run with
  // the change.
  driver.Step();
}

void Resize(Driver& driver, Arguments& arguments, Json&) {
  const IVec2 size{arguments.Integer("the width", 1, RunOptions::kMaxScreenSide),
                   arguments.Integer("the height", 1, RunOptions::kMaxScreenSide)};
  arguments.ExpectEnd();
  driver.GetWindow().Resize(size);
  driver.Step();
}

void Find(Driver&, Arguments& arguments, Json& answer) {
  answer["objects"] = ToJson(SightAll(arguments.Rest()));
}

void Sounds(Driver&, Arguments& arguments, Json& answer) {
  arguments.ExpectEnd();
  answer["sounds"] = Mixer::TakeStarted();
  answer["playing"] = Mixer::Playing();
  answer["peak"] = Rounded(Mixer::TakePeak());
}

void TakeOutbox(Driver& driver, Arguments& arguments, Json& answer) {
  arguments.ExpectEnd();
  answer["outbox"] = ToJson(driver.GetDevice().services.GetOutbox().Take());
}

void ListPreferences(Driver& driver, Arguments& arguments, Json& answer) {
  arguments.ExpectEnd();
  // Made an object first, so that no preferences print as {} and not as null. An ordered_json
  // keeps its members in a vector, so adding another member to the answer while `all` is in use
  // could leave this reference dangling.
  Json& all = answer["prefs"] = Json::object();
  for (const auto& [key, value] : driver.GetDevice().preferences.All()) {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): it loses a binding a lambda captures
    std::visit([&](const auto& plain) { all[key] = plain; }, value);
  }
}

void Shot(Driver& driver, Arguments& arguments, Json&) {
  // The rest of the line and not one word, so that a path may contain spaces.
  const std::string file(arguments.Rest());
  if (file.empty()) throw BadCommand("the file is missing");
  if (!driver.SaveScreenshot(file)) throw BadCommand("cannot write " + file);
}

void Quit(Driver& driver, Arguments& arguments, Json&) {
  arguments.ExpectEnd();
  driver.Quit();
}

using Command = void (*)(Driver&, Arguments&, Json& answer);

constexpr std::pair<std::string_view, Command> kCommands[] = {
    {"step", Step},
    {"down", Finger<FingerEvent::Kind::Down>},
    {"move", Finger<FingerEvent::Kind::Move>},
    {"up", Finger<FingerEvent::Kind::Up>},
    {"key", PressKey},
    {"focus", Focus},
    {"network", Network},
    {"resize", Resize},
    {"find", Find},
    {"sounds", Sounds},
    {"outbox", TakeOutbox},
    {"prefs", ListPreferences},
    {"shot", Shot},
    {"quit", Quit},
};

Command CommandNamed(std::string_view word) {
  // The match is exact, so "Step" is as unknown as an empty word.
  for (const auto& [name, command] : kCommands) {
    if (name == word) return command;
  }
  throw BadCommand(fmt::format("unknown command \"{}\"", word));
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  // Here, so that these three come first.
  Json answer = {{"frame", 0}, {"scene", Scenes::Active().Name()}, {"faults", 0}};
  try {
    // Built inside the try, so that a line it refuses also gets an answer.
    Arguments arguments(line);
    CommandNamed(arguments.Word("the command"))(driver, arguments, answer);
  } catch (const std::exception& error) {
    answer["error"] = error.what();
  }
  answer["frame"] = Time::Frame();
  // After a quit the scene is not asked for again; the answer keeps the name read before the
  // command ran.
  if (!driver.HasQuit()) answer["scene"] = Scenes::Active().Name();
  answer["faults"] = FaultCount();
  // An indent of -1 keeps the answer on one line. Names and texts may hold broken UTF-8, which
  // dump would throw on, here outside the try; with `replace` it writes U+FFFD in its place.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Korrelo
