/*
 * Keeps one builder per path and runs it on request; a lookup by string_view makes no temporary
 * string.
 */
#include "engine/core/TemplateRegistry.h"

#include <utility>

namespace engine {

void TemplateRegistry::Register(std::string path, Builder builder) { builders[std::move(path)] = std::move(builder); }

bool TemplateRegistry::Has(std::string_view path) const { return builders.find(path) != builders.end(); }

GameObject* TemplateRegistry::Instantiate(World& world, std::string_view path, GameObject* parent) const {
  const auto it = builders.find(path);
  // An empty std::function is treated like an unknown path, since calling it would throw.
  if (it == builders.end() || !it->second) return nullptr;
  return it->second(world, parent);
}

}  // namespace engine
