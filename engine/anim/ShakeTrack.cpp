/*
 * Turns progress from 0 to 1 into a swinging z angle, moving in straight lines between randomly
 * drawn offsets from a stored resting angle. Begin has to run first, since Apply and Stop both
 * write that stored angle back. Apply draws offsets as progress reaches them and keeps only the
 * two ends of the current swing.
 */
#include "engine/anim/ShakeTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace engine {

ShakeTrack::ShakeTrack(Transform& transform, Random& random, double duration, float strength, int vibrations,
                       float randomness, ShakeFade fade)
    : transform(&transform),
      random(&random),
      strength(strength),
      randomness(std::clamp(randomness, 0.0f, 180.0f)),
      fade(fade),
      // At least one swing out and back.
      segments(std::max(2, static_cast<int>(std::lround(std::max(vibrations, 0) * std::max(duration, 0.0))))) {}

void ShakeTrack::Begin() {
  rest = transform->localEulerAngles.z;
  Rewind();
}

void ShakeTrack::Rewind() {
  segment = 0;
  heading = random->Range(0, 2) == 0 ? 0.0f : 180.0f;
  segmentFrom = 0.0f;
  segmentTo = DrawPoint(1);
}

// Drawing an inner point also turns the stored heading, so points must be drawn once each, in
// ascending order.
float ShakeTrack::DrawPoint(int index) {
  if (index <= 0 || index >= segments) return 0.0f;
  heading += 180.0f + random->Range(-randomness, randomness);
  // With 5 segments and strength 10, a fading shake reaches at most 8 at point 1 and 2 at point 4.
  const float amplitude = fade == ShakeFade::Out ? strength * static_cast<float>(segments - index) / segments : strength;
  return amplitude * static_cast<float>(std::cos(heading * std::numbers::pi / 180.0));
}

void ShakeTrack::Apply(double t) {
  if (t >= 1.0) {
    transform->localEulerAngles.z = rest;
    segment = segments;  // whatever comes next starts a new pass
    return;
  }
  const double position = std::max(t, 0.0) * segments;
  const int wanted = static_cast<int>(position);
  if (wanted < segment) Rewind();  // a new pass of a looping sequence
  // A long frame can cross several swings; each is still drawn, so the heading takes every turn.
  while (segment < wanted) {
    ++segment;
    segmentFrom = segmentTo;
    segmentTo = DrawPoint(segment + 1);
  }
  const double within = position - segment;
  transform->localEulerAngles.z = rest + static_cast<float>(segmentFrom + (segmentTo - segmentFrom) * within);
}

void ShakeTrack::Stop() { transform->localEulerAngles.z = rest; }

}  // namespace engine
