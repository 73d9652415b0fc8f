#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;
class World;

// Resource path → function that builds a fresh copy of an object tree. Stands
// in for "load the UI resource at P and make a copy".
class TemplateRegistry {
 public:
  using Builder = std::function<GameObject*(World& world, GameObject* parent)>;

  // Replaces any builder already registered for `path`.
  void Register(std::string path, Builder builder);
  bool Has(std::string_view path) const;
  // Builds a copy under `parent` (none: as a root); none for an unknown path.
  GameObject* Instantiate(World& world, std::string_view path, GameObject* parent = nullptr) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, Builder, Hash, std::equal_to<>> builders;
};

}  // namespace engine
