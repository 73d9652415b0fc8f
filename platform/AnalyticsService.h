#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

// What the analytics service's dependency check found.
enum class DependencyStatus {
  Available,              // events can be written
  UnavailablePermission,  // the data folder cannot be written
  UnavailableOther,       // not checked yet, or the check could not run
};

// "Available", "UnavailablePermission" or "UnavailableOther".
std::string_view DependencyStatusName(DependencyStatus status);

// The answer of one dependency check: not done until the worker has answered. Read it on
// the main thread (a routine can await it); the worker only ever writes it.
class DependencyCheck {
 public:
  bool IsDone() const { return done.load(std::memory_order_acquire); }
  // UnavailableOther until done.
  DependencyStatus Status() const { return status.load(std::memory_order_acquire); }

 private:
  friend class AnalyticsService;
  void Answer(DependencyStatus value);

  std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};
  std::atomic<bool> done{false};
};

// The analytics service's desktop form. Each event becomes one JSON line
// {"name": …, "time": …} (ISO 8601 UTC, milliseconds) appended to analytics.jsonl in the
// data folder, and an `analytics` trace event. Recording costs the main thread a queue
// push; a worker writes the lines in batches, and everything recorded reaches the file
// before the service is gone (at exit, SIGTERM included, the app destroys it). A last
// line left incomplete by a killed run is dropped when the file is opened. The
// dependency check runs on the same worker.
//
// Every operation but the worker's own runs on the main thread.
class AnalyticsService {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  // What the dependency check asks, on the worker; none: whether the file can be written.
  using Dependencies = std::function<DependencyStatus()>;

  // The service's standard login event and sign-up-method user property.
  static constexpr std::string_view kLoginEvent = "login";
  static constexpr std::string_view kSignUpMethodProperty = "sign_up_method";
  // How long recorded events may wait before the worker writes them.
  static constexpr std::chrono::milliseconds kBatchDelay{50};

  // Appends to `file`; `clock` stamps the events. Starts the worker.
  explicit AnalyticsService(std::filesystem::path file, Clock clock = &std::chrono::system_clock::now,
                            Dependencies dependencies = {});
  // Writes everything recorded, then stops the worker.
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Checks on the worker that the file can be written (making the folder if needed), or
  // asks the service's Dependencies.
  std::shared_ptr<const DependencyCheck> CheckAndFixDependencies();

  // Events are recorded only while collection is on (on at start).
  void SetCollectionEnabled(bool enabled) { collectionEnabled = enabled; }
  bool IsCollectionEnabled() const { return collectionEnabled; }
  // Properties of the user, kept for the run.
  void SetUserProperty(std::string name, std::string value) { userProperties[std::move(name)] = std::move(value); }
  const std::map<std::string, std::string>& UserProperties() const { return userProperties; }
  void SetUserId(std::string id) { userId = std::move(id); }
  const std::string& UserId() const { return userId; }
  // Inactivity after which a new visit begins (30 minutes at start).
  void SetSessionTimeout(std::chrono::seconds timeout) { sessionTimeout = timeout; }
  std::chrono::seconds SessionTimeout() const { return sessionTimeout; }

  // Records one event named `name` (see the class comment).
  void LogEvent(std::string_view name);

  // Waits until every event recorded so far is in the file; false when a write failed
  // since the last Flush.
  bool Flush();

  const std::filesystem::path& File() const { return file; }

 private:
  struct Event {
    std::string name;
    std::chrono::system_clock::time_point time;
  };

  void Work();
  // Worker: opens the file for appending when it is not open; false when it cannot.
  bool OpenFile();
  // Worker: cuts off a last line without its end (a run killed while writing it), so that
  // the next line starts a line of its own; logged.
  void DropTornLine();
  // Worker: the dependency check's answer.
  DependencyStatus CheckDependencies();
  void WriteBatch(const std::vector<Event>& batch);

  std::filesystem::path file;
  Clock clock;
  Dependencies dependencies;
  bool collectionEnabled = true;
  std::map<std::string, std::string> userProperties;
  std::string userId;
  std::chrono::seconds sessionTimeout{30 * 60};

  // Shared with the worker, under `mutex`.
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable written;
  std::vector<Event> pending;
  std::vector<std::shared_ptr<DependencyCheck>> checks;
  std::uint64_t recordedCount = 0;
  std::uint64_t writtenCount = 0;
  std::uint64_t flushTarget = 0;
  bool writeFailed = false;
  bool stopping = false;

  // The worker's own.
  int fd = -1;
  bool failureLogged = false;

  std::thread worker;
};

}  // namespace platform
