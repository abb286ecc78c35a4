#include "engine/skeleton/puppet.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/skeleton/rig_reader.h"

namespace Korrelo {

void Puppet::SetRig(std::string_view path, std::string_view skin) {
  _rig = path.empty() ? std::make_shared<const Rig>(BareRig()) : Rig::Load(path);
  _tracks = Tracks(_rig->rest);
  SetSkin(skin);
}

void Puppet::SetSkin(std::string_view skin) {
  _skin = &_rig->GetSkin(skin);
  Place(_rig->rest, _placed);
  _restBounds = BoundsOf(_placed);
}

AnimationEntry& Puppet::Play(std::string_view name, bool loop, int track) {
  AnimationEntry entry = MakeEntry(name, loop, track);
  const float fade = entry.animation ? entry.animation->fade : 0;
  return _tracks.Set(std::move(entry), fade);
}

AnimationEntry& Puppet::Queue(std::string_view name, bool loop, int track, float delay) {
  return _tracks.Queue(MakeEntry(name, loop, track), delay);
}

void Puppet::Stop(int track, float fade) {
  AnimationEntry rest;
  rest.track = track;
  // Already past its end, so that it does not complete.
  rest.time = 1;
  _tracks.Set(rest, fade);
}

std::string Puppet::CurrentName(int track) const {
  const AnimationEntry* entry = Current(track);
  return entry ? entry->name : "";
}

float Puppet::Duration(std::string_view name) const { return MakeEntry(name, false, 0).duration; }

void Puppet::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int part = RequirePart("slot", slot);
  if (part == Rig::kNone) return;
  const int index = _rig->FindAttachment(part, attachment);
  if (index == Rig::kNone && !attachment.empty()) {
    _rig->ReportMissing("attachment", attachment);
    return;
  }
  _tracks.Rest()[PoseIndex(part, Channel::Show)] = static_cast<float>(index);
}

std::string Puppet::AttachmentOf(std::string_view slot) const {
  const int part = RequirePart("slot", slot);
  const int index = part == Rig::kNone ? Rig::kNone : PlacedParts()[part].attachment;
  return index == Rig::kNone ? "" : _rig->attachments[index].name;
}

Rect Puppet::BoundsOf(const std::vector<Placed>& parts) const {
  std::optional<Rect> bounds;
  for (const Placed& part : parts) {
    if (part.attachment == Rig::kNone || part.alpha <= 0) continue;
    const Affine place = part.motion * _rig->attachments[part.attachment].place;
    const Rect box = place.Apply(_skin->sprites[part.attachment].Bounds());
    if (!box.IsEmpty()) bounds = bounds ? bounds->Union(box) : box;
  }
  return bounds.value_or(Rect{});
}

void Puppet::Advance(float seconds) {
  // Listeners may play something else, so they are told only when all tracks have moved.
  std::vector<Tracks::Notice> notices;
  _tracks.Advance(seconds * _timeScale, notices);
  for (const Tracks::Notice& notice : notices) {
    if (const Cue* cue = std::get_if<Cue>(&notice)) {
      cued.Raise(*cue);
    } else {
      completed.Raise(std::get<AnimationEntry>(notice));
    }
  }
}

void Puppet::PaintParts(Painter& painter, const Affine& place, Color tint) const {
  if (tint.a <= 0) return;
  const std::vector<Placed>& parts = PlacedParts();
  for (const int index : _rig->backToFront) {
    const Placed& part = parts[index];
    if (part.attachment == Rig::kNone) continue;
    painter.Draw(_skin->sprites[part.attachment],
                 place * part.motion * _rig->attachments[part.attachment].place,
                 tint.WithAlpha(tint.a * part.alpha));
  }
}

void Puppet::PrepareParts(Painter& painter, const Affine& place) const {
  std::vector<Placed> parts;
  Place(_rig->rest, parts);
  for (std::size_t i = 0; i < _rig->attachments.size(); ++i) {
    const Rig::Attachment& attachment = _rig->attachments[i];
    const Affine& motion = parts[attachment.part].motion;
    painter.Prepare(_skin->sprites[i],
                    place * (motion.IsInvertible() ? motion : Affine{}) * attachment.place);
  }
}

Vec2 Puppet::LocalBonePosition(std::string_view bone) const {
  const int part = RequirePart("bone", bone);
  return part == Rig::kNone ? Vec2{} : PlacedParts()[part].motion.Apply(_skin->pivots[part]);
}

AnimationEntry Puppet::MakeEntry(std::string_view name, bool loop, int track) const {
  AnimationEntry entry{.name = std::string(name), .track = track, .loop = loop};
  entry.animation = _rig->FindAnimation(name);
  if (entry.animation) {
    entry.duration = entry.animation->duration;
  } else {
    _rig->ReportMissing("animation", name);
  }
  return entry;
}

int Puppet::RequirePart(std::string_view kind, std::string_view name) const {
  const int part = _rig->FindPart(name);
  if (part == Rig::kNone) _rig->ReportMissing(kind, name);
  return part;
}

void Puppet::Place(const Pose& pose, std::vector<Placed>& parts) const {
  parts.resize(_rig->parts.size());
  for (const int index : _rig->parentsFirst) {
    const auto value = [&](Channel channel) { return pose[PoseIndex(index, channel)]; };
    const float stretch = std::max(value(Channel::Stretch), 0.01f);
    const Vec2 scale = value(Channel::Scale) *
                       Vec2{value(Channel::ScaleX) / stretch, value(Channel::ScaleY) * stretch};
    const Vec2 pivot = _skin->pivots[index];

    Affine own = Affine::From(pivot + Vec2{value(Channel::X), value(Channel::Y)},
                              value(Channel::Turn), scale);
    own.origin -= own.ApplyToVector(pivot);

    const Placed parent = index == 0 ? Placed{} : parts[_rig->parts[index].parent];
    parts[index] = {parent.motion * own,
                    parent.alpha * std::clamp(value(Channel::Alpha), 0.0f, 1.0f),
                    static_cast<int>(value(Channel::Show))};
  }
}

const std::vector<Puppet::Placed>& Puppet::PlacedParts() const {
  _tracks.Sample(_pose);
  Place(_pose, _placed);
  return _placed;
}

}  // namespace Korrelo
