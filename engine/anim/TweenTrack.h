#pragma once

namespace engine {

// A track of the caller's own, for what the pooled kinds (FloatTrack, TransformTrack,
// ShakeTrack) do not drive: reads its start from the target and writes the target for
// a given progress. Each is kept in a block of its own. A track is only called while
// the tween's target lives.
class TweenTrack {
 public:
  TweenTrack() = default;
  TweenTrack(const TweenTrack&) = delete;
  TweenTrack& operator=(const TweenTrack&) = delete;
  virtual ~TweenTrack() = default;

  // Once, when the tween first begins: takes the start values from the target.
  virtual void Begin() = 0;
  // Writes the target for the eased progress `t`: 0 is the start, exactly 1 the
  // end value (back curves go beyond the two in between).
  virtual void Apply(double t) = 0;
  // The tween was killed before its end. Values stay where they stood; a track
  // that only disturbs its target (a shake) puts it back.
  virtual void Stop() {}
};

}  // namespace engine
