/*
 * Checks which addresses are accepted for opening, what they are rewritten to, and how they reach
 * the desktop's program. One table drives Resolve alone, which yields the final address or
 * nothing; the other opener tests go through Open and read what it left in the captured trace and
 * log. For real launches, a fixture writes a small shell script into a temporary folder and passes
 * its path as the program to run. That script runs in its own process, so those tests poll its
 * record file before comparing. The mail composer is checked by the exact address it builds.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/EmailComposer.h"
#include "platform/UrlOpener.h"
#include "PlatformTestSupport.h"

namespace platformtest {
namespace {

using platform::LaunchMode;
using platform::StorePages;
using platform::UrlOpener;

// One address and the result Resolve must give for it; nullopt stands for a refused address.
struct Case {
  const char* address;
  std::optional<std::string> opened;
};

TEST(UrlOpener, OpensOnlyWebAndMailAddressesAndTurnsStoreLinksIntoWebPages) {
  const UrlOpener opener(LaunchMode::TraceOnly, StorePages("store.example.com"));
  // Accepted web and mail addresses come back byte for byte, so the upper-case scheme and host
  // stay as typed. A store link is rebuilt from its id alone: "id=vn.game&referrer=x" ends as
  // "id=vn.game". An id that is empty or holds a path is refused, as is a web address without a
  // host or with a line break in it.
  const std::vector<Case> cases = {
      {"https://example.com/a?b=c", "https://example.com/a?b=c"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com/", "HTTPS://Example.com/"},
      {"mailto:someone@example.com?subject=Hi", "mailto:someone@example.com?subject=Hi"},
      {"market://details?id=vn.trithuc.game", "https://store.example.com/store/apps/details?id=vn.trithuc.game"},
      {"market://details?id=vn.game&referrer=x", "https://store.example.com/store/apps/details?id=vn.game"},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"ftp://example.com/", std::nullopt},
      {"/usr/bin/xterm", std::nullopt},
      {"-e", std::nullopt},
      {"http:///no-host", std::nullopt},
      {"https:", std::nullopt},
      {"https://example.com/\nsecond line", std::nullopt},
      {"market://details?id=", std::nullopt},
      {"market://details?id=../../x", std::nullopt},
      {"market://search?q=x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(opener.Resolve(c.address), c.opened) << c.address;

  const UrlOpener noStore(LaunchMode::TraceOnly, StorePages(""));
  EXPECT_EQ(noStore.Resolve("market://details?id=vn.game"), std::nullopt) << "no store host to send it to";
}

TEST(UrlOpener, TracesWhatWouldOpenAndRefusesAFileAddressWithAWarning) {
  // Both captures exist before the first Open, so they cover the two calls below.
  TraceCapture trace;
  LogCapture log;
  UrlOpener opener(LaunchMode::TraceOnly, StorePages("store.example.com"));

  EXPECT_TRUE(opener.Open("market://details?id=vn.trithuc.game"));
  EXPECT_FALSE(opener.Open("file:///home/user/.ssh/id_rsa"));

  // An accepted address is traced after its rewriting, a refused one exactly as it was given.
  const std::vector<nlohmann::json> expected = {
      {{"url", "https://store.example.com/store/apps/details?id=vn.trithuc.game"}, {"action", "open"}},
      {{"url", "file:///home/user/.ssh/id_rsa"}, {"action", "refused"}},
  };
  EXPECT_EQ(trace.Events("open"), expected);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "file:///home/user/.ssh/id_rsa"), 1);
}

TEST(EmailComposer, PercentEncodesRecipientSubjectAndBody) {
  // Encoding works on UTF-8 bytes: "ỗ" is E1 BB 97 and becomes %E1%BB%97. A blank must become %20
  // and a real plus %2B, since a mail program may show a bare "+" as it stands.
  EXPECT_EQ(platform::EmailComposer::Address("hỗ.trợ+game@example.com", "Góp ý & báo lỗi", "Dòng 1\nDòng 2?"),
            "mailto:h%E1%BB%97.tr%E1%BB%A3%2Bgame%40example.com"
            "?subject=G%C3%B3p%20%C3%BD%20%26%20b%C3%A1o%20l%E1%BB%97i"
            "&body=D%C3%B2ng%201%0AD%C3%B2ng%202%3F");
}

// A stand-in for the desktop's opener that appends a record of each call to a file: how
// many arguments it got, then each of them NUL-terminated.
class StandInOpener : public ::testing::Test {
 protected:
  StandInOpener() {
    // The braces put the count and the arguments behind one redirection, and ">>" keeps earlier
    // records, so an unwanted second start shows up as extra text. Without the execute permission
    // set afterwards the script could not be started as a program.
    WriteFile(program, "#!/bin/sh\n"
                       "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } >> \"" +
                           calls.string() + "\"\n");
    ::chmod(program.c_str(), 0755);
  }

  // The calls recorded, once `expected` is among them (or after a few seconds).
  std::string CallsOnce(const std::string& expected) {
    // The script finishes at its own pace, so the file is read again every 10 ms, at most 500
    // times. After that the caller gets whatever is there, and its comparison shows the
    // difference.
    for (int i = 0; i < 500 && ReadFile(calls).find(expected) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ReadFile(calls);
  }
  // The NUL is added as a string of length one, because the literal "\0" would count as empty and
  // add nothing.
  static std::string Record(const std::string& address) { return "1\n" + address + std::string(1, '\0'); }

  // Declared before the two paths, which are built from it: members are initialised in order of
  // declaration.
  TempDir folder;
  std::filesystem::path program = folder / "opener";
  std::filesystem::path calls = folder / "calls";
};

TEST_F(StandInOpener, GetsAnAddressWithSpacesQuotesAndSemicolonsAsOneArgument) {
  UrlOpener opener(LaunchMode::Spawn, StorePages("store.example.com"), program.string());
  // A shell reading this text would split it at the blank, run touch after the semicolon and
  // replace $(id). Arriving as one unchanged argument shows that no shell read it.
  const std::string address = "https://example.com/a b?q=\"x\";touch '" + (folder / "pwned").string() + "'&$(id)";

  ASSERT_TRUE(opener.Open(address));

  // The whole file is compared, so a second record would fail the test too.
  EXPECT_EQ(CallsOnce(Record(address)), Record(address));
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST_F(StandInOpener, IsNeverStartedInTraceOnlyModeOrForARefusedAddress) {
  TraceCapture trace;
  UrlOpener headless(LaunchMode::TraceOnly, StorePages("store.example.com"), program.string());
  UrlOpener desktop(LaunchMode::Spawn, StorePages("store.example.com"), program.string());

  // The call that must start the program comes last. Waiting for its record also gives an unwanted
  // earlier start time to leave one.
  EXPECT_TRUE(headless.Open("https://example.com/headless"));
  EXPECT_FALSE(desktop.Open("file:///etc/hosts"));
  ASSERT_TRUE(desktop.Open("https://example.com/desktop"));

  EXPECT_EQ(CallsOnce(Record("https://example.com/desktop")), Record("https://example.com/desktop"))
      << "only the desktop opener's accepted address started the program";
  // Tracing does not depend on the mode or the outcome: the headless, the refused and the launched
  // address each leave one event.
  EXPECT_EQ(trace.Events("open").size(), 3u);
}

}  // namespace
}  // namespace platformtest
