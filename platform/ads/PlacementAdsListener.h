#pragma once

#include <string>

namespace platform {

// How a shown placement ended.
enum class PlacementShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// What the second library tells its listeners. Every call arrives on the library's
// worker thread.
class PlacementAdsListener {
 public:
  virtual ~PlacementAdsListener() = default;

  // `placementId` has an advert ready to show.
  virtual void OnPlacementReady(const std::string& placementId) = 0;
  // Something went wrong (an unknown game, a show that cannot start).
  virtual void OnPlacementError(const std::string& message) = 0;
  // `placementId` went on the screen.
  virtual void OnPlacementStart(const std::string& placementId) = 0;
  // `placementId` left the screen, or failed to show, with `result`.
  virtual void OnPlacementFinish(const std::string& placementId, PlacementShowResult result) = 0;
};

}  // namespace platform
