/*
 * Checks what the kit's logger writes and to whom. Each fixture listens in two places, the engine
 * log through LogLines and the logger's own subscribers through Subscriber, and most checks
 * compare the two. The tests cover the level, colours and formatting of a line, calls that write
 * nothing, formats that throw, subscribing while another thread logs, and the channel mask.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kit/core/SLogger.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

using engine::LogLevel;
using Pelikit::Channel;
using Pelikit::OnLogFunc;
using Pelikit::Priority;
using Pelikit::SLogger;

// An OnLog subscriber that keeps what it receives.
class Subscriber {
 public:
  struct Line {
    Channel channel;
    Priority priority;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
  };

  void OnLog(Channel channel, Priority priority, std::string_view text) {
    // Lines can arrive from a writer thread, as in the threaded test below, so access to the list
    // is locked here and in Lines().
    std::lock_guard lock(mutex);
    lines.push_back({channel, priority, std::string(text)});
  }
  OnLogFunc Callback() { return {this, &Subscriber::OnLog}; }
  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex);
    return lines;
  }

 private:
  mutable std::mutex mutex;
  std::vector<Line> lines;
};

class LoggerTest : public ::testing::Test {
 protected:
  // The body runs after the members are made, so the reset has already dropped the old logger when
  // this subscribes. The destructor's body runs before they go, so it unsubscribes while
  // `subscriber` still exists.
  LoggerTest() { SLogger::SubscribeOnLog(subscriber.Callback()); }
  ~LoggerTest() override { SLogger::UnsubscribeOnLog(subscriber.Callback()); }

  KitReset reset;
  LogLines log;
  Subscriber subscriber;
};

// Builds the expected text of a coloured line. The space after the closing bracket belongs to the
// channel's bold part, and a second, plain space follows it. Fatal errors are written without any
// of this.
std::string Coloured(std::string_view channelColour, std::string_view channel, std::string_view priorityColour,
                     std::string_view message) {
  return "<b><color=" + std::string(channelColour) + ">[" + std::string(channel) +
         "] </color></b> <color=" + std::string(priorityColour) + ">" + std::string(message) + "</color>";
}

TEST_F(LoggerTest, EveryFormWritesItsLineAtItsLevel) {
  struct Case {
    const char* what;
    std::function<void()> log;
    // Kept apart from the priority because the two do not match one to one: FatalError and Error
    // both arrive as Error, and Info arrives as Message.
    LogLevel level;
    Channel channel;
    Priority priority;
    std::string line;
  };
  // Widths pad on the left when positive and on the right when negative: 7 in width 4 gives three
  // spaces and 7, or 7 and three spaces. They count characters, not bytes, so the three letters of
  // "câu" get one space although UTF-8 stores them in four bytes. Doubled braces print one brace.
  // With F1, 2.25 becomes 2.3, then two spaces fill width 5. A Priority after the format is only a
  // value to print; the line stays a Warning.
  const std::vector<Case> cases = {
      {"message alone", [] { SLogger::Log("x"); }, LogLevel::Message, Channel::Pelikit, Priority::Info,
       Coloured("green", "Pelikit", "black", "x")},
      {"fatal error, plain", [] { SLogger::Log(Channel::Pelikit, Priority::FatalError, "x"); }, LogLevel::Error,
       Channel::Pelikit, Priority::FatalError, "[Pelikit] x"},
      {"error", [] { SLogger::Log(Channel::Pelikit, Priority::Error, "x"); }, LogLevel::Error, Channel::Pelikit,
       Priority::Error, Coloured("green", "Pelikit", "red", "x")},
      {"warning on the other channel", [] { SLogger::Log(Channel::Other, Priority::Warning, "x"); }, LogLevel::Warning,
       Channel::Other, Priority::Warning, Coloured("lightblue", "Other", "orange", "x")},
      {"numbered places, out of order and repeated",
       [] { SLogger::Log(Channel::Other, "{1} then {0}, {1} again", 42, "two"); }, LogLevel::Message, Channel::Other,
       Priority::Info, Coloured("lightblue", "Other", "black", "two then 42, two again")},
      {"widths, braces and a priority",
       [] { SLogger::Log(Channel::Pelikit, Priority::Warning, "[{0,4}|{0,-4}] {{{1}}}", 7, Priority::Error); },
       LogLevel::Warning, Channel::Pelikit, Priority::Warning,
       Coloured("green", "Pelikit", "orange", "[   7|7   ] {Error}")},
      {"booleans, fractions and Vietnamese widths",
       [] { SLogger::Log(Channel::Pelikit, "{0} {1} {2,4}|", true, 2.5, "câu"); }, LogLevel::Message, Channel::Pelikit,
       Priority::Info, Coloured("green", "Pelikit", "black", "true 2.5  câu|")},
      {"numeric format strings", [] { SLogger::Log(Channel::Pelikit, "{0:D2}:{1:00} {2,5:F1}", 5, 7, 2.25); },
       LogLevel::Message, Channel::Pelikit, Priority::Info, Coloured("green", "Pelikit", "black", "05:07   2.3")},
  };
  // Neither list is emptied between cases, so its size must equal the number of cases run so far;
  // a form that wrote twice or not at all would fail here.
  std::size_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.log();
    ++count;
    const auto engineLines = log.All();
    ASSERT_EQ(engineLines.size(), count);
    EXPECT_EQ(engineLines.back(), (LogLines::Line{c.level, c.line}));
    const auto received = subscriber.Lines();
    ASSERT_EQ(received.size(), count);
    EXPECT_EQ(received.back(), (Subscriber::Line{c.channel, c.priority, c.line}));
  }
}

TEST_F(LoggerTest, AChannelWithoutAColourIsReportedThenWrittenInBlack) {
  // A value with no name, so the number itself stands as the channel's name. The complaint comes
  // first, and the message is still written.
  SLogger::Log(static_cast<Channel>(4), Priority::Info, "x");
  const auto lines = log.All();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (LogLines::Line{LogLevel::Error, "Please add colour for channel 4"}));
  EXPECT_EQ(lines[1], (LogLines::Line{LogLevel::Message, Coloured("black", "4", "black", "x")}));
}

TEST_F(LoggerTest, TheChannelAndMessageFormAndAssertWriteNothing) {
  // With text alone after the channel nothing is written, whereas the same call with a value to
  // format, as in the table above, does write.
  SLogger::Log(Channel::Pelikit, "x");
  SLogger::Assert(false, "x");
  EXPECT_TRUE(log.All().empty());
  EXPECT_TRUE(subscriber.Lines().empty());
}

TEST_F(LoggerTest, AFormatThatDoesNotMatchFailsBeforeAnythingIsWritten) {
  // In turn: a place beyond the single argument, a brace left open, a stray closing brace, a place
  // that is not a number, and a number format that is not supported.
  EXPECT_THROW(SLogger::Log(Channel::Pelikit, "{1}", 5), std::invalid_argument);
  EXPECT_THROW(SLogger::Log(Channel::Pelikit, "{0", 5), std::invalid_argument);
  EXPECT_THROW(SLogger::Log(Channel::Pelikit, Priority::Error, "a } b", 5), std::invalid_argument);
  EXPECT_THROW(SLogger::Log(Channel::Pelikit, "{x}", 5), std::invalid_argument);
  EXPECT_THROW(SLogger::Log(Channel::Pelikit, "{0:N2}", 5), std::invalid_argument);
  EXPECT_TRUE(log.All().empty());
  EXPECT_TRUE(subscriber.Lines().empty());
}

TEST_F(LoggerTest, WithTheEngineLogSwitchedOffOnlySubscribersSeeTheLines) {
  // The fixture's reset has already switched the engine log off, which is why nothing here does
  // so.
  testing::internal::CaptureStderr();
  SLogger::Log("quiet");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(subscriber.Lines().size(), 1u);
  EXPECT_EQ(subscriber.Lines()[0].text, Coloured("green", "Pelikit", "black", "quiet"));
}

TEST_F(LoggerTest, UnsubscribingWithANewCallbackRemovesOneEqualSubscriber) {
  Subscriber other;
  SLogger::SubscribeOnLog(other.Callback());
  SLogger::Log("one");
  // "one" reaches both subscribers and "two" only the fixture's, hence the counts 1 and 2.
  SLogger::UnsubscribeOnLog(OnLogFunc(&other, &Subscriber::OnLog));
  SLogger::Log("two");
  EXPECT_EQ(other.Lines().size(), 1u);
  EXPECT_EQ(subscriber.Lines().size(), 2u);
}

TEST_F(LoggerTest, SubscribingWhileAnotherThreadLogsNeverLosesALine) {
  constexpr int kLines = 2'000;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < kLines; ++i) SLogger::Log(Channel::Other, Priority::Info, "line");
    done = true;
  });
  Subscriber churn;
  // Keeps changing the subscriber list until the writer has logged its last line. How many lines
  // `churn` itself gets depends on timing, so only the steady subscriber is counted.
  while (!done.load()) {
    SLogger::SubscribeOnLog(churn.Callback());
    SLogger::UnsubscribeOnLog(churn.Callback());
  }
  writer.join();
  EXPECT_EQ(subscriber.Lines().size(), static_cast<std::size_t>(kLines));
}

TEST_F(LoggerTest, TheChannelMaskChangesButFiltersNothing) {
  EXPECT_EQ(SLogger::Channels(), static_cast<Channel>(0)) << "0 until Init";
  SLogger::Instance()->Init();
  EXPECT_EQ(SLogger::Channels(), SLogger::kAllChannels);
  SLogger::SetChannels(Channel::Pelikit);
  SLogger::AddChannel(Channel::Other);
  // The two channels are separate bits that together make 3, so removing one leaves the other, and
  // the two toggles below swap them.
  EXPECT_EQ(static_cast<std::uint32_t>(SLogger::Channels()), 3u);
  SLogger::RemoveChannel(Channel::Pelikit);
  EXPECT_EQ(SLogger::Channels(), Channel::Other);
  SLogger::ToggleChannel(Channel::Pelikit);
  SLogger::ToggleChannel(Channel::Other);
  EXPECT_EQ(SLogger::Channels(), Channel::Pelikit);
  SLogger::ResetChannels();
  EXPECT_EQ(SLogger::Channels(), SLogger::kAllChannels);

  // Even an empty mask leaves the channel reported as active and its line written.
  SLogger::SetChannels(static_cast<Channel>(0));
  EXPECT_TRUE(SLogger::IsChannelActive(Channel::Other));
  SLogger::Log(Channel::Other, Priority::Info, "still written");
  EXPECT_EQ(subscriber.Lines().size(), 1u);
}

}  // namespace
}  // namespace kittest
