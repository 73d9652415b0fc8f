// Whole-file reads: every way a read can fail is a value for the caller, never a throw.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {

using test::TempDir;
using test::WriteFile;

TEST(TextFileTest, ReadsTheBytesOrSaysWhyNot) {
  const std::string bytes("line\r\n\0binary\xff", 14);
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    TextFile::Failure failure;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a file", [&](const auto& file) { WriteFile(file, bytes); }, TextFile::Failure::None, ""},
      {"no file", [](const auto&) {}, TextFile::Failure::Missing, "no such file"},
      {"a folder", [](const auto& file) { std::filesystem::create_directories(file); }, TextFile::Failure::Unreadable,
       "it is a folder"},
      // Opening a FIFO for reading would wait for a writer forever.
      {"a FIFO", [](const auto& file) { ::mkfifo(file.c_str(), 0600); }, TextFile::Failure::Unreadable,
       "it is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir / "file");
    const TextFile::Outcome read = TextFile::Load(dir / "file");
    EXPECT_EQ(read.failure, c.failure);
    EXPECT_EQ(read.reason, c.reason);
    EXPECT_EQ(read.content, c.failure == TextFile::Failure::None ? std::optional<std::string>(bytes) : std::nullopt);
    EXPECT_EQ(TextFile::Read(dir / "file"), read.content);
  }
}

}  // namespace
}  // namespace engine
