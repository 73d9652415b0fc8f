/*
 * Checks how installed apps are found through their desktop entries and how one is launched. The
 * data folders come from an environment lookup that the test supplies, and each `InstalledApps` is
 * given its own folders inside a temporary one. Launching runs in trace-only mode, so its effect
 * is read from the captured trace events.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/InstalledApps.h"
#include "PlatformTestSupport.h"

namespace platformtest {
namespace {

using platform::InstalledApps;
using platform::LaunchMode;

TEST(InstalledApps, XdgDataFoldersFollowTheEnvironmentAndItsDefaults) {
  using Env = std::map<std::string, std::string>;
  const auto folders = [](const Env& env) {
    // Looks names up in the map instead of the process environment. A name not in the map gives
    // nullopt, which differs from a name set to an empty text.
    const auto found = InstalledApps::XdgDataFolders([&](std::string_view name) -> std::optional<std::string> {
      const auto it = env.find(std::string(name));
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    std::vector<std::string> texts;
    for (const auto& folder : found) texts.push_back(folder.string());
    return texts;
  };
  using List = std::vector<std::string>;
  EXPECT_EQ(folders({{"HOME", "/home/an"}}), (List{"/home/an/.local/share", "/usr/local/share", "/usr/share"}));
  // The relative entry in the middle of the list is dropped and its neighbours keep their order.
  EXPECT_EQ(folders({{"HOME", "/home/an"}, {"XDG_DATA_HOME", "/data"}, {"XDG_DATA_DIRS", "/opt/a:relative:/opt/b"}}),
            (List{"/data", "/opt/a", "/opt/b"}));
  // A relative home folder and an empty list both fall back to the defaults.
  EXPECT_EQ(folders({{"HOME", "/home/an"}, {"XDG_DATA_HOME", "not/absolute"}, {"XDG_DATA_DIRS", ""}}),
            (List{"/home/an/.local/share", "/usr/local/share", "/usr/share"}));
}

TEST(InstalledApps, AnAppIsInstalledWhenOneOfTheFoldersHasItsDesktopEntry) {
  TempDir folder;
  WriteFile(folder / "home/applications/vn.trithuc.toannhanh.desktop", "[Desktop Entry]\n");
  WriteFile(folder / "system/applications/vn.trithuc.ghepchuvui.desktop", "[Desktop Entry]\n");
  // Lies where "../secret" leads from `system/applications`, so the refusal below is not just a
  // file that does not exist.
  WriteFile(folder / "system/secret.desktop", "[Desktop Entry]\n");
  InstalledApps apps(LaunchMode::TraceOnly, {folder / "home", folder / "system"});

  EXPECT_EQ(apps.DesktopEntry("vn.trithuc.toannhanh"), folder / "home/applications/vn.trithuc.toannhanh.desktop");
  EXPECT_TRUE(apps.IsInstalled("vn.trithuc.ghepchuvui"));
  EXPECT_FALSE(apps.IsInstalled("vn.trithuc.cotuongvui"));
  EXPECT_FALSE(apps.IsInstalled("../secret")) << "an id never leaves the applications folder";
  EXPECT_FALSE(apps.IsInstalled(""));
}

TEST(InstalledApps, LaunchingInTraceOnlyModeTracesTheEntryAndStartsNothing) {
  TempDir folder;
  WriteFile(folder / "share/applications/vn.trithuc.toannhanh.desktop", "[Desktop Entry]\n");
  TraceCapture trace;
  InstalledApps apps(LaunchMode::TraceOnly, {folder / "share"});

  EXPECT_TRUE(apps.Launch("vn.trithuc.toannhanh"));
  EXPECT_FALSE(apps.Launch("vn.trithuc.cotuongvui"));

  const std::vector<nlohmann::json> expected = {
      {{"url", (folder / "share/applications/vn.trithuc.toannhanh.desktop").string()}, {"action", "launch"}}};
  // One event for two launches: the app without an entry leaves no trace.
  EXPECT_EQ(trace.Events("open"), expected);
}

}  // namespace
}  // namespace platformtest
