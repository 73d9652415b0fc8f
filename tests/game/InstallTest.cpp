// The installed game: `cmake --install` of this build into a temporary prefix lays out a
// desktop game (program, shipped files, desktop entry, icon, metainfo, manual page,
// licences), and the installed program, started from another folder, plays on the
// files of its prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "questions/Connection.h"
#include "questions/DataService.h"
#include "questions/Statement.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessCommand;
using testing_support::ProgramResult;
using testing_support::RunProgram;

// The metainfo file takes its name from this id, while the desktop entry, icon and manual page are
// installed under the plain name trithuc.
const std::string kAppId = "vn.trithuc.dinhtrithuc";

// The single quotes keep spaces and other shell characters in a path literal. The path itself must
// contain no single quote, because that would end the quoting early.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Reads in binary so the bytes come back unchanged. A file that cannot be opened gives an empty
// string, so a caller sees it as a failed comparison or search.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shell's own lookup decides: `command -v` exits with 0 only when the name resolves to
// something it can run.
bool Found(const std::string& program) { return RunProgram("command -v " + program).status == 0; }

// The "Key=value" lines of a desktop entry's main group.
std::map<std::string, std::string> DesktopKeys(const fs::path& entry) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(ReadFile(entry));
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    // Splits at the first '=', so a value may hold more of them: "Exec=a --b=c" gives the key Exec
    // and the value "a --b=c". Group headings and blank lines have no '=' and are skipped. emplace
    // keeps the first value of a repeated key, so a later group cannot replace one from the main
    // group.
    if (equals != std::string::npos) keys.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  return keys;
}

// The text with every run of white space made one space.
std::string OneSpaced(const std::string& text) {
  // White space at either end also becomes one space and is not trimmed; the manual page test
  // searches with a space on both sides.
  return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// One option line of --help: the option with its argument, and what it does.
struct HelpOption {
  std::string synopsis;
  std::string description;
};

std::vector<HelpOption> HelpOptions(const std::string& help) {
  // Two leading spaces, an option with at most one argument after a single space, then at least
  // two spaces before the description. "  --size N  Sets it" would give "--size N" and "Sets it";
  // the double space is what tells an argument from the description.
  static const std::regex line(R"(^  (-\S+(?: \S+)?)  +(\S.*)$)");
  std::vector<HelpOption> options;
  std::istringstream lines(help);
  for (std::string text; std::getline(lines, text);) {
    std::smatch match;
    // The whole line must match, so headings, usage text and continuation lines of the help are
    // passed over.
    if (std::regex_match(text, match, line)) options.push_back({match[1], match[2]});
  }
  return options;
}

// A prefix this build is installed into. Installs are serialised: each writes the build
// folder's install manifest.
class InstalledGame : public testing::Test {
 protected:
  void SetUp() override {
    // flock holds the lock file for as long as the install command runs, so test processes sharing
    // the build folder wait for one another.
    const ProgramResult install =
        RunProgram("flock " + Quoted(fs::path(TRITHUC_BUILD_DIR) / "install-test.lock") + " " +
                   Quoted(TRITHUC_CMAKE) + " --install " + Quoted(TRITHUC_BUILD_DIR) + " --prefix " +
                   Quoted(prefix));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // half-installed prefix.
    ASSERT_EQ(install.status, 0) << install.output;
  }

  fs::path Program() const { return prefix / "bin/trithuc"; }
  fs::path Share() const { return prefix / "share"; }

  // Must stay declared before prefix: members are initialised in declaration order, and prefix is
  // built from this folder.
  testing_support::TempDir folder;
  const fs::path prefix = folder / "prefix";
};

TEST_F(InstalledGame, LaysOutTheProgramItsFilesAndItsDesktopIntegration) {
  EXPECT_NE(fs::status(Program()).permissions() & fs::perms::owner_exec, fs::perms::none);
  for (const char* file : {"trithuc/settings.json", "trithuc/package/assets/questions_new_1.sqlite",
                           "trithuc/resources/Fonts/DejaVuSans.ttf", "applications/trithuc.desktop",
                           "man/man6/trithuc.6", "doc/trithuc/LICENSE", "doc/trithuc/ASSETS.md",
                           "doc/trithuc/DejaVu-LICENSE.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(Share() / file)) << file;
  }
  EXPECT_TRUE(fs::is_regular_file(Share() / "metainfo" / (kAppId + ".metainfo.xml")));
  const auto icon = engine::Sprite::LoadPng(Share() / "icons/hicolor/256x256/apps/trithuc.png");
  // Fatal, because the size checks below dereference the loaded image. They hold the picture to
  // the size its folder name promises.
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Width(), 256);
  EXPECT_EQ(icon->Height(), 256);
}

TEST_F(InstalledGame, DesktopEntryStartsTheInstalledProgramWithTheInstalledIcon) {
  // The keys are read with at(), which throws for a missing key, so an entry lacking one fails the
  // test.
  const auto keys = DesktopKeys(Share() / "applications/trithuc.desktop");
  EXPECT_EQ(keys.at("Name"), "Đỉnh Tri Thức");
  // rfind from position 0 can only match at the start, so Game has to be the first category.
  EXPECT_EQ(keys.at("Categories").rfind("Game;", 0), 0u) << keys.at("Categories");
  // The value of Exec is taken whole as a file name under bin, so an argument after the program
  // name would make the path not exist.
  EXPECT_TRUE(fs::exists(prefix / "bin" / keys.at("Exec"))) << keys.at("Exec");
  EXPECT_TRUE(fs::exists(Share() / "icons/hicolor/256x256/apps" / (keys.at("Icon") + ".png"))) << keys.at("Icon");
}

TEST_F(InstalledGame, MetainfoReleaseIsTheProgramsVersion) {
  const ProgramResult version = RunProgram(Quoted(Program()) + " --version");
  ASSERT_EQ(version.status, 0) << version.output;
  EXPECT_EQ(version.output, std::string("trithuc ") + TRITHUC_VERSION + "\n");
  const std::string metainfo = ReadFile(Share() / "metainfo" / (kAppId + ".metainfo.xml"));
  // The macro is a string literal joined to its neighbours. The closing quote is part of the
  // search, so a version 1.2 would not be found in "1.20".
  EXPECT_NE(metainfo.find("<release version=\"" TRITHUC_VERSION "\""), std::string::npos) << metainfo;
  EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">trithuc.desktop</launchable>"), std::string::npos);
}

