/*
 * Swaps a text's material for the preset whose name has the same beginning, at creation and a
 * frame after each localization. _prefixes runs parallel to _originals, so UpdatePrefixes must run
 * again after a change to the presets or to the prefix length.
 */
#include "menu/localization/material_preset_fixer.h"

#include <algorithm>

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void MaterialPresetFixer::OnCreate() {
  _text = Object().Require<Text>();
  _localize = Object().Require<LocalizedText>();
  UpdatePrefixes();
  UpdateMaterial();
  _localize->localized.Subscribe(*this, [this](std::string&) { Run(UpdateMaterialNextFrame()); });
}

void MaterialPresetFixer::UpdatePrefixes() {
  _prefixes.clear();
  for (const FontMaterial& preset : _originals) {
    _prefixes.push_back(preset.name.substr(0, _materialNamePrefixLength));
  }
}

void MaterialPresetFixer::UpdateMaterial() {
  const std::string name = _text->Style().material.name;
  // A text that already has one of the presets keeps it, even if an earlier preset shares its
  // prefix.
  if (std::ranges::count(_originals, name, &FontMaterial::name) > 0) return;
  const auto prefix = std::ranges::find(_prefixes, name.substr(0, _materialNamePrefixLength));
  if (prefix == _prefixes.end()) return;
  const FontMaterial& preset = _originals.at(prefix - _prefixes.begin());
  _text->EditStyle().material = preset;
  Log::Info("Set material {}", preset.name);
}

Task<> MaterialPresetFixer::UpdateMaterialNextFrame() {
  co_await NextFrame();
  UpdateMaterial();
}

}  // namespace Korrelo::Lumeta
