#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/tracks.h"
#include "platform/base/color.h"

namespace Korrelo {

class Painter;

// A rig in motion: all that Skeleton and UiSkeleton have in common. A name that the rig lacks is
// one fault. An animation of such a name completes at once, so nothing waits for it in vain.
class Puppet {
 public:
  // An entry has reached its end; a looping one does so every round.
  Event<const AnimationEntry&> completed;
  // An entry has passed one of its animation's events.
  Event<const Cue&> cued;

  // Starts afresh with another rig, such as "cast/friends". An empty path is no rig.
  void SetRig(std::string_view path, std::string_view skin = {});
  const Rig& GetRig() const { return *_rig; }
  void SetSkin(std::string_view skin);

  // Fades over from what the track plays, and drops what is queued there. The entry that comes
  // back may be adjusted at once, but not kept: Play("tap").timeScale = 1.5f.
  AnimationEntry& Play(std::string_view name, bool loop = false, int track = 0);
  AnimationEntry& Loop(std::string_view name, int track = 0) { return Play(name, true, track); }
  // Follows the track's last entry: when that ends its round, or with a delay, when that has
  // played for so long.
  AnimationEntry& Queue(std::string_view name, bool loop = false, int track = 0, float delay = 0);
  // Brings what the track moved back to rest.
  void Stop(int track = 0, float fade = 0);

  // An entry stays current after its end, and holds its last pose. Null before the first.
  const AnimationEntry* Current(int track = 0) const { return _tracks.Current(track); }
  // Empty when there is none.
  std::string CurrentName(int track = 0) const;
  bool HasAnimation(std::string_view name) const { return _rig->FindAnimation(name) != nullptr; }
  // In seconds, at normal speed.
  float Duration(std::string_view name) const;

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }

  // What the slot shows from now on, except while an animation keys it. An empty name clears it.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  void ClearAttachment(std::string_view slot) { SetAttachment(slot, {}); }
  // What it shows now; empty for nothing.
  std::string AttachmentOf(std::string_view slot) const;

  // The box around what is shown now, in the rig's units from its origin.
  Rect LocalBounds() const { return BoundsOf(PlacedParts()); }
  // The same while nothing plays.
  const Rect& RestBounds() const { return _restBounds; }

  // The frame does this for every skeleton that is enabled and active.
  void Advance(float seconds);

 protected:
  Puppet(std::string_view rig, std::string_view skin) { SetRig(rig, skin); }
  ~Puppet() = default;

  // `place` maps the rig's units into the painter's space.
  void PaintParts(Painter& painter, const Affine& place, Color tint) const;
  void PrepareParts(Painter& painter, const Affine& place) const;
  Vec2 LocalBonePosition(std::string_view bone) const;

 private:
  // Where a part has got to, with all that its parents did.
  struct Placed {
    Affine motion;
    float alpha = 1;
    int attachment = Rig::kNone;
  };

  AnimationEntry MakeEntry(std::string_view name, bool loop, int track) const;
  int RequirePart(std::string_view kind, std::string_view name) const;
  void Place(const Pose& pose, std::vector<Placed>& parts) const;
  Rect BoundsOf(const std::vector<Placed>& parts) const;
  // Worked out when asked for: a skeleton that nobody draws only keeps time.
  const std::vector<Placed>& PlacedParts() const;

  std::shared_ptr<const Rig> _rig;
  const Rig::Skin* _skin = nullptr;
  Rect _restBounds;
  Tracks _tracks;
  float _timeScale = 1;
  mutable Pose _pose;
  mutable std::vector<Placed> _placed;
};

}  // namespace Korrelo
