/*
 * Checks the values that tweens write: end values, easing curves, moves in the root's space and
 * rotation shakes. Tweens are played in a fresh AnimWorld and run to chosen frames at 60 a second,
 * then the float or transform they drive is read back. Values in mid-flight are allowed a small
 * error, while many end values must match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Easing.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "AnimTestSupport.h"

namespace engine {
namespace {

using anim_test::AnimWorld;

// The getter and setter keep a reference, so the float has to outlive the tween's last update. No
// ease is named here: the caller adds one or gets the system's default.
Tween FloatTween(float& value, float to, double seconds) {
  return Tween::Float(nullptr, [&value] { return value; }, [&value](float v) { value = v; }, to, seconds);
}

TEST(Tweens, LinearTweensLandOnTheirExactEndValuesOnTheirLastFrame) {
  struct Case {
    float from;
    float to;
    double seconds;
    // The seconds times 60, so 1.05 s gives 63; a tween of zero seconds still needs one update and
    // ends in frame 1.
    std::uint64_t lastFrame;
  };
  const std::vector<Case> cases = {
      {0.0f, 1.0f, 1.0, 60},      {1.0f, 0.0f, 30.0, 1800},     {0.1f, 0.7f, 0.3, 18},
      {3.0f, -2.5f, 1.05, 63},    {1080.0f, -540.0f, 0.9, 54},  {408.0f, 8.0f + 4.0f * 63.0f, 2.5, 150},
      {0.9f, 1.1f, 0.5, 30},      {5.0f, 5.0f, 0.25, 15},       {2.0f, 7.0f, 0.0, 1},
  };
  for (const Case& c : cases) {
    AnimWorld w;
    w.anim.SetDefaultEase(Ease::Linear);
    float value = c.from;
    std::uint64_t ended = 0;
    w.anim.Play(FloatTween(value, c.to, c.seconds)).OnKill(w.owner, [&] { ended = w.Frame(); });
    // Rounds down, so 63 gives frame 31 and the zero-second case runs no frame; the expected value
    // below uses this rounded frame.
    const auto half = static_cast<int>(c.lastFrame / 2);
    w.Run(half);
    if (c.seconds > 0) {
      const double expected = c.from + (c.to - c.from) * (half / 60.0) / c.seconds;
      // The allowed error grows with the distance: 0.162 for the 1620 between 1080 and -540.
      EXPECT_NEAR(value, expected, 1e-4 * std::max(1.0f, std::abs(c.to - c.from))) << c.from << " -> " << c.to;
    }
    w.RunTo(c.lastFrame + 5);
    // Adding the full difference to the start can miss the end by a float rounding error, so an
    // exact match cannot rest on that sum. The five extra frames show that the value stays put.
    EXPECT_EQ(value, c.to) << c.from << " -> " << c.to << " over " << c.seconds;
    EXPECT_EQ(ended, c.lastFrame) << c.from << " -> " << c.to << " over " << c.seconds;
  }
}

TEST(Tweens, ColourLikeTweensMoveEveryChannelToItsExactEnd) {
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  std::array<float, 4> colour{0.2f, 0.4f, 0.6f, 1.0f};
  const std::array<float, 4> clear{0.9f, 0.1f, 0.3f, 0.0f};
  GameObject* image = w.world.CreateObject("imgBackground");
  w.anim.Play(Tween::Floats<4>(image, [&] { return colour; }, [&](const std::array<float, 4>& c) { colour = c; },
                               clear, 1.05));
  w.Run(21);
  // Frame 21 of 63 is one third of the way: the last channel falls from 1 to 0.667 and the first
  // rises from 0.2 to 0.433.
  EXPECT_NEAR(colour[3], 1.0f - 21.0f / 63.0f, 1e-5);
  EXPECT_NEAR(colour[0], 0.2f + 0.7f * 21.0f / 63.0f, 1e-5);
  w.Run(42);
  EXPECT_EQ(colour, clear);
}

TEST(Tweens, EasingCurvesAndTheGlobalDefault) {
  struct Case {
    Ease ease;
    double at;
    double expected;
  };
  // The back curves leave the range 0 to 1, so a tween that uses them passes beyond its start or
  // end value on the way.
  const std::vector<Case> cases = {
      {Ease::Linear, 0.3, 0.3},         {Ease::InQuad, 0.5, 0.25},       {Ease::OutQuad, 0.5, 0.75},
      {Ease::InOutQuad, 0.25, 0.125},   {Ease::InOutQuad, 0.75, 0.875},  {Ease::InCubic, 0.5, 0.125},
      {Ease::OutCubic, 0.5, 0.875},     {Ease::InOutCubic, 0.25, 0.0625}, {Ease::InOutCubic, 0.75, 0.9375},
      {Ease::InBack, 0.5, -0.0876975},  {Ease::OutBack, 0.5, 1.0876975},  {Ease::InOutBack, 0.25, -0.0996818},
      {Ease::InOutBack, 0.75, 1.0996818},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.at), c.expected, 1e-6) << static_cast<int>(c.ease) << " at " << c.at;
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0), 0.0);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0), 1.0);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.5), 1.0) << "clamped";
  }

  // A tween that names no ease takes the default when it is put into a sequence.
  AnimWorld w;
  EXPECT_EQ(w.anim.DefaultEase(), Ease::OutQuad);
  float outQuad = 0.0f, linear = 0.0f, named = 0.0f;
  w.anim.Play(FloatTween(outQuad, 1.0f, 1.0));
  w.anim.SetDefaultEase(Ease::Linear);
  w.anim.Play(FloatTween(linear, 1.0f, 1.0));
  w.anim.Play(FloatTween(named, 1.0f, 1.0).SetEase(Ease::InQuad));
  w.Run(30);
  // The first tween still follows OutQuad, though the default became Linear before any frame ran.
  // An ease named on the tween wins over the default: InQuad gives 0.25 halfway.
  EXPECT_NEAR(outQuad, 0.75f, 1e-5);
  EXPECT_NEAR(linear, 0.5f, 1e-5);
  EXPECT_NEAR(named, 0.25f, 1e-5);
}

TEST(Tweens, TransformTweensMoveScaleAndPlaceInTheRootSpace) {
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  GameObject* parent = w.world.CreateObject("panel");
  parent->GetTransform().localPosition = {100.0f, 50.0f, 0.0f};
  GameObject* child = w.world.CreateObject("imgRule", parent);
  child->GetTransform().localPosition = {200.0f, 7.0f, 3.0f};

  Sequence s = w.anim.CreateSequence();
  s.Append(TransformTweens::MoveLocalX(*child, 0.0f, 0.5))  // the ladder picture slides back
      .Append(TransformTweens::MoveY(*child, 0.0f, 0.5))    // then drops to the root's y = 0
      .Join(TransformTweens::Scale(*child, 1.2f, 0.5))
      .Append(TransformTweens::MoveLocal(*child, {1.0f, 2.0f, 3.0f}, 0.5))
      .Join(TransformTweens::Scale(*parent, {2.0f, 3.0f, 1.0f}, 0.5))
      .Append(TransformTweens::Move(*child, {-20.0f, -40.0f, 0.0f}, 0.5))
      .Append(TransformTweens::MoveLocalY(*child, 9.0f, 0.1))
      .Join(TransformTweens::MoveLocalZ(*child, 4.0f, 0.1))
      .Join(TransformTweens::MoveX(*parent, 10.0f, 0.1))
      .Join(TransformTweens::MoveZ(*parent, 5.0f, 0.1));
  w.Run(15);
  EXPECT_NEAR(child->GetTransform().localPosition.x, 100.0f, 1e-3);
  w.RunTo(30);
  EXPECT_EQ(child->GetTransform().localPosition, (Vector3{0.0f, 7.0f, 3.0f}));
  w.RunTo(60);
  // The parent stands at y = 50, so y = 0 in the root's space is -50 in the child's local space.
  EXPECT_NEAR(child->WorldPosition().y, 0.0f, 1e-4);
  EXPECT_EQ(child->GetTransform().localScale, (Vector3{1.2f, 1.2f, 1.2f}));
  w.RunTo(90);
  EXPECT_EQ(child->GetTransform().localPosition, (Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(parent->GetTransform().localScale, (Vector3{2.0f, 3.0f, 1.0f}));
  w.RunTo(120);
  // The parent is now scaled by 2 and 3 and stands at 100, 50, so the child's local x has to be
  // (-20 - 100) / 2 = -60 and its local y (-40 - 50) / 3 = -30.
  EXPECT_NEAR(child->WorldPosition().x, -20.0f, 1e-3);
  EXPECT_NEAR(child->WorldPosition().y, -40.0f, 1e-3);
  w.RunTo(126);
  // Read in local space, since the parent moves during the same 0.1 s and carries the child's
  // world position with it.
  EXPECT_EQ(child->GetTransform().localPosition.y, 9.0f);
  EXPECT_EQ(child->GetTransform().localPosition.z, 4.0f);
  EXPECT_NEAR(parent->WorldPosition().x, 10.0f, 1e-4);
  EXPECT_EQ(parent->GetTransform().localPosition.z, 5.0f);
}

// The angles a shake of the phone picture goes through, one per frame.
std::vector<float> ShakeAngles(std::uint64_t seed, float rest, ShakeFade fade, int frames) {
  AnimWorld w;
  // Seeded before Play, in a world of its own, so that the shake's random draws repeat for the
  // same seed.
  w.world.GetRandom().Seed(seed);
  GameObject* phone = w.world.CreateObject("imgPhone");
  phone->GetTransform().localEulerAngles.z = rest;
  w.anim.Play(TransformTweens::ShakeRotation(*phone, 1.5, 10.0f, 10, 90.0f, fade));
  std::vector<float> angles;
  // Runs one frame at a time, so index i holds the angle after frame i + 1, and index 89 is the
  // end of a 1.5 s shake.
  for (int i = 0; i < frames; ++i) {
    w.Run(1);
    angles.push_back(phone->GetTransform().localEulerAngles.z);
  }
  return angles;
}

// The widest swing away from `rest` over frames [from, to).
float WidestSwing(const std::vector<float>& angles, float rest, std::size_t from, std::size_t to) {
  float widest = 0.0f;
  for (std::size_t i = from; i < to; ++i) widest = std::max(widest, std::abs(angles[i] - rest));
  return widest;
}

TEST(Tweens, RotationShakeStaysInItsStrengthFadesAndEndsOnItsRestingAngle) {
  // The phone of the call: 1.5 s, 10 degrees, 10 vibrations, randomness 90, fading out.
  const std::vector<float> angles = ShakeAngles(7, 5.0f, ShakeFade::Out, 120);
  EXPECT_LE(WidestSwing(angles, 5.0f, 0, 90), 10.0f + 1e-4f);
  EXPECT_GT(WidestSwing(angles, 5.0f, 0, 30), 4.0f) << "it does shake";
  EXPECT_LT(WidestSwing(angles, 5.0f, 60, 90), WidestSwing(angles, 5.0f, 0, 30)) << "it dies down";
  EXPECT_EQ(angles[89], 5.0f) << "1.5 s: back on its resting angle";
  EXPECT_EQ(angles.back(), 5.0f);
  EXPECT_EQ(ShakeAngles(7, 5.0f, ShakeFade::Out, 120), angles) << "the same seed gives the same shake";
  EXPECT_NE(ShakeAngles(8, 5.0f, ShakeFade::Out, 120), angles);

  const std::vector<float> even = ShakeAngles(7, 0.0f, ShakeFade::Keep, 90);
  EXPECT_GT(WidestSwing(even, 0.0f, 60, 90), 4.0f) << "without fading the last swings are as wide";
  EXPECT_EQ(even.back(), 0.0f);
}

TEST(Tweens, AShakeCutShortPutsTheAngleBack) {
  AnimWorld w;
  GameObject* phone = w.world.CreateObject("imgPhone");
  phone->GetTransform().localEulerAngles.z = -3.0f;
  Sequence s = w.anim.CreateSequence();
  s.Append(TransformTweens::ShakeRotation(*phone, 1.5, 10.0f, 10, 90.0f, ShakeFade::Out)).SetId("phone");
  w.Run(20);
  // Frame 20 is well inside the shake; without this check, an angle that had not moved at all
  // would pass the next one.
  EXPECT_NE(phone->GetTransform().localEulerAngles.z, -3.0f);
  w.anim.KillByTag("phone");
  // No frame runs after the kill, so the angle has to be put back within KillByTag. A resting
  // angle of -3 tells this apart from a reset to 0.
  EXPECT_EQ(phone->GetTransform().localEulerAngles.z, -3.0f);
}

}  // namespace
}  // namespace engine
