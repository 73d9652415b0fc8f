#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using test::LogCapture;
using test::TempDir;
using test::WriteFile;

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "Pelikit/Files/config_app_local-android.txt", R"({"IsOn":1})");
    WriteFile(dir / "Pelikit/Files/strings.json", "[]");
    WriteFile(dir / "Audios/click.ogg", std::string("Og\0gS\xff", 6));
    WriteFile(dir / "Audios/click.wav", "RIFF");
    WriteFile(dir / "Prefabs/Toast.v2.txt", "dotted");
    WriteFile(dir / "Noextension", "bare");
    std::filesystem::create_directories(dir / "Folder.txt");
    WriteFile(dir / "outside.txt", "outside");
  }

  TempDir dir;
  Resources resources{dir / "root"};
};

TEST_F(ResourcesTest, FindsAFileByPathWithoutExtension) {
  Resources shipped(dir.Path());
  EXPECT_EQ(shipped.ReadText("Pelikit/Files/config_app_local-android"), R"({"IsOn":1})");
  EXPECT_EQ(shipped.ReadText("Pelikit/Files/strings"), "[]");
  EXPECT_EQ(shipped.ReadText("Prefabs/Toast.v2"), "dotted");
  EXPECT_EQ(shipped.Find("Prefabs/Toast.v2"), dir / "Prefabs/Toast.v2.txt");
}

TEST_F(ResourcesTest, ReadsBytesUnchanged) {
  Resources shipped(dir.Path());
  WriteFile(dir / "Data/blob.bin", std::string("Og\0gS\xff\r\n", 8));
  auto content = shipped.ReadBytes("Data/blob");
  ASSERT_TRUE(content);
  const std::vector<std::uint8_t> expected = {'O', 'g', 0, 'g', 'S', 0xFF, '\r', '\n'};
  EXPECT_EQ(*content, expected);
  EXPECT_EQ(shipped.ReadText("Data/blob"), std::string("Og\0gS\xff\r\n", 8));
}

TEST_F(ResourcesTest, ExtensionsAreTriedInTheOrderGiven) {
  Resources shipped(dir.Path());
  EXPECT_EQ(shipped.Find("Audios/click", {".wav", ".ogg"}), dir / "Audios/click.wav");
  EXPECT_EQ(shipped.Find("Audios/click", {".mp3", ".ogg"}), dir / "Audios/click.ogg");
  EXPECT_EQ(shipped.Find("Audios/click", {".mp3"}), std::nullopt);
}

TEST_F(ResourcesTest, SeveralCandidatesResolveByNameWithAWarning) {
  Resources shipped(dir.Path());
  LogCapture log;
  EXPECT_EQ(shipped.Find("Audios/click"), dir / "Audios/click.ogg");
  EXPECT_EQ(log.Of(LogLevel::Warning).size(), 1u);
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNone) {
  Resources shipped(dir / "Pelikit");
  for (const char* path :
       {"Files/none", "Files/config_app_local-android.txt", "", "Files/", "/Files/strings",
        "../outside", "Files/../../outside", "./Files/strings", "Files"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(shipped.Find(path), std::nullopt);
    EXPECT_EQ(shipped.ReadText(path), std::nullopt);
    EXPECT_EQ(shipped.ReadBytes(path), std::nullopt);
  }
  Resources top(dir.Path());
  EXPECT_EQ(top.Find("Noextension"), std::nullopt) << "a resource file has an extension";
  EXPECT_EQ(top.Find("Folder"), std::nullopt) << "a folder is not a resource";
  EXPECT_EQ(resources.ReadText("anything"), std::nullopt) << "a missing root has nothing";
}

}  // namespace
}  // namespace engine
