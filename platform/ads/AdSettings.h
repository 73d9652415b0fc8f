#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/ads/AdKind.h"

namespace engine {
class Settings;
}

namespace platform {

// How the two advertising libraries behave, from the "ads" section of the deployment
// settings. Times are in seconds of the ad clock (the unscaled frame clock). Plain value.
struct AdSettings {
  // The identifiers the first library publishes for test mode; each is a known unit.
  struct TestUnits {
    std::string app = "house-test-app";
    std::string banner = "house-test-banner";
    std::string interstitial = "house-test-interstitial";
    std::string rewarded = "house-test-rewarded";
  };

  double loadDelay = 0.5;                  // from a load request to its outcome
  double fillRate = 1.0;                   // the chance that a load succeeds, 0 to 1
  double interstitialClosableAfter = 3.0;  // an interstitial's close button appears after this
  double rewardedLength = 5.0;             // a rewarded video's length
  double placementReadyAfter = 1.0;        // second library: from initialising (or a show) to a ready placement
  double placementRetryAfter = 5.0;        // second library: from a failed fill to the next attempt

  // First library: the ad units it serves and their kinds.
  std::map<std::string, AdKind, std::less<>> units;
  TestUnits testUnits;
  // Second library: the game identifiers it accepts, and its placements with their kinds.
  std::set<std::string, std::less<>> games;
  std::map<std::string, AdKind, std::less<>> placements;

  // The "ads" section of `settings`; a value that is missing or out of range keeps its
  // default (a bad one with a logged warning). The test units are added to `units`.
  static AdSettings From(const engine::Settings& settings);
  // The defaults, with the test units as the only units.
  static AdSettings Defaults();

  // The kind of a first-library unit; none for a unit it does not know.
  const AdKind* UnitKind(std::string_view unit) const;
  // The kind of a second-library placement; none for a placement it does not know.
  const AdKind* PlacementKind(std::string_view placement) const;
};

}  // namespace platform
