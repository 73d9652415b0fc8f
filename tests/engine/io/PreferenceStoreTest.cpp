/*
 * Checks a key-value preference store through its file: values go in through one store object, are
 * written out, and are read back by a second object opened on the same path, so the comparison
 * covers what reached the disk. A typed list of entries drives the round trip, and two
 * parameterised suites feed hand-written file contents to the loader. The later tests use up file
 * descriptors or kill forked children to see which values survive. Loading can log from the
 * constructor, so a log capture has to exist before the store it watches.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "IoTestSupport.h"
#include "engine/io/PreferenceStore.h"
#include "support/ForkedChild.h"

namespace engine {
namespace {

using test::LogCapture;
using test::ReadFile;
using test::TempDir;
using test::TraceCapture;
using test::WriteFile;

using Value = std::variant<std::int32_t, float, std::string>;

struct Entry {
  std::string key;
  Value value;
};

// Picks the setter from the type the variant holds. The variant has three alternatives, so the
// last branch can only be text and std::get cannot throw there.
void Write(PreferenceStore& store, const Entry& entry) {
  if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
    store.SetInt(entry.key, *number);
  } else if (const auto* real = std::get_if<float>(&entry.value)) {
    store.SetFloat(entry.key, *real);
  } else {
    store.SetText(entry.key, std::get<std::string>(entry.value));
  }
}

// Compares the bytes because == gives the wrong answer for two of the entries: -0.0f == 0.0f is
// true although the sign is lost, and a NaN is not equal even to itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Reads back an entry with the getter of its own type, and checks that the getters of
// the other types answer their fallbacks (an int stays an int, a float a float).
void ExpectStored(const PreferenceStore& store, const Entry& entry) {
  SCOPED_TRACE("key \"" + entry.key + "\"");
  // A fatal failure returns from this helper only; the calling test goes on with its next entry,
  // and the trace above names the key that failed.
  ASSERT_TRUE(store.HasKey(entry.key));
  // None of the three fallbacks is a value any test stores, so a getter that answers its fallback
  // cannot be mistaken for one that found the key.
  constexpr std::int32_t kIntFallback = -424242;
  constexpr float kFloatFallback = -4242.5f;
  const std::string kTextFallback = "fallback";
  if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
    EXPECT_EQ(store.GetInt(entry.key, kIntFallback), *number);
    // An int is also readable as a float, while a float is not readable as an int (checked below).
    // The cast gives the expected rounding: INT_MAX, 2147483647, becomes 2147483648.0f on both
    // sides.
    EXPECT_EQ(store.GetFloat(entry.key, kFloatFallback), static_cast<float>(*number));
    EXPECT_EQ(store.GetText(entry.key, kTextFallback), kTextFallback);
  } else if (const auto* real = std::get_if<float>(&entry.value)) {
    EXPECT_TRUE(SameBits(store.GetFloat(entry.key, kFloatFallback), *real))
        << store.GetFloat(entry.key, kFloatFallback) << " vs " << *real;
    EXPECT_EQ(store.GetInt(entry.key, kIntFallback), kIntFallback);
    EXPECT_EQ(store.GetText(entry.key, kTextFallback), kTextFallback);
  } else {
    EXPECT_EQ(store.GetText(entry.key, kTextFallback), std::get<std::string>(entry.value));
    EXPECT_EQ(store.GetInt(entry.key, kIntFallback), kIntFallback);
    EXPECT_TRUE(SameBits(store.GetFloat(entry.key, kFloatFallback), kFloatFallback));
  }
}

// Covers the ends of each type's range, the special floats, an empty key, a key with a leading
// space and non-ASCII text. TEXT_NUL passes its length, 6 + 1 + 5 = 12, because a string built
// from the bare literal would stop at the NUL. The list is built on the first call and shared
// afterwards.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {"HIGH_SCORE", std::int32_t{0}},
      {"PLAY_PREF_SOUND", std::int32_t{1}},
      {"NEGATIVE", std::int32_t{-1}},
      {"INT_MIN", std::numeric_limits<std::int32_t>::min()},
      {"INT_MAX", std::numeric_limits<std::int32_t>::max()},
      {"FLOAT_WHOLE", 1.0f},
      {"FLOAT_TENTH", 0.1f},
      {"FLOAT_NEGATIVE_ZERO", -0.0f},
      {"FLOAT_TINY", std::numeric_limits<float>::denorm_min()},
      {"FLOAT_MAX", std::numeric_limits<float>::max()},
      {"FLOAT_LOWEST", std::numeric_limits<float>::lowest()},
      {"FLOAT_INF", std::numeric_limits<float>::infinity()},
      {"FLOAT_MINUS_INF", -std::numeric_limits<float>::infinity()},
      {"FLOAT_NAN", std::numeric_limits<float>::quiet_NaN()},
      {"TEXT_EMPTY", std::string()},
      {"TEXT_VIETNAMESE", std::string("Đỉnh Tri Thức – câu hỏi số 15")},
      {"TEXT_ESCAPES", std::string("quote \" backslash \\ line\nbreak\ttab {\"json\":1}")},
      {"TEXT_NUL", std::string("before\0after", 12)},
      {" PLAY_PREF_DAILY_TIME", std::string("638412345678901234")},
      {"", std::int32_t{7}},
      {"khóa tiếng Việt", 2.5f},
  };
  return entries;
}

TEST(PreferenceStoreTest, EveryTypeRoundTripsExactlyThroughTheFile) {
  TempDir dir;
  // Nothing here creates the "prefs" folder, so Save has to make the missing parent itself.
  const auto file = dir / "prefs" / "store.json";
  {
    PreferenceStore store(file);
    for (const Entry& entry : Entries()) Write(store, entry);
    // Reads the values from memory before any save; the same check on the reopened store then
    // isolates what the file format does to them.
    for (const Entry& entry : Entries()) ExpectStored(store, entry);
    ASSERT_TRUE(store.Save());
  }
  // Opened after the first store is gone, so the empty log speaks for the loading of the file
  // alone.
  LogCapture log;
  PreferenceStore reopened(file);
  EXPECT_TRUE(log.lines.empty());
  for (const Entry& entry : Entries()) ExpectStored(reopened, entry);
  // Entries that come from the file do not count as unsaved changes.
  EXPECT_FALSE(reopened.IsDirty());
}

TEST(PreferenceStoreTest, AbsentKeysAndReplacedTypesAnswerTheFallback) {
  TempDir dir;
  PreferenceStore store(dir / "store.json");
  EXPECT_FALSE(store.HasKey("MISSING"));
  EXPECT_EQ(store.GetInt("MISSING"), 0);
  EXPECT_EQ(store.GetInt("MISSING", 9), 9);
  EXPECT_EQ(store.GetFloat("MISSING", 1.5f), 1.5f);
  EXPECT_EQ(store.GetText("MISSING", "none"), "none");

  // A write of another type replaces the value and its type.
  store.SetInt("KEY", 3);
  store.SetText("KEY", "three");
  // ExpectStored also asks the int getter for its fallback, so a 3 left behind from the earlier
  // write would show up here.
  ExpectStored(store, {"KEY", std::string("three")});
  store.SetFloat("KEY", 3.25f);
  ExpectStored(store, {"KEY", 3.25f});
  store.SetInt("KEY", 4);
  ExpectStored(store, {"KEY", std::int32_t{4}});
}

TEST(PreferenceStoreTest, FlushWritesOnlyWhatIsNotYetOnDisk) {
  TempDir dir;
  const auto file = dir / "store.json";
  PreferenceStore store(file);
  EXPECT_FALSE(store.IsDirty());
  // Flush answers true when there is nothing to write: true means that nothing is left unsaved,
  // not that a file was written.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(file)) << "an untouched store writes nothing";

  store.SetInt("PLAY_PREF_MUSIC", 1);
  EXPECT_TRUE(store.IsDirty());
  EXPECT_FALSE(std::filesystem::exists(file)) << "a write waits for the end of the frame";
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.IsDirty());
  // The temporary store reads the file independently of the one under test; it changes nothing, so
  // its destructor has nothing to write.
  EXPECT_EQ(PreferenceStore(file).GetInt("PLAY_PREF_MUSIC"), 1);

  // With the file gone, a Flush that rewrote a clean store would bring it back.
  std::filesystem::remove(file);
  EXPECT_TRUE(store.Flush());
  // Setting an equal value must leave the store clean. If it marked the store dirty, the next
  // Flush would recreate the file just removed.
  store.SetInt("PLAY_PREF_MUSIC", 1);  // the value it already has
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(file));

  store.SetInt("PLAY_PREF_MUSIC", 0);
  EXPECT_TRUE(store.Flush());
  // The fallback 7 differs from the stored 0; with the default fallback a missing key would also
  // read as 0 and the check would prove nothing.
  EXPECT_EQ(PreferenceStore(file).GetInt("PLAY_PREF_MUSIC", 7), 0);
}

TEST(PreferenceStoreTest, SaveWritesAtOnceAndTheDestructorWritesTheRest) {
  TempDir dir;
  const auto file = dir / "store.json";
  PreferenceStore store(file);
  store.SetText(" PLAY_PREF_DAILY_TIME", "123");
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(PreferenceStore(file).GetText(" PLAY_PREF_DAILY_TIME"), "123");

  {
    PreferenceStore other(file);
    // Neither Save nor Flush follows, so the value can reach the file only through the destructor
    // at the closing brace.
    other.SetInt("HIGH_SCORE", 900);
  }
  EXPECT_EQ(PreferenceStore(file).GetInt("HIGH_SCORE"), 900);
}

// A write in place could be cut short by a kill and leave half a store; replacing the
// file by rename cannot. A hard link to the old file tells the two apart: a rename leaves
// the old content under the link, a write in place changes it.
TEST(PreferenceStoreTest, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
  TempDir dir;
  const auto file = dir / "store.json";
  PreferenceStore store(file);
  store.SetInt("HIGH_SCORE", 1);
  ASSERT_TRUE(store.Save());
  // The link is a second name for the same file on disk. After the next write it must still read 1
  // while store.json reads 2.
  std::filesystem::create_hard_link(file, dir / "before.json");

  store.SetInt("HIGH_SCORE", 2);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore(dir / "before.json").GetInt("HIGH_SCORE"), 1);
  EXPECT_EQ(PreferenceStore(file).GetInt("HIGH_SCORE"), 2);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order, so the names are sorted first. The exact
  // comparison makes a leftover temporary file fail as a third name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"before.json", "store.json"}));
}

TEST(PreferenceStoreTest, DeleteAllEmptiesTheStoreOnDisk) {
  TempDir dir;
  const auto file = dir / "store.json";
  PreferenceStore store(file);
  store.SetInt("A", 1);
  store.SetText("B", "b");
  ASSERT_TRUE(store.Save());

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("A"));
  EXPECT_FALSE(store.HasKey("B"));
  // The wipe happens in memory first and counts as an unsaved change, so the file keeps its old
  // entries until the Flush below.
  EXPECT_TRUE(store.IsDirty());
  ASSERT_TRUE(store.Flush());

  PreferenceStore reopened(file);
  EXPECT_FALSE(reopened.HasKey("A"));
  EXPECT_FALSE(reopened.HasKey("B"));
}

TEST(PreferenceStoreTest, TracesEveryWriteAndTheWipe) {
  TempDir dir;
  TraceCapture trace;
  PreferenceStore store(dir / "store.json");
  store.SetInt("PLAY_PREF_SOUND", 0);
  store.SetInt("PLAY_PREF_SOUND", 0);  // unchanged, still a write
  store.SetFloat("VOLUME", 0.1f);
  store.SetText("NAME", "Đỉnh");
  store.DeleteAll();

  // The float must be traced in its short decimal form: 0.1f widened to double is about
  // 0.100000001490116, which would not equal the 0.1 expected here. The repeated write of 0
  // appears twice because writes are traced even when the value stays the same.
  const std::vector<nlohmann::json> expected = {
      {{"key", "PLAY_PREF_SOUND"}, {"value", 0}},
      {{"key", "PLAY_PREF_SOUND"}, {"value", 0}},
      {{"key", "VOLUME"}, {"value", 0.1}},
      {{"key", "NAME"}, {"value", "Đỉnh"}},
      {{"action", "delete_all"}},
  };
  EXPECT_EQ(trace.Events("pref"), expected);
}

TEST(PreferenceStoreTest, InvalidUtf8IsStoredReplacedAndStillSaves) {
  TempDir dir;
  const auto file = dir / "store.json";
  PreferenceStore store(file);
  // 0xC3 opens a two-byte sequence that never gets its second byte, and 0xFF cannot occur in UTF-8
  // at all. Each is replaced by U+FFFD, the bytes EF BF BD. The literals are split before "b"
  // because it is a hex digit and would otherwise be read as part of the \xFF escape.
  store.SetText("K\xC3",
                "a\xFF"
                "b");
  const std::string replaced =
      "a\xEF\xBF\xBD"
      "b";
  // The key is cleaned in the same way as the text, so the entry is found under the replaced
  // spelling.
  EXPECT_EQ(store.GetText("K\xEF\xBF\xBD"), replaced);
  ASSERT_TRUE(store.Save());

  LogCapture log;
  PreferenceStore reopened(file);
  EXPECT_TRUE(log.Of(LogLevel::Warning).empty());
  EXPECT_EQ(reopened.GetText("K\xEF\xBF\xBD"), replaced);
}

TEST(PreferenceStoreTest, AFailedSaveStaysDirtyAndIsLoggedOnce) {
  TempDir dir;
  // A regular file stands where the parent folder belongs, so the folder cannot be created and
  // both write attempts below fail.
  WriteFile(dir / "blocker", "a file where the store's folder should be");
  LogCapture log;
  PreferenceStore store(dir / "blocker" / "store.json");
  store.SetInt("A", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetInt("A"), 1);
  // Two attempts failed, Flush and then Save, but the log holds one error: a failure that repeats
  // is not reported again.
  ASSERT_EQ(log.Of(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Of(LogLevel::Error)[0].find("store.json"), std::string::npos);

  // Once the way is clear the same store writes again.
  std::filesystem::remove(dir / "blocker");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore(dir / "blocker" / "store.json").GetInt("A"), 1);
}

// One set of loader input. In the first suite `content` is the whole file; in the second it is
// only the JSON value of entry "A". `name` becomes the end of the test's name, so it may hold only
// letters, digits and underscores.
struct DamagedCase {
  const char* name;
  std::string content;
};

class PreferenceStoreDamageTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(PreferenceStoreDamageTest, IsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
  TempDir dir;
  const auto file = dir / "store.json";
  // An earlier damaged copy is kept, not overwritten.
  WriteFile(dir / "store.json.damaged-1", "earlier");
  WriteFile(file, GetParam().content);

  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("A"));
    // The ForeignObject case has a HIGH_SCORE of 5 at its top level; an object without the store's
    // own format must not have its keys taken over.
    EXPECT_FALSE(store.HasKey("HIGH_SCORE"));
    EXPECT_FALSE(store.IsDirty());
    ASSERT_EQ(log.Of(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Of(LogLevel::Warning)[0].find("damaged"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "store.json.damaged-1"), "earlier");
    // Number 1 is taken by the earlier copy, so this one gets the next number, 2, with its bytes
    // unchanged.
    EXPECT_EQ(ReadFile(dir / "store.json.damaged-2"), GetParam().content);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Written by the destructor: after the damaged file was moved away, the store creates a fresh
    // one at the same path.
    store.SetInt("HIGH_SCORE", 5);
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("HIGH_SCORE"), 5);
  // Still the one warning from the first load; the reopened file added none.
  EXPECT_EQ(log.Of(LogLevel::Warning).size(), 1u);
}

// Stops right after "entries":, so a case that wants a complete file adds the entries object and
// the outer closing brace itself.
const std::string kGoodHead = R"({"format":"trithuc-preferences","version":1,"entries":)";

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// From bytes that are not JSON to valid JSON with a wrong header; all must be refused whole.
// Garbage passes its length because of the NULs inside it, which would otherwise end the string
// early.
INSTANTIATE_TEST_SUITE_P(
    Contents, PreferenceStoreDamageTest,
    testing::Values(DamagedCase{"Garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 18)},
                    DamagedCase{"Empty", ""},
                    DamagedCase{"Truncated", kGoodHead + R"({"A":{"int":1},"B":{"te)"},
                    DamagedCase{"ArrayInsteadOfObject", "[1,2,3]"},
                    DamagedCase{"ForeignObject", R"({"A":1,"HIGH_SCORE":5})"},
                    DamagedCase{"UnknownVersion",
                                R"({"format":"trithuc-preferences","version":99,"entries":{}})"},
                    DamagedCase{"FormatNotText", R"({"format":7,"version":1,"entries":{}})"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// One bad entry beside good ones: the good ones stay (a high score must not vanish), the
// original is kept aside and the file is rewritten without the bad entry at once.
class PreferenceStoreBadEntryTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(PreferenceStoreBadEntryTest, KeepsEveryOtherEntryAndSetsTheOriginalAside) {
  TempDir dir;
  const auto file = dir / "store.json";
  // For the parameter 7 this gives {"HIGH_SCORE":{"int":420},"A":7,"NAME":{...}} as the entries.
  // The last three braces close NAME, the entries and the whole file.
  const std::string content =
      kGoodHead + R"({"HIGH_SCORE":{"int":420},"A":)" + GetParam().content + R"(,"NAME":{"text":"Người chơi"}}})";
  WriteFile(file, content);

  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("HIGH_SCORE"), 420);
    EXPECT_EQ(store.GetText("NAME"), "Người chơi");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_FALSE(store.IsDirty()) << "the kept entries are already on disk";
  }
  // Counted after the store is destroyed, so the figure covers both its loading and its
  // destructor.
  ASSERT_EQ(log.Of(LogLevel::Warning).size(), 1u);
  const std::string warning = log.Of(LogLevel::Warning)[0];
  // The two kept entries are HIGH_SCORE and NAME, which stand before and after the bad one:
  // reading must go on past it.
  EXPECT_NE(warning.find("dropped \"A\", kept 2"), std::string::npos) << warning;
  EXPECT_NE(warning.find((dir / "store.json.damaged-1").string()), std::string::npos) << warning;
  EXPECT_EQ(ReadFile(dir / "store.json.damaged-1"), content);

  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("HIGH_SCORE"), 420);
  EXPECT_FALSE(reopened.HasKey("A"));
  EXPECT_EQ(log.Of(LogLevel::Warning).size(), 1u) << "the rewritten file is sound";
}

// Each value is valid JSON, so only the entry is at fault, not the file. 2147483648 is one more
// than the largest 32-bit int, and 1e300 fits a double but lies far above the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Entries, PreferenceStoreBadEntryTest,
    testing::Values(DamagedCase{"TextWhereIntBelongs", R"({"int":"one"})"},
                    DamagedCase{"IntOutOfRange", R"({"int":2147483648})"},
                    DamagedCase{"FloatOutOfRange", R"({"float":1e300})"},
                    DamagedCase{"UnknownType", R"({"bool":true})"},
                    DamagedCase{"TwoTypes", R"({"int":1,"text":"x"})"},
                    DamagedCase{"NotAnObject", "7"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// Holds every free file descriptor (under a lowered limit) until released, so that any
// open in between fails with "too many open files".
class DescriptorsExhausted {
 public:
  // Descriptor 0 must be open, as every held descriptor is a copy of it.
  DescriptorsExhausted() {
    ::getrlimit(RLIMIT_NOFILE, &saved);
    // dup returns the lowest free number, so the probe shows where the free descriptors begin.
    const int probe = ::dup(0);
    ::close(probe);
    rlimit low = saved;
    // The limit is one above the highest number allowed. With a probe of 5 it becomes 21, leaving
    // 5 to 20, at most 16 copies to make. Only the soft limit is lowered, so it can be raised
    // again without privileges.
    low.rlim_cur = static_cast<rlim_t>(probe) + 16;
    ::setrlimit(RLIMIT_NOFILE, &low);
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) held.push_back(fd);
  }
  ~DescriptorsExhausted() { Release(); }
  // A copy would close the same descriptor numbers a second time, by when they might belong to
  // other files.
  DescriptorsExhausted(const DescriptorsExhausted&) = delete;
  DescriptorsExhausted& operator=(const DescriptorsExhausted&) = delete;

  // May run more than once: the list is empty after the first call, and setting the saved limit
  // again changes nothing.
  void Release() {
    for (int fd : held) ::close(fd);
    held.clear();
    ::setrlimit(RLIMIT_NOFILE, &saved);
  }

 private:
  rlimit saved{};
  std::vector<int> held;
};

// A store file that cannot be read is not damage: nothing is set aside, nothing is
// written over it while it stays unreadable, and once it reads its entries join the
// values written meanwhile.
TEST(PreferenceStoreTest, AFileThatCannotBeReadIsRetriedAndNeverWrittenOver) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> makeUnreadable;
    std::function<void(const std::filesystem::path&)> makeReadable;
  };
  // Declared before the cases because their lambdas hold it by reference: one case fills it to use
  // up the descriptors, and a reset gives them back.
  std::optional<DescriptorsExhausted> exhausted;
  const auto storeWithHighScore = [](const std::filesystem::path& file) {
    // The temporary store is destroyed at the end of this statement, and its destructor writes the
    // file; on return the score is on disk.
    PreferenceStore(file).SetInt("HIGH_SCORE", 420);
  };
  const std::vector<Case> cases = {
      {"a folder in its place", [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
       [&](const auto& file) {
         std::filesystem::remove_all(file);
         storeWithHighScore(file);
       }},
      {"too many open files",
       [&](const auto& file) {
         // The order matters: once the descriptors are used up, this file could not be written
         // either.
         storeWithHighScore(file);
         exhausted.emplace();
       },
       [&](const auto&) { exhausted.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto file = dir / "store.json";
    c.makeUnreadable(file);
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("HIGH_SCORE"));
    store.SetInt("NUM_PLAY", 3);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    // Released before the checks, since `untouched` below must be able to open the file. In the
    // folder case there is nothing to release.
    exhausted.reset();
    // One warning covers the load, the failed Flush and the failed Save together.
    ASSERT_EQ(log.Of(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Of(LogLevel::Warning)[0].find("cannot be read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "store.json.damaged-1")) << "not damage";
    if (std::filesystem::is_directory(file)) {
      EXPECT_TRUE(std::filesystem::exists(file / "inside"));
    } else {
      PreferenceStore untouched(file);
      // The file still has the score and lacks NUM_PLAY, so neither failed write touched it.
      EXPECT_EQ(untouched.GetInt("HIGH_SCORE"), 420);
      EXPECT_FALSE(untouched.HasKey("NUM_PLAY"));
    }

    c.makeReadable(file);
    // This Flush must read the file before writing it. The 420 comes from the file and the 3 from
    // memory; writing memory alone would lose the score.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("HIGH_SCORE"), 420);
    EXPECT_EQ(store.GetInt("NUM_PLAY"), 3);
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("HIGH_SCORE"), 420);
    EXPECT_EQ(reopened.GetInt("NUM_PLAY"), 3);
  }
}

// Runs `child` in a forked process that must end by SIGKILL; fails the test otherwise.
template <class Child>
void ExpectKilledChild(Child child) {
  // The child gets its own copy of memory, so what `child` changes through captured references is
  // invisible to the parent; only files carry results back.
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    child();
    ::_exit(1);  // the child was to be killed before it got here
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // A failed assertion leaves this helper only, and the test goes on to its own checks. The exit
  // code is read just when the child did exit normally, the one case where it has a meaning.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(PreferenceStoreTest, KeepsTheWritesOfAFrameWhenTheProcessIsKilledRightAfterIt) {
  TempDir dir;
  const auto file = dir / "store.json";
  {
    PreferenceStore earlier(file);
    earlier.SetInt("NUM_PLAY", 1);
  }
  ExpectKilledChild([&] {
    PreferenceStore store(file);
    store.SetInt("HIGH_SCORE", 12345);
    store.SetFloat("VOLUME", 0.3f);
    store.SetText("NAME", "Người chơi");
    // Reads the 1 left by the earlier store and writes 2, so the final count also shows that the
    // child had loaded the existing file.
    store.SetInt("NUM_PLAY", store.GetInt("NUM_PLAY") + 1);
    // The one chance to write: SIGKILL cannot be caught, so the store's destructor does not run in
    // the child.
    store.Flush();  // the end of the frame that wrote them
    ::kill(::getpid(), SIGKILL);
  });

  LogCapture log;
  PreferenceStore store(file);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(store.GetInt("HIGH_SCORE"), 12345);
  EXPECT_TRUE(SameBits(store.GetFloat("VOLUME"), 0.3f));
  EXPECT_EQ(store.GetText("NAME"), "Người chơi");
  EXPECT_EQ(store.GetInt("NUM_PLAY"), 2);
}

// The child counts frames, writing two keys that must always agree and reporting each
// flushed frame over a pipe; the parent kills it at a varying point. Whatever the point,
// the store loads cleanly, agrees with itself and holds at least the last reported frame.
TEST(PreferenceStoreTest, AKillAtAnyMomentNeverLosesAFlushedFrameNorBreaksTheStore) {
  TempDir dir;
  const auto file = dir / "store.json";
  // Length and letter both follow from the frame number: frame 8 gives 2001 times 'i', frame 30
  // gives 2002 times 'e'. A FRAME and a PAD from neighbouring frames therefore cannot match.
  auto padFor = [](std::int32_t frame) { return std::string(2000 + frame % 7, 'a' + frame % 26); };

  // These count the frames reported within one round, not frame numbers. The folder outlives the
  // rounds, so each child goes on from the frame that the killed one left.
  for (std::int32_t killAfter : {1, 3, 8, 17, 30, 41}) {
    SCOPED_TRACE("kill after frame " + std::to_string(killAfter));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipeEnds[0]);
      PreferenceStore store(file);
      // A missing FRAME reads as 0, so the very first round starts at frame 1.
      for (std::int32_t frame = store.GetInt("FRAME") + 1;; ++frame) {
        store.SetInt("FRAME", frame);
        store.SetText("PAD", padFor(frame));
        if (!store.Flush()) ::_exit(2);
        // Reported only after Flush has succeeded, so each number the parent reads stands for a
        // frame already written. The exit codes 2 and 3 tell a failed flush from a failed report.
        if (::write(pipeEnds[1], &frame, sizeof frame) != sizeof frame) ::_exit(3);
      }
    }
    ::close(pipeEnds[1]);
    testing_support::ForkedChild child(pid);
    std::int32_t reported = 0;
    for (std::int32_t seen = 0; seen < killAfter; ++seen) {
      // The parent has closed its own writing end, so if the child dies early this read returns 0
      // and the test fails instead of waiting for ever.
      ASSERT_EQ(::read(pipeEnds[0], &reported, sizeof reported),
                static_cast<ssize_t>(sizeof reported));
    }
    const std::optional<int> status = child.Kill();
    ::close(pipeEnds[0]);
    // The child must have ended by a signal; an exit with code 2 or 3 fails here.
    ASSERT_TRUE(status && WIFSIGNALED(*status));

    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(log.lines.empty());
    std::int32_t frame = store.GetInt("FRAME");
    // Not an equality, because the child runs on until the kill lands: with frame 3 reported last,
    // the file may already hold frame 5.
    EXPECT_GE(frame, reported);
    // Checked against the frame that was loaded, not the reported one: both keys must come from
    // the same flush.
    EXPECT_EQ(store.GetText("PAD"), padFor(frame));
    EXPECT_FALSE(std::filesystem::exists(dir / "store.json.damaged-1"));
  }
}

}  // namespace
}  // namespace engine
