/*
 * Takes the probe's address from the settings and starts a GET with the fixed time-out; null
 * settings give an empty address, passed on as it is.
 */
#include "platform/ConnectivityProbe.h"

#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"

namespace platform {

ConnectivityProbe ConnectivityProbe::FromSettings(const engine::Settings* settings) {
  return ConnectivityProbe(settings ? settings->Text("services", "probeUrl") : std::string());
}

std::shared_ptr<const engine::WebRequest> ConnectivityProbe::Start(engine::WebClient& web) const {
  return web.Get(address, {}, kTimeout);
}

}  // namespace platform
