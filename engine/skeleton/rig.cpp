#include "engine/skeleton/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "engine/render/measured_ahead.h"
#include "engine/skeleton/rig_reader.h"
#include "engine/skeleton/svg_outline.h"
#include "platform/base/faults.h"

namespace Korrelo {

std::shared_ptr<const Rig> Rig::Load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<const Rig>> held;
  auto& entry = held[std::string(path)];
  if (auto rig = entry.lock()) return rig;

  auto rig = std::make_shared<Rig>(BareRig());
  try {
    *rig = ReadRig(path);
    rig->loaded = true;
  } catch (const std::exception& error) {
    ReportFaultOnce(fmt::format("Cannot read the rig \"{}\": {}", path, error.what()));
  }
  rig->path = path;
  entry = rig;
  return rig;
}

int Rig::FindPart(std::string_view name) const {
  const auto found = std::ranges::find(parts, name, &Part::name);
  return found == parts.end() ? kNone : static_cast<int>(found - parts.begin());
}

int Rig::FindAttachment(int part, std::string_view name) const {
  const auto found = std::ranges::find_if(
      attachments, [&](const Attachment& each) { return each.part == part && each.name == name; });
  return found == attachments.end() ? kNone : static_cast<int>(found - attachments.begin());
}

const Animation* Rig::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

std::shared_ptr<const Rig> Rig::MeasureAhead(std::string_view path, std::string_view skin) {
  auto rig = Load(path);
  const std::string skinFile = rig->SkinFile(skin);
  // A skin's group stands in for the one of the same name that the rig draws.
  std::map<std::string, std::vector<std::string>> idsByFile;
  for (const Attachment& attachment : rig->attachments) {
    if (!attachment.originInFile) continue;
    const bool inSkin = attachment.followsSkin && !skinFile.empty() && skinFile != attachment.file;
    idsByFile[inSkin ? skinFile : attachment.file].push_back(attachment.name);
  }
  for (auto& [file, ids] : idsByFile) MeasuredAhead::Start(file, std::move(ids));
  return rig;
}

std::string Rig::SkinFile(std::string_view name) const {
  auto named = skinFiles.find(name);
  if (named == skinFiles.end()) {
    if (!name.empty()) ReportMissing("skin", name);
    named = skinFiles.find(defaultSkin);
  }
  return named == skinFiles.end() ? "" : named->second;
}

const Rig::Skin& Rig::GetSkin(std::string_view name) const {
  const std::string file = SkinFile(name);
  if (!_skins.contains(file)) _skins.emplace(file, MakeSkin(file));
  return _skins.at(file);
}

void Rig::ReportMissing(std::string_view kind, std::string_view name) const {
  if (loaded) ReportFaultOnce(fmt::format("The rig \"{}\" has no {} \"{}\"", path, kind, name));
}

Rig::Skin Rig::MakeSkin(const std::string& file) const {
  SvgOutline outline;
  if (!file.empty()) Guarded("a skin of " + path, [&] { outline = SvgOutline::Read(file); });

  Skin skin;
  for (const Part& part : parts) skin.pivots.push_back(part.pivot.value_or(Vec2{}));

  for (const Attachment& attachment : attachments) {
    Sprite sprite;
    std::optional<Vec2> joint;
    if (!attachment.originInFile) {
      sprite = Sprite(attachment.file);
    } else if (const auto* group = outline.Find(attachment.name);
               group && attachment.followsSkin && file != attachment.file) {
      if (!group->empty) sprite = Sprite::Group(file, group->id).WithPivotInFile(outline.Origin());
      if (group->pivot) joint = outline.ToRig(*group->pivot);
    } else {
      sprite =
          Sprite::Group(attachment.file, attachment.name).WithPivotInFile(*attachment.originInFile);
    }

    const Part& part = parts[attachment.part];
    if (attachment.name == part.name) {
      if (!joint && !part.pivot) {
        joint = attachment.originInFile ? sprite.Bounds().Center() : attachment.place.origin;
      }
      if (joint) skin.pivots[attachment.part] = *joint;
    }
    skin.sprites.push_back(sprite);
  }
  return skin;
}

AnimationRef::AnimationRef(std::string_view rig, std::string_view name) : _name(name) {
  const auto loaded = Rig::Load(rig);
  if (const Animation* animation = loaded->FindAnimation(name)) {
    _duration = animation->duration;
  } else {
    loaded->ReportMissing("animation", name);
  }
}

}  // namespace Korrelo
