#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Settings;
class WebClient;
class WebRequest;
}

namespace platform {

// The internet connectivity probe: a GET of a well-known public address over HTTPS
// (TLS verified by the web client) with a 3-second time-out. The driver's `net off`
// makes it fail at once.
class ConnectivityProbe {
 public:
  static constexpr std::chrono::milliseconds kTimeout{3000};

  explicit ConnectivityProbe(std::string address) : address(std::move(address)) {}
  // The address from `settings` (section "services", key "probeUrl"); empty without.
  static ConnectivityProbe FromSettings(const engine::Settings* settings);

  // Starts the GET. The handle is done in a later frame; Succeeded() means connected.
  std::shared_ptr<const engine::WebRequest> Start(engine::WebClient& web) const;

  const std::string& Address() const { return address; }

 private:
  std::string address;
};

}  // namespace platform