TEST_F(InstalledGame, DesktopEntryAndMetainfoPassTheirValidators) {
  // Skips only when both tools are missing; with one of them installed, that half still runs.
  if (!Found("desktop-file-validate") && !Found("appstreamcli")) {
    GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed (scripts/setup installs them)";
  }
  if (Found("desktop-file-validate")) {
    const ProgramResult entry = RunProgram("desktop-file-validate " + Quoted(Share() / "applications/trithuc.desktop"));
    EXPECT_EQ(entry.status, 0) << entry.output;
    EXPECT_EQ(entry.output, "") << "hints count as faults";
  }
  if (Found("appstreamcli")) {
    const fs::path metainfo = Share() / "metainfo" / (kAppId + ".metainfo.xml");
    // --no-net keeps the validator from fetching the links in the metainfo, so the result does not
    // depend on a network.
    const ProgramResult file = RunProgram("appstreamcli validate --no-net " + Quoted(metainfo));
    EXPECT_EQ(file.status, 0) << file.output;
    // The tree check also finds the entry the metainfo launches.
    const ProgramResult tree = RunProgram("appstreamcli validate-tree --no-net " + Quoted(prefix));
    EXPECT_EQ(tree.status, 0) << tree.output;
  }
}

TEST_F(InstalledGame, ManualPageRendersEveryOptionOfTheHelp) {
  if (!Found("groff") || !Found("man")) GTEST_SKIP() << "groff or man is not installed";
  const fs::path page = Share() / "man/man6/trithuc.6";
  // -z drops the formatted page and -ww turns on every warning, so what is left in the output is
  // complaints about the page's source.
  const ProgramResult warnings = RunProgram("groff -man -Tutf8 -k -ww -z " + Quoted(page));
  EXPECT_EQ(warnings.output, "");
  // cat stands in for the pager so the command ends by itself, the wide page limits line breaks,
  // and the UTF-8 locale keeps the Vietnamese letters.
  const ProgramResult shown =
      RunProgram("LC_ALL=C.UTF-8 MANPAGER=cat MANWIDTH=250 man --warnings -l " + Quoted(page));
  ASSERT_EQ(shown.status, 0) << shown.output;
  EXPECT_NE(shown.output.find("trithuc - Đỉnh Tri Thức: the fifteen-question quiz"), std::string::npos)
      << shown.output;

  const ProgramResult help = RunProgram(Quoted(Program()) + " --help");
  const std::vector<HelpOption> options = HelpOptions(help.output);
  // Guards the loop below: if the help's layout changed and the pattern matched nothing, the loop
  // would pass without comparing an option.
  ASSERT_GE(options.size(), 13u) << help.output;
  const std::string rendered = OneSpaced(shown.output);
  for (const HelpOption& option : options) {
    // The spaces around the text stop an option from matching inside a longer word, and the
    // description must follow its own synopsis directly.
    EXPECT_NE(rendered.find(" " + option.synopsis + " " + OneSpaced(option.description) + " "), std::string::npos)
        << option.synopsis << "  " << option.description;
  }
}

