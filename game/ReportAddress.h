#pragma once

#include <string>

namespace engine {
class Settings;
}

// Where question reports go: the "url" of the settings' "report" section. Reports carry
// the device's identifier, so only an https address is taken; plain http is accepted
// solely for a loopback host and only with "allowLoopbackHttp" set to 1 (a local test
// server). Anything else, an empty setting included, means there is nowhere to report to.
class ReportAddress {
 public:
  // The address to post to, or empty when there is none or it is refused.
  static std::string From(const engine::Settings* settings);
};
