#pragma once

#include <string>
#include <string_view>

namespace Pelikit {

// Base of most configuration models: the model's switch, on only when it equals 1.
struct SBaseModel {
  SBaseModel() = default;
  SBaseModel(const SBaseModel&) = default;
  SBaseModel(SBaseModel&&) = default;
  SBaseModel& operator=(const SBaseModel&) = default;
  SBaseModel& operator=(SBaseModel&&) = default;
  virtual ~SBaseModel() = default;

  // The model's type name; not used by the system.
  virtual std::string_view Name() const { return "SBaseModel"; }

  int IsOn = 0;  // the switch; 1 = on
};

}  // namespace Pelikit
