/*
 * Reads the advertising settings out of JSON on top of the struct's defaults. From goes through
 * the numbers, the test identifiers, the units, the games and the placements; each reader changes
 * its target just when it finds a usable value, so a partly filled section still gives a complete
 * result. The two lookups then search the finished maps.
 */
#include "platform/ads/AdSettings.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace platform {
namespace {

constexpr std::string_view kSection = "ads";

// A number of the section within [low, high]; `value` is kept when it is absent, and
// when it is out of range or not a number (with a warning).
void ReadNumber(const nlohmann::json& section, std::string_view key, double low, double high, double& value) {
  const auto it = section.find(key);
  if (it == section.end()) return;
  // The type is tested before the value is read, because get<double> throws on text. Both limits
  // are included: a fillRate of 1.0 is taken, while 1.5 is refused and the earlier value stays.
  if (it->is_number() && it->get<double>() >= low && it->get<double>() <= high) {
    value = it->get<double>();
    return;
  }
  engine::Log::Warning("ads setting '" + std::string(key) + "' is not a number from " + std::to_string(low) + " to " +
                       std::to_string(high) + "; keeping " + std::to_string(value));
}

// Unlike ReadNumber, a value of the wrong type is passed over without a warning.
void ReadText(const nlohmann::json& section, std::string_view key, std::string& value) {
  const auto it = section.find(key);
  if (it != section.end() && it->is_string()) value = it->get<std::string>();
}

// {"identifier": "kind", …}; an entry with an unknown kind is left out with a warning.
void ReadKinds(const nlohmann::json& section, std::string_view key, std::map<std::string, AdKind, std::less<>>& out) {
  const auto it = section.find(key);
  if (it == section.end() || !it->is_object()) return;
  for (const auto& [identifier, kind] : it->items()) {
    // A kind that is not text counts as unknown too; the type test keeps get<std::string> from
    // throwing.
    const std::optional<AdKind> parsed = kind.is_string() ? ParseAdKind(kind.get<std::string>()) : std::nullopt;
    if (!parsed) {
      engine::Log::Warning("ads setting '" + std::string(key) + "': '" + identifier + "' has no kind of advert");
      continue;
    }
    out[identifier] = *parsed;
  }
}

// Assignment replaces an entry already there, so a test identifier keeps its own kind whatever the
// units say. Should two test identifiers be equal, the later line wins.
void AddTestUnits(AdSettings& settings) {
  settings.units[settings.testUnits.banner] = AdKind::Banner;
  settings.units[settings.testUnits.interstitial] = AdKind::Interstitial;
  settings.units[settings.testUnits.rewarded] = AdKind::Rewarded;
}

// The map's std::less<> lets it search by string_view without building a string. The pointer
// refers into the map, so it is valid while that entry exists.
const AdKind* Find(const std::map<std::string, AdKind, std::less<>>& kinds, std::string_view identifier) {
  const auto it = kinds.find(identifier);
  return it == kinds.end() ? nullptr : &it->second;
}

}  // namespace

AdSettings AdSettings::Defaults() {
  AdSettings settings;
  AddTestUnits(settings);
  return settings;
}

AdSettings AdSettings::From(const engine::Settings& source) {
  const nlohmann::json& section = source.Section(kSection);
  AdSettings settings;
  ReadNumber(section, "loadDelay", 0.0, 3600.0, settings.loadDelay);
  ReadNumber(section, "fillRate", 0.0, 1.0, settings.fillRate);
  ReadNumber(section, "interstitialClosableAfter", 0.0, 3600.0, settings.interstitialClosableAfter);
  ReadNumber(section, "rewardedLength", 0.0, 3600.0, settings.rewardedLength);
  ReadNumber(section, "placementReadyAfter", 0.0, 3600.0, settings.placementReadyAfter);
  ReadNumber(section, "placementRetryAfter", 0.0, 3600.0, settings.placementRetryAfter);
  // Must come before AddTestUnits, which registers the identifiers as they stand at that moment. A
  // missing key leaves that identifier at its default.
  if (const auto it = section.find("testUnits"); it != section.end() && it->is_object()) {
    ReadText(*it, "app", settings.testUnits.app);
    ReadText(*it, "banner", settings.testUnits.banner);
    ReadText(*it, "interstitial", settings.testUnits.interstitial);
    ReadText(*it, "rewarded", settings.testUnits.rewarded);
  }
  ReadKinds(section, "units", settings.units);
  // Runs after the configured units so that the test kinds prevail: a "house-test-banner" listed
  // as "rewarded" still ends up as Banner under the default identifiers.
  AddTestUnits(settings);
  if (const auto it = section.find("games"); it != section.end() && it->is_array()) {
    for (const auto& game : *it) {
      // Entries that are not text are skipped silently, and the set folds duplicates into one.
      if (game.is_string()) settings.games.insert(game.get<std::string>());
    }
  }
  ReadKinds(section, "placements", settings.placements);
  return settings;
}

// The result points into this object's `units`, so it must not be kept beyond the settings'
// lifetime; null means the unit is unknown.
const AdKind* AdSettings::UnitKind(std::string_view unit) const { return Find(units, unit); }

const AdKind* AdSettings::PlacementKind(std::string_view placement) const { return Find(placements, placement); }

}  // namespace platform
