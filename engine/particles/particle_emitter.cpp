/*
 * Births, moves and paints short-lived sprites. StepAll reaches the emitters that OnEnable put in
 * the roster; each Step ages and moves the living particles, drops the expired ones and only then
 * lets RunCycle add new ones, so a newborn stays at its birthplace until the next step. Paint
 * derives size and colour from a particle's age and changes nothing in it.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/roster.h"
#include "engine/render/painter.h"

namespace Korrelo {
namespace {

float AnyOf(Spread spread) { return Lerp(spread.least, spread.most, Random::Value()); }

// The scale at which the sprite's longer side is `size`.
Vec2 ScaleFor(const Sprite& sprite, float size) {
  // The floor of 0.01 keeps a sprite without size from dividing by zero. A sprite of 2 by 4 units
  // at size 1 is scaled by 0.25.
  return Vec2(size / std::max({sprite.Size().x, sprite.Size().y, 0.01f}));
}

// From 0 to 1 over the first `share` of a life.
float Ramp(float life, float share) { return life < share ? life / share : 1; }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings initial, int order)
    : Drawable(order), settings(std::move(initial)) {}

void ParticleEmitter::StepAll(float seconds) {
  for (ParticleEmitter* emitter : Roster<ParticleEmitter>::All()) emitter->Step(seconds);
}

void ParticleEmitter::Play() {
  if (_emitting) return;
  _emitting = true;
  // Outlives Stop, so that Step can still notice when the last particle goes.
  _played = true;
  _burstIsDue = true;
  _cycleTime = 0;
  _owed = 0;
}

void ParticleEmitter::Stop() { _emitting = false; }

void ParticleEmitter::Clear() { _particles.clear(); }

void ParticleEmitter::OnEnable() {
  Roster<ParticleEmitter>::Add(*this);
  if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Roster<ParticleEmitter>::Remove(*this);
  Stop();
  Clear();
  // Otherwise the first step after enabling again could take the cleared effect for a finished one
  // and destroy the object.
  _played = false;
}

void ParticleEmitter::Step(float seconds) {
  // Exponential, so the frame rate does not matter: at a drag of 1, two steps of half a second
  // leave 37% of the speed, as one whole second does.
  const float slowing = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (_emitting) RunCycle(seconds);
  // True once for each play, when giving off has ended and the air is empty.
  if (_played && !IsPlaying()) {
    _played = false;
    if (settings.destroyWhenDone) Object().Destroy();
  }
}

// The burst waits for the step, so that an effect can be made first and put in its place after.
void ParticleEmitter::RunCycle(float seconds) {
  if (std::exchange(_burstIsDue, false)) Emit(settings.burst);
  // Carries the fraction over: 25 a second in steps of 0.1 s owes 2.5, gives off 2 and keeps 0.5,
  // so the next step gives off 3.
  _owed += settings.rate * seconds;
  Emit(static_cast<int>(_owed));
  _owed -= std::floor(_owed);

  _cycleTime += seconds;
  // With neither rate nor loop there is nothing to wait for after the burst, so the cycle ends in
  // the same step.
  const bool isOnlyABurst = settings.rate <= 0 && !settings.loop;
  if (_cycleTime < settings.duration && !isOnlyABurst) return;
  _cycleTime = 0;
  // A loop owes its next burst to the following step.
  _emitting = _burstIsDue = settings.loop;
}

void ParticleEmitter::Emit(int count) {
  // RunCycle takes the count off `_owed` all the same, so particles do not pile up while there are
  // no sprites.
  if (settings.sprites.empty()) return;
  const float turn = Object().Rotation();
  for (int i = 0; i < count; ++i) {
    const Vec2 offset{AnyOf({-0.5f, 0.5f}), AnyOf({-0.5f, 0.5f})};
    const Vec2 heading = Rotated({1, 0}, AnyOf(settings.direction) + turn);
    _particles.push_back({
        .sprite = Random::Pick(settings.sprites),
        .color = settings.colors.empty() ? kWhite : Random::Pick(settings.colors),
        .position = Object().Position() + Rotated(offset * settings.area, turn),
        .velocity = heading * AnyOf(settings.speed),
        .rotation = AnyOf(settings.rotation),
        .spin = AnyOf(settings.spin),
        .size = AnyOf(settings.size),
        .lifetime = std::max(AnyOf(settings.lifetime), 0.01f),
    });
  }
}

Rect ParticleEmitter::Bounds() const {
  Rect bounds = Rect::Around(Object().Position(), settings.area);
  for (const Particle& particle : _particles) {
    bounds = bounds.Union(Rect::Around(particle.position, Vec2(particle.size)));
  }
  return bounds;
}

void ParticleEmitter::Paint(Painter& painter) {
  for (const Particle& particle : _particles) {
    // Step has removed all that reached their lifetime, which is at least 0.01, so this stays
    // below 1.
    const float life = particle.age / particle.lifetime;
    const float size =
        particle.size * Ramp(life, settings.growIn) * Lerp(1.f, settings.endScale, life);
    Color color = particle.color * Lerp(kWhite, settings.endTint, life);
    // With a `fadeOut` of 0.3, a life of 0.85 has 0.15 left and is painted at half its alpha.
    color.a *= Ramp(1 - life, settings.fadeOut);
    const Vec2 scale = ScaleFor(particle.sprite, size);
    painter.Draw(particle.sprite, Affine::From(particle.position, particle.rotation, scale), color);
  }
}

void ParticleEmitter::Prepare(Painter& painter) {
  // The greatest size that a particle grows to: 0.5 with an `endScale` of 2 gives 1.
  const float largest = settings.size.most * std::max(settings.endScale, 1.f);
  for (const Sprite& sprite : settings.sprites) {
    painter.Prepare(sprite, Affine::From({0, 0}, 0, ScaleFor(sprite, largest)));
  }
}

Appearance ParticleEmitter::Describe() const {
  Appearance appearance = Drawable::Describe();
  if (_particles.empty()) appearance.alpha = 0;
  return appearance;
}

}  // namespace Korrelo
