#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "platform/base/color.h"

namespace Korrelo {

// Each particle draws its own value from between the two.
struct Spread {
  Spread(float value = 0) : least(value), most(value) {}
  Spread(float from, float to) : least(from), most(to) {}

  float least;
  float most;
};

// Lengths are in units, times in seconds, angles in degrees counter-clockwise from the right.
struct ParticleSettings {
  // Each particle takes one of each by chance. The pictures in "particles/" are white, to be
  // tinted.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  // A cycle starts with a burst, and then gives off `rate` particles a second for its duration.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  // Destroys the object when the last particle has gone.
  bool destroyWhenDone = false;

  // The box around the object in which they are born. It and the direction turn with the object.
  Vec2 area;
  Spread direction{0, 360};
  Spread speed{2, 4};
  Spread lifetime{0.8f, 1.2f};
  Vec2 gravity;    // Added to the velocity each second.
  float drag = 0;  // Higher slows them sooner: 1 takes two thirds of the speed in a second.
  Spread rotation;
  Spread spin;

  Spread size{0.3f, 0.5f};  // The picture's longer side.
  // What the size and the colour have been multiplied by at the end of a life.
  float endScale = 1;
  Color endTint;
  // The shares of a life spent growing from nothing, and fading away.
  float growIn = 0.1f;
  float fadeOut = 0.3f;
};

// Gives off small pictures that fly, turn and fade. Once born they live in the world, and do not
// follow the object.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleSettings initial = {}, int order = 0);

  // The frame's step, for all emitters.
  static void StepAll(float seconds);

  // Starts a cycle, unless one is under way.
  void Play();
  // Gives off no more; those in the air live on.
  void Stop();
  void Clear();
  // While it gives off particles, or any is left.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  Rect Bounds() const override;
  void Paint(Painter& painter) override;
  void Prepare(Painter& painter) override;
  Appearance Describe() const override;

  // May be changed at any time: with `loop` cleared, the cycle under way is the last.
  ParticleSettings settings;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float lifetime;
    float age = 0;
  };

  void Step(float seconds);
  void RunCycle(float seconds);
  void Emit(int count);

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _played = false;
  bool _burstIsDue = false;
  float _cycleTime = 0;
  float _owed = 0;  // The fraction of a particle that the rate has not yet given off.
};

}  // namespace Korrelo
