/*
 * Turns event names into the service's form and sends them once the service is ready. Start asks
 * the service to check its dependencies, a coroutine waits for the answer, and a good answer leads
 * to BroadcastFirebase, which sets the service up and raises the ready flag. Every named event,
 * from the listener bus or from a direct call, passes through RecordEvent, which reads that flag.
 */
#include "game/AnalyticManager.h"

#include <cctype>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kit/core/SListenerManager.h"

namespace {

constexpr std::string_view kPrefix = "m_";

// Registering and unregistering both build their callback here, so the bus is given the same
// object and method each time.
Pelikit::SCallback Listener(AnalyticManager* manager) { return {manager, &AnalyticManager::OnListen_SDKRecord}; }

// In UTF-8 every byte after a character's first has the form 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string AnalyticManager::EventName(std::string_view eventName) {
  std::string name = std::string(kPrefix) + std::string(eventName);
  // Only ASCII bytes are lowered; bytes of longer UTF-8 characters pass unchanged, so none is
  // broken.
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  std::size_t characters = 0;
  // Counts characters from the end by their first bytes and cuts at the fortieth. A 50-letter
  // ASCII name is 52 long with its prefix, so the cut falls at position 12 and the prefix goes
  // with the first ten letters.
  for (std::size_t i = name.size(); i > 0; --i) {
    if (IsContinuationByte(name[i - 1])) continue;
    if (++characters == kMaxNameLength) return name.substr(i - 1);
  }
  return name;
}

platform::AnalyticsService* AnalyticManager::Service() const {
  return GetWorld().GetService<platform::AnalyticsService>();
}

void AnalyticManager::RecordEvent(std::string_view eventName) {
  try {
    const std::string name = EventName(eventName);
    if (!isFirebaseReady) return;
    if (platform::AnalyticsService* service = Service()) service->LogEvent(name);
  } catch (const std::exception&) {
    // A failing event is dropped without a word.
  }
}

void AnalyticManager::RecordGameOver(int lv) { RecordEvent("game_over_" + std::to_string(lv)); }

void AnalyticManager::RecordGameRetry(int lv) { RecordEvent("game_retry_" + std::to_string(lv)); }

void AnalyticManager::OnListen_SDKRecord(const Pelikit::SPayload& v) {
  if (v.IsNone()) return;
  // This throw reaches the caller because it happens outside the try block of RecordEvent.
  if (!v.IsText()) throw std::invalid_argument("an analytics record must name its event with a text");
  if (v.Text().empty()) return;
  RecordEvent(v.Text());
}

void AnalyticManager::OnInited() {
  if (Pelikit::SListenerManager* bus = Pelikit::SListenerManager::Instance()) {
    bus->Register(Pelikit::SListenType::ANALYTIS_RECORD, Listener(this));
  }
}

void AnalyticManager::OnSingletonDestroy() {
  // Never makes the bus anew during shutdown: Instance answers none once it has gone.
  if (Pelikit::SListenerManager* bus = Pelikit::SListenerManager::Instance()) {
    bus->Unregister(Pelikit::SListenType::ANALYTIS_RECORD, Listener(this));
  }
}

void AnalyticManager::Start() { InitFirebase(); }

void AnalyticManager::InitFirebase() {
  platform::AnalyticsService* service = Service();
  // Without a service no check starts, so the ready flag stays false and events go on being
  // dropped.
  if (!service) {
    engine::Log::Error("Could not resolve all analytics dependencies: " +
                       std::string(platform::DependencyStatusName(dependencyStatus)));
    return;
  }
  StartRoutine(AwaitDependencies(service->CheckAndFixDependencies()));
}

// The check is taken by value, so the coroutine shares ownership of it for as long as it waits.
engine::Routine AnalyticManager::AwaitDependencies(std::shared_ptr<const platform::DependencyCheck> check) {
  co_await check;
  dependencyStatus = check->Status();
  if (dependencyStatus == platform::DependencyStatus::Available) {
    BroadcastFirebase();
    co_return;
  }
  engine::Log::Error("Could not resolve all analytics dependencies: " +
                     std::string(platform::DependencyStatusName(dependencyStatus)));
}

void AnalyticManager::BroadcastFirebase() {
  // The service is looked up afresh, since frames may have passed since the check began.
  platform::AnalyticsService* service = Service();
  if (!service) return;
  service->SetCollectionEnabled(true);
  service->SetUserProperty(std::string(platform::AnalyticsService::kSignUpMethodProperty), "Google");
  service->SetUserId("android");
  service->SetSessionTimeout(std::chrono::minutes(30));
  // Sent straight to the service, so the login event keeps its own name without the prefix and
  // does not need the ready flag, which is raised last.
  service->LogEvent(platform::AnalyticsService::kLoginEvent);
  isFirebaseReady = true;
}

void AnalyticManager::OnMessageReceived(std::string_view /*message*/) {}

void AnalyticManager::OnTokenReceived(std::string_view /*token*/) {}
