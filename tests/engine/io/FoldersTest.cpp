/*
 * Checks how the data, cache, package and resources folders are chosen, overridden and created.
 * The environment is passed in as a lookup function, so the cases for default paths never depend
 * on the real variables of the machine. Folder creation runs against a scratch directory, with the
 * log captured to see what a failure reports.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "IoTestSupport.h"
#include "engine/io/Folders.h"

namespace engine {
namespace {

using test::LogCapture;
using test::TempDir;
using test::WriteFile;

Folders::Environment EnvironmentOf(std::map<std::string, std::string> variables) {
  // The closure owns the map, so it stays valid after the argument is gone. An unset variable
  // gives nullopt and an empty one gives an empty string; the cases below need that difference.
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    auto found = variables.find(std::string(name));
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

struct XdgCase {
  const char* name;
  std::map<std::string, std::string> environment;
  const char* data;
  const char* cache;
};

class FoldersXdgTest : public testing::TestWithParam<XdgCase> {};

TEST_P(FoldersXdgTest, DefaultsFollowTheXdgRules) {
  Folders folders = Folders::Defaults("trithuc", "/opt/game/assets", EnvironmentOf(GetParam().environment));
  EXPECT_EQ(folders.Data(), std::filesystem::path(GetParam().data));
  EXPECT_EQ(folders.Cache(), std::filesystem::path(GetParam().cache));
  EXPECT_EQ(folders.Package(), std::filesystem::path("/opt/game/assets/package"));
  EXPECT_EQ(folders.Resources(), std::filesystem::path("/opt/game/assets/resources"));
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const XdgCase& c, std::ostream* os) { *os << c.name; }

// The application name is appended to an absolute XDG path, as /x/data gives /x/data/trithuc. An
// unset, empty or relative variable falls back to the folder under HOME, each variable on its own.
// The final lambda turns the case name into the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Environments, FoldersXdgTest,
    testing::Values(
        XdgCase{"XdgSet",
                {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/x/data"}, {"XDG_CACHE_HOME", "/x/cache"}},
                "/x/data/trithuc",
                "/x/cache/trithuc"},
        XdgCase{"XdgUnset",
                {{"HOME", "/home/p"}},
                "/home/p/.local/share/trithuc",
                "/home/p/.cache/trithuc"},
        XdgCase{"XdgEmpty",
                {{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}},
                "/home/p/.local/share/trithuc",
                "/home/p/.cache/trithuc"},
        XdgCase{"XdgRelativeIsIgnored",
                {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", "./c"}},
                "/home/p/.local/share/trithuc",
                "/home/p/.cache/trithuc"},
        XdgCase{"OnlyCacheSet",
                {{"HOME", "/home/p"}, {"XDG_CACHE_HOME", "/tmp/c"}},
                "/home/p/.local/share/trithuc",
                "/tmp/c/trithuc"}),
    [](const testing::TestParamInfo<XdgCase>& info) { return std::string(info.param.name); });

TEST(FoldersTest, OverridesReplaceTheDefaultsAndRelativePathsBecomeAbsolute) {
  Folders folders = Folders::Defaults("trithuc", "/opt/game/assets", EnvironmentOf({{"HOME", "/home/p"}}));
  folders.SetData("/srv/data");
  folders.SetCache("cache-here");
  folders.SetPackage("/srv/package/");
  EXPECT_EQ(folders.Data(), std::filesystem::path("/srv/data"));
  EXPECT_EQ(folders.Cache(), std::filesystem::current_path() / "cache-here");
  // Path comparison sees the trailing slash as a further, empty element, so this also checks that
  // an absolute override is kept as given.
  EXPECT_EQ(folders.Package(), std::filesystem::path("/srv/package/"));
  EXPECT_EQ(folders.Resources(), std::filesystem::path("/opt/game/assets/resources"));
}

TEST(FoldersTest, CreatesTheWritableFoldersAndReportsOneThatCannotBeMade) {
  TempDir dir;
  Folders folders(dir / "a" / "data", dir / "b" / "cache", dir / "package", dir / "resources");
  ASSERT_TRUE(folders.CreateWritableFolders());
  EXPECT_TRUE(std::filesystem::is_directory(folders.Data()));
  EXPECT_TRUE(std::filesystem::is_directory(folders.Cache()));
  EXPECT_FALSE(std::filesystem::exists(folders.Package())) << "the package is never made";
  EXPECT_TRUE(folders.CreateWritableFolders()) << "existing folders are fine";

  WriteFile(dir / "file", "x");
  // A regular file stands where the parent folder would have to be, so creation fails whatever
  // rights the user has.
  folders.SetCache(dir / "file" / "cache");
  // Captured only from here on, so the single error expected below belongs to the failing call.
  LogCapture log;
  EXPECT_FALSE(folders.CreateWritableFolders());
  ASSERT_EQ(log.Of(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Of(LogLevel::Error)[0].find((dir / "file" / "cache").string()), std::string::npos);
}

}  // namespace
}  // namespace engine
