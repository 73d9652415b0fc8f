#pragma once

namespace engine {

class Random;
struct Transform;

// Whether a shake dies down towards its end.
enum class ShakeFade { Keep, Out };

// Shakes a transform's rotation about the screen axis around the angle it had
// when the shake began, and ends exactly on that angle. The swing turns back
// `vibrations` times a second; `randomness` (0 to 180 degrees) varies each
// swing's direction, so 0 gives an even back and forth. The swings are drawn
// from the World's random source one at a time, so a shake allocates nothing. A plain
// value, kept in the pool of transform tracks.
class ShakeTrack {
 public:
  // Shakes `transform` (of an object the tween watches) with swings drawn from `random`.
  ShakeTrack(Transform& transform, Random& random, double duration, float strength, int vibrations, float randomness,
             ShakeFade fade);

  // Takes the resting angle.
  void Begin();
  // Sets the angle for the progress `t`; exactly the resting angle at 1.
  void Apply(double t);
  // A shake cut short puts the angle back.
  void Stop();

 private:
  // Restarts the swings from the resting angle.
  void Rewind();
  // The offset of swing point `index` (0 and the last are the resting angle).
  float DrawPoint(int index);

  Transform* transform;
  Random* random;
  float strength;
  float randomness;
  ShakeFade fade;
  int segments;
  float rest = 0.0f;
  int segment = 0;         // the swing under way
  float heading = 0.0f;    // degrees; the swing's direction on the shaking axis
  float segmentFrom = 0.0f;
  float segmentTo = 0.0f;
};

}  // namespace engine