// Keeps one question per level in the installed package: the game then plays on it
// only if it reads its package from the prefix. Returns the letter of level 1's right answer.
char OneQuestionPerLevel(const fs::path& database) {
  questions::Connection connection(database);
  // The inner query picks the lowest id of each level q, and every other row is deleted from the
  // installed file itself.
  connection.Prepare("DELETE FROM question WHERE id NOT IN (SELECT MIN(id) FROM question GROUP BY q)").Step();
  questions::Statement right = connection.Prepare("SELECT TrueCase FROM question WHERE q = 1");
  // The question mark reports that level 1 has no question; the caller checks for it before
  // building a button name.
  if (!right.Step()) return '?';
  // TrueCase counts from 1, so 1 gives 'A' and 3 gives 'A' + 3 - 1 = 'C'.
  return static_cast<char>('A' + right.ColumnInt(0) - 1);
}

TEST_F(InstalledGame, RunsFromAnotherFolderOnTheFilesOfItsPrefix) {
  const fs::path installedPackage = Share() / "trithuc/package";
  const fs::path installedDatabase = installedPackage / "assets/questions_new_1.sqlite";
  const char right = OneQuestionPerLevel(installedDatabase);
  ASSERT_NE(right, '?');
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  // A first Play opens the tutorial, so btnPlay is clicked twice before the answer; a right answer
  // 'C' makes the last click btnC. The stream is a temporary, so the file is closed at the end of
  // this statement, before the program reads it.
  std::ofstream(elsewhere / "play.txt") << "wait 3.5\nframe\nclick tgSound\nclick btnPlay\nwait 8\n"
                                           "click btnPlay\nwait 1\nclick btn"
                                        << right << "\nwait 2.1\ndump\nquit\n";

  // The folder change comes first: play.txt is a relative path, and the current folder then offers
  // no game files to fall back on.
  const ProgramResult run = RunProgram("cd " + Quoted(elsewhere) + " && " +
                                       HeadlessCommand(Quoted(Program()), folder.Path()) +
                                       " --script play.txt --trace -");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("lblLevel \"CÂU: 2\""), std::string::npos) << "the right answer climbs a rung";
  int packageReads = 0;
  for (const auto& request : run.Trace("http")) {
    const std::string url = request.value("url", "");
    // Requests that do not read the package have other schemes and are not counted.
    if (url.rfind("jar:", 0) != 0) continue;
    ++packageReads;
    EXPECT_EQ(url.rfind("jar:file://" + installedPackage.string() + "!/", 0), 0u) << url;
  }
  // Without this count the loop would also pass when the trace held no package read.
  EXPECT_GT(packageReads, 0) << "the database is copied from the package";
  const auto copied = questions::DataService::OpenFile(folder / "data/questions_new_1.sqlite").GetAllQuestions();
  const auto installed = questions::DataService::OpenFile(installedDatabase).GetAllQuestions();
  // The installed database was cut to one question per level above, so a copy taken from an uncut
  // package would differ here.
  EXPECT_TRUE(copied == installed) << copied.size() << " questions copied, " << installed.size() << " installed";
}

}  // namespace
