#include "engine/app/SceneDump.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace engine {
namespace {

// `text` as a JSON string: line breaks, quotes and control characters escaped, so
// that one object stays one line.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteObject(const GameObject& object, int depth, std::ostream& out) {
  if (!object.ActiveInHierarchy()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name();
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const std::string text = object.ComponentAt(i)->DumpText();
    if (!text.empty()) out << ' ' << Quoted(text);
  }
  out << '\n';
  for (std::size_t i = 0; i < object.ChildCount(); ++i) WriteObject(*object.Child(i), depth + 1, out);
}

}  // namespace

void SceneDump::Write(const World& world, std::ostream& out) {
  for (std::size_t i = 0; i < world.RootCount(); ++i) WriteObject(*world.Root(i), 0, out);
}

}  // namespace engine
