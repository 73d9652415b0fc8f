#pragma once

#include <string>
#include <typeinfo>

namespace Pelikit {

// Type names as the kit shows them: namespaces joined by dots.
class STypeName {
 public:
  // "Pelikit.SManager" for Pelikit::SManager, "GameManager" for a type without a namespace.
  static std::string QualifiedName(const std::type_info& type);
};

}  // namespace Pelikit
