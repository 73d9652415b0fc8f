// The daily reward's stored moment as it reads it back from the preferences, and the time
// left until it from moments the wall clock can show.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"
#include "fuzz/FuzzCheck.h"
#include "kit/popups/DailyReward.h"

namespace {

using Pelikit::DailyReward;
using TimePoint = DailyReward::TimePoint;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const std::optional<TimePoint> moment = DailyReward::ParseMoment(text);
  if (moment) {
    const std::string stored = std::to_string(engine::WallClock::ToLocalBinary(*moment));
    fuzz::Expect(DailyReward::ParseMoment(stored) == moment, "a moment read is stored as itself");
  }
  // Now, 1970, and the clock moved two centuries either way.
  const TimePoint now = std::chrono::system_clock::now();
  const std::chrono::hours centuries(24 * 365 * 200);
  for (const TimePoint at : {now, TimePoint{}, now + centuries, now - centuries}) {
    const std::chrono::nanoseconds left = DailyReward::TimeUntil(text, at);
    if (!moment) fuzz::Expect(left.count() == 0, "without a stored moment the reward is due now");
    if (moment) fuzz::Expect((left.count() <= 0) == (*moment <= at), "the reward is due once its moment has come");
    if (left.count() > 0) (void)DailyReward::CountdownText(left, true);
  }
  return 0;
}
