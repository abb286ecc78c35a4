#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Korrelo::Lumeta {

enum class SFXType { Appear, Grab, Correct, Wrong, Click };

struct TypicalSFX {
  SFXType sfxType = SFXType::Appear;
  AudioClip audioClip;
};

struct SpecialSFX {
  std::string sfxName;
  AudioClip audioClip;
};

struct GameSFXData {
  std::vector<TypicalSFX> typicalSFXList;
  std::vector<SpecialSFX> specialSFXList;
};

// The sound effects of the games. A game's own table goes before the shared one.
struct SFXData {
  std::vector<TypicalSFX> baseTypicalSFXList;
  std::vector<SpecialSFX> baseSpecialSFXList;
  std::vector<GameSFXData> gamesSFXData;  // Entry n - 1 belongs to game n.

  // The tables that ship are the folders "sounds" and "gameNN/sounds". An effect has its file's
  // name, and the files appear, grab, correct, wrong and click are the typical ones.
  static const SFXData& Shipped();

  // None when neither table has it.
  AudioClip Find(int game, SFXType type) const;
  AudioClip Find(int game, std::string_view name) const;
};

}  // namespace Korrelo::Lumeta
