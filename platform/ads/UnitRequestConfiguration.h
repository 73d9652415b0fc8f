#pragma once

namespace platform {

// The first library's settings for every request. Plain value.
struct UnitRequestConfiguration {
  // Whether requests are to be treated as directed at children.
  enum class ChildDirected { Unspecified, True, False };

  ChildDirected tagForChildDirectedTreatment = ChildDirected::Unspecified;

  friend bool operator==(const UnitRequestConfiguration&, const UnitRequestConfiguration&) = default;
};

}  // namespace platform
