#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/AdKind.h"
#include "platform/ads/UnitAdRequest.h"

namespace platform {

class UnitAds;

// What a rewarded video pays.
struct UnitReward {
  std::string type;
  double amount = 0.0;
};

// The events of a first-library advert. Every handler runs on the library's worker
// thread; an empty one is skipped. Which of them an advert raises is said by its class.
struct UnitAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(const UnitReward& reward)> userEarnedReward;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

// An advert of the first library for one ad unit: loads on the worker thread after the
// load delay and succeeds with the fill rate, or fails with a message (also for a unit the
// library does not know, or of another kind). Held by shared_ptr: the worker keeps an
// advert alive while it has work for it. A destroyed advert raises nothing more.
class UnitAd : public std::enable_shared_from_this<UnitAd> {
 public:
  virtual ~UnitAd() = default;
  UnitAd(const UnitAd&) = delete;
  UnitAd& operator=(const UnitAd&) = delete;

  // Main thread, before LoadAd: the handlers of this advert's events.
  void SetEvents(UnitAdEvents handlers);
  // Main thread: loads an advert for the unit; a load already under way is superseded.
  void LoadAd(const UnitAdRequest& request);
  // Whether an advert has loaded and is ready to show; any thread.
  bool IsLoaded() const { return loaded.load(std::memory_order_acquire); }
  // Main thread: this advert raises nothing more and loads nothing more.
  virtual void Destroy();
  bool IsDestroyed() const { return destroyed.load(std::memory_order_acquire); }

  const std::string& UnitId() const { return unitId; }
  AdKind Kind() const { return kind; }
  // The request of the last load.
  const UnitAdRequest& Request() const { return request; }

 protected:
  UnitAd(UnitAds& library, AdKind kind, std::string unitId);

  // Raises `event` with `args` on the worker at the next hand-over; any thread.
  template <class Handler, class... Args>
  void Raise(Handler UnitAdEvents::*event, Args... args) {
    Post([event, args...](UnitAd& ad) {
      const Handler handler = ad.HandlerOf(event);
      if (handler) handler(args...);
    });
  }
  // Main thread: puts the loaded full-screen advert on the stage and raises opening;
  // raises failedToShow instead when it cannot show (not loaded, the driver's failure,
  // another advert on screen). A shown advert is no longer loaded.
  void ShowFullScreen();
  // Worker thread, after a successful load.
  virtual void OnLoaded() {}

  UnitAds& library;

 private:
  // Runs `work` on the worker unless the advert has been destroyed by then.
  void Post(std::function<void(UnitAd&)> work);
  template <class Handler>
  Handler HandlerOf(Handler UnitAdEvents::*event) const {
    std::lock_guard guard(lock);
    return events.*event;
  }
  // Worker: the outcome of load number `generation`.
  void Resolve(std::uint64_t generation);
  void FailShow(const std::string& message);

  const AdKind kind;
  const std::string unitId;
  UnitAdRequest request;
  mutable std::mutex lock;
  UnitAdEvents events;
  std::atomic<bool> loaded{false};
  std::atomic<bool> destroyed{false};
  std::atomic<std::uint64_t> loads{0};
};

}  // namespace platform
