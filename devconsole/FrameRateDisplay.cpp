/*
 * Counts frames and sums their unscaled time until a period is full, then writes the averages and
 * starts again. OnEnable resets both counters, so a measurement does not carry over what was left
 * from an earlier showing.
 */
#include "devconsole/FrameRateDisplay.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace devconsole {
namespace {

std::string Fixed(double value, int decimals) {
  std::array<char, 32> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  // std::to_chars writes no terminating zero, so the end pointer sets the length; a number too
  // long for the buffer gives "?".
  return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

}  // namespace

FrameRateDisplay::FrameRateDisplay(engine::Label& text) : label(&text) {}

std::string FrameRateDisplay::Format(int frames, double seconds) {
  if (frames <= 0 || seconds <= 0.0) return "-- FPS\n-- ms";
  // 30 frames in 0.5 s give 60 FPS and 500 / 30 = 16.7 ms.
  return Fixed(frames / seconds, 0) + " FPS\n" + Fixed(seconds * 1000.0 / frames, 1) + " ms";
}

void FrameRateDisplay::OnEnable() {
  frames = 0;
  elapsed = 0.0;
  if (engine::Label* text = label.Get()) text->SetText(Format(0, 0.0));
}

void FrameRateDisplay::Update() {
  ++frames;
  elapsed += GetWorld().GetTime().unscaledDeltaTime;
  // The tolerance lets a sum that rounding leaves just under the period count as full, instead of
  // waiting one more frame.
  if (elapsed + engine::kTimeEpsilon < kPeriod) return;
  if (engine::Label* text = label.Get()) text->SetText(Format(frames, elapsed));
  frames = 0;
  elapsed = 0.0;
}

}  // namespace devconsole
