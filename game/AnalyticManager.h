#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "kit/core/SPayload.h"
#include "kit/core/SSingleton.h"
#include "platform/AnalyticsService.h"

// The game's analytics: named events about the player's behaviour, sent to the analytics
// service as "m_" + the name, in lower case, cut to its last 40 characters. The kit's
// popups announce theirs as ANALYTIS_RECORD broadcasts on the listener bus; the
// end-of-game panels call the Record operations. Events leave only once the service has
// reported itself ready (its dependency check, started on the object's first frame);
// earlier ones, and every one when the check fails, are dropped, never queued. Main
// thread only. Sits outside any namespace so that its object is named "AnalyticManager".
class AnalyticManager : public Pelikit::SSingleton<AnalyticManager> {
 public:
  // The longest name sent; a longer one keeps its last characters.
  static constexpr std::size_t kMaxNameLength = 40;

  // Whether the service is ready.
  bool IsFirebaseReady() const { return isFirebaseReady; }
  // The dependency check's last answer (unavailable until it answers).
  platform::DependencyStatus DependencyStatus() const { return dependencyStatus; }

  // The name sent for `eventName`: "m_" + it, lower case, at most its last 40 characters
  // (counted in Unicode characters, never cutting one apart).
  static std::string EventName(std::string_view eventName);

  // Sends EventName(eventName) when ready; drops it otherwise. Never fails.
  void RecordEvent(std::string_view eventName);
  void RecordGame(std::string_view v) { RecordEvent(v); }
  // "game_over_" / "game_retry_" + the level in decimal; "game_win".
  void RecordGameOver(int lv);
  void RecordGameRetry(int lv);
  void RecordGameWin() { RecordEvent("game_win"); }

  // The ANALYTIS_RECORD listener: a text payload is recorded (empty or none is ignored);
  // any other kind throws std::invalid_argument to the broadcaster.
  void OnListen_SDKRecord(const Pelikit::SPayload& v);

  // Starts the dependency check; its answer arrives on a later frame.
  void InitFirebase();
  // Readies the service: collection on, the sign-up method "Google", the user id
  // "android", a new visit after 30 minutes, the login event, then ready.
  void BroadcastFirebase();
  // Handlers of the service's cloud-messaging companion, which the desktop lacks: nothing.
  void OnMessageReceived(std::string_view message);
  void OnTokenReceived(std::string_view token);

 protected:
  // Unregisters the listener.
  void OnSingletonDestroy() override;
  // Registers the listener on the bus, when there is one.
  void OnInited() override;
  // InitFirebase.
  void Start() override;

 private:
  // The World's analytics service; none.
  platform::AnalyticsService* Service() const;
  // Waits for the check's answer and continues on the main thread.
  engine::Routine AwaitDependencies(std::shared_ptr<const platform::DependencyCheck> check);

  bool isFirebaseReady = false;
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
};
