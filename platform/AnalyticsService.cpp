/*
 * Queues events on the main thread and lets one worker thread write them to the file. LogEvent and
 * CheckAndFixDependencies push work under the mutex and wake the worker; Work moves a queue out,
 * unlocks, does the slow part and locks again. Flush compares running counts of recorded and
 * written events to know when its own events are done. The file descriptor belongs to the worker,
 * and the destructor touches it only after joining.
 */
#include "platform/AnalyticsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "platform/UtcTime.h"

namespace platform {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

// The status is stored before done, with release order, so a reader that sees IsDone() true also
// sees the final status.
void DependencyCheck::Answer(DependencyStatus value) {
  status.store(value, std::memory_order_release);
  done.store(true, std::memory_order_release);
}

// The worker starts in the last initialiser and uses the other members at once, so it must stay
// the last member declared.
AnalyticsService::AnalyticsService(std::filesystem::path file, Clock clock, Dependencies dependencies)
    : file(std::move(file)),
      clock(std::move(clock)),
      dependencies(std::move(dependencies)),
      worker([this] { Work(); }) {}

AnalyticsService::~AnalyticsService() {
  {
    // Set under the mutex, so that the worker cannot miss it between testing its condition and
    // going to sleep.
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  worker.join();
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The caller and the queue share the answer, so the caller may drop its handle before the worker
// has answered.
std::shared_ptr<const DependencyCheck> AnalyticsService::CheckAndFixDependencies() {
  auto check = std::make_shared<DependencyCheck>();
  {
    std::lock_guard lock(mutex);
    checks.push_back(check);
  }
  wake.notify_one();
  return check;
}

void AnalyticsService::LogEvent(std::string_view name) {
  if (!collectionEnabled) return;
  if (engine::Trace::IsOn()) engine::Trace::Emit("analytics", {{"name", name}});
  const auto now = clock();
  bool first = false;
  {
    std::lock_guard lock(mutex);
    first = pending.empty();
    pending.push_back({std::string(name), now});
    ++recordedCount;
  }
  // One wake per batch: the worker then waits kBatchDelay for more before writing.
  if (first) wake.notify_one();
}

bool AnalyticsService::Flush() {
  std::unique_lock lock(mutex);
  // With 5 events recorded and 3 written the target is 5, which makes the worker skip its batch
  // delay; with nothing outstanding the wait below ends at once.
  flushTarget = recordedCount;
  wake.notify_one();
  written.wait(lock, [this] { return writtenCount >= flushTarget; });
  // Reading the failure also clears it, so a failure is reported by one Flush only.
  return !std::exchange(writeFailed, false);
}

void AnalyticsService::Work() {
  std::unique_lock lock(mutex);
  const auto urgent = [this] { return stopping || flushTarget > writtenCount; };
  while (true) {
    wake.wait(lock, [&] { return urgent() || !pending.empty() || !checks.empty(); });
    if (!checks.empty()) {
      // Taken out of the shared list so that the check can run unlocked; one check answers every
      // request queued so far.
      std::vector<std::shared_ptr<DependencyCheck>> answering = std::move(checks);
      checks.clear();
      lock.unlock();
      const DependencyStatus status = CheckDependencies();
      for (const auto& check : answering) check->Answer(status);
      lock.lock();
    }
    // Gives more events up to kBatchDelay to join the batch. Only a flush or the shutdown ends the
    // wait early; a new dependency request is answered in the next round.
    if (!pending.empty() && !urgent()) wake.wait_for(lock, kBatchDelay, urgent);
    if (!pending.empty()) {
      std::vector<Event> batch = std::move(pending);
      pending.clear();
      lock.unlock();
      WriteBatch(batch);
      lock.lock();
      // Counted even when the write failed, or Flush would wait forever; WriteBatch has set
      // writeFailed by then.
      writtenCount += batch.size();
      written.notify_all();
    }
    if (stopping && pending.empty()) return;
  }
}

DependencyStatus AnalyticsService::CheckDependencies() {
  if (dependencies) return dependencies();
  // A successful check leaves the file open for the batches that follow.
  return OpenFile() ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

bool AnalyticsService::OpenFile() {
  if (fd >= 0) return true;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Opened for reading too, because DropTornLine has to search the file; O_APPEND puts each write
  // at the end, also after a truncation.
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd >= 0) {
    DropTornLine();
    return true;
  }
  // A file we may append to but not read: appended to as it is.
  fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  return fd >= 0;
}

void AnalyticsService::DropTornLine() {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size == 0) return;
  // The end of the last whole line: the last '\n', searched from the end a block at a time.
  std::array<char, 4096> block{};
  off_t end = status.st_size;
  // 0 means no line end found yet, as a found one gives at least 1. If the file has none at all,
  // it stays 0 and the whole file is cut.
  off_t keep = 0;
  while (end > 0 && keep == 0) {
    // A 10000-byte file is read from 5904 to 10000 first, then from 1808 to 5904, then from 0 to
    // 1808.
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(block.size()));
    const auto wanted = static_cast<std::size_t>(end - start);
    if (::pread(fd, block.data(), wanted, start) != static_cast<ssize_t>(wanted)) return;
    for (std::size_t i = wanted; i > 0 && keep == 0; --i) {
      // Keeps the '\n' itself: in a 14-byte file whose last one is at offset 9, keep is 10 and 4
      // bytes go.
      if (block[i - 1] == '\n') keep = start + static_cast<off_t>(i);
    }
    end = start;
  }
  if (keep == status.st_size) return;
  if (::ftruncate(fd, keep) != 0) return;
  engine::Log::Warning("analytics: dropped an incomplete last line of " + file.string() + " (" +
                       std::to_string(status.st_size - keep) + " bytes)");
}

void AnalyticsService::WriteBatch(const std::vector<Event>& batch) {
  std::string lines;
  for (const Event& event : batch) {
    const nlohmann::json line = {{"name", event.name}, {"time", UtcTime::Format(event.time, true)}};
    // The replace handler substitutes invalid UTF-8 in a name; the default one would throw, and an
    // exception leaving the worker thread ends the program.
    lines += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    lines += '\n';
  }
  bool ok = OpenFile();
  std::string_view rest = lines;
  while (ok && !rest.empty()) {
    // A write may take only part of the text, so the loop goes on with the rest, and repeats a
    // call that a signal interrupted.
    const ssize_t count = ::write(fd, rest.data(), rest.size());
    if (count < 0 && errno == EINTR) continue;
    ok = count > 0;
    if (ok) rest.remove_prefix(static_cast<std::size_t>(count));
  }
  if (ok) return;
  if (!failureLogged) {
    engine::Log::Error("analytics events could not be written to " + file.string() + ": " + std::strerror(errno));
    failureLogged = true;
  }
  // Work calls this with the mutex released, so it can be locked here.
  std::lock_guard lock(mutex);
  writeFailed = true;
}

}  // namespace platform
