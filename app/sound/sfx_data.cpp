/*
 * Builds tables of effects from the clips in the asset folders and looks effects up in them. Find
 * tries the game's own table first and falls back to the shared one.
 */
#include "app/sound/sfx_data.h"

#include <fmt/core.h>

#include <utility>

namespace Korrelo::Lumeta {
namespace {

constexpr int kGameCount = 30;
constexpr std::pair<SFXType, std::string_view> kTypicalNames[] = {
    {SFXType::Appear, "appear"}, {SFXType::Grab, "grab"},   {SFXType::Correct, "correct"},
    {SFXType::Wrong, "wrong"},   {SFXType::Click, "click"},
};

GameSFXData TableOf(std::string_view folder) {
  GameSFXData table;
  for (const AudioClip clip : AudioClip::AllIn(folder)) {
    // A typical clip goes into both lists, so "click" can be found by its name and as
    // SFXType::Click.
    table.specialSFXList.push_back({clip.Name(), clip});
    for (const auto& [type, name] : kTypicalNames) {
      if (name == clip.Name()) table.typicalSFXList.push_back({type, clip});
    }
  }
  return table;
}

// The pointer to member lets one loop search by type or by name. Of several matches the first
// wins; without one the clip is empty, which Find tests for.
template <class Effect, class Key, class Wanted>
AudioClip FirstWith(const std::vector<Effect>& effects, Key Effect::* key, Wanted wanted) {
  for (const Effect& effect : effects) {
    if (effect.*key == wanted) return effect.audioClip;
  }
  return {};
}

// Games count from 1 and entries from 0: with 30 entries, game 30 has entry 29, while 0 and 31 get
// the empty table and so only shared effects.
const GameSFXData& OwnTable(const SFXData& data, int game) {
  static const GameSFXData kEmpty;
  return game >= 1 && game <= std::ssize(data.gamesSFXData) ? data.gamesSFXData[game - 1] : kEmpty;
}

}  // namespace

const SFXData& SFXData::Shipped() {
  static const SFXData kShipped = [] {
    GameSFXData base = TableOf("sounds");
    SFXData data{std::move(base.typicalSFXList), std::move(base.specialSFXList)};
    for (int game = 1; game <= kGameCount; ++game) {
      // Two digits, so game 7 reads "game07/sounds".
      data.gamesSFXData.push_back(TableOf(fmt::format("game{:02}/sounds", game)));
    }
    return data;
  }();
  return kShipped;
}

AudioClip SFXData::Find(int game, SFXType type) const {
  const AudioClip own = FirstWith(OwnTable(*this, game).typicalSFXList, &TypicalSFX::sfxType, type);
  return own ? own : FirstWith(baseTypicalSFXList, &TypicalSFX::sfxType, type);
}

AudioClip SFXData::Find(int game, std::string_view name) const {
  const AudioClip own = FirstWith(OwnTable(*this, game).specialSFXList, &SpecialSFX::sfxName, name);
  return own ? own : FirstWith(baseSpecialSFXList, &SpecialSFX::sfxName, name);
}

}  // namespace Korrelo::Lumeta
