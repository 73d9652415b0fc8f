#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

class World;

// A node of the scene: a name, an active flag, a transform, ordered children
// (the last sibling draws in front) and components. Made and destroyed through
// the World; owned by its parent, or by the World when it is a root.
class GameObject : public Object {
 public:
  ~GameObject() override;

  World& GetWorld() const { return world; }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // "root/child/name", for log lines and the driver's path matching.
  std::string Path() const;

  // The own flag, and whether this and every ancestor are active.
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  // Enables or disables the components of the subtree as its hierarchy state changes:
  // parents before children on the way in, children first on the way out.
  void SetActive(bool value);

  GameObject* Parent() const { return parent; }
  // Moves the object under `newParent` (none: to the roots), as its last child.
  void SetParent(GameObject* newParent);
  std::size_t ChildCount() const { return children.size(); }
  GameObject* Child(std::size_t index) const { return children[index].get(); }
  // The child at the relative path "a/b", active or not; none when absent.
  GameObject* FindChild(std::string_view path) const;

  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Whether the object survives World::UnloadScene (roots only).
  bool KeepsAcrossScenes() const { return keepAcrossScenes; }
  void SetKeepAcrossScenes(bool keep) { keepAcrossScenes = keep; }
  bool IsDestroyQueued() const { return destroyQueued; }

  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }
  // Position in the root's space, through the parents' placements.
  Vector3 WorldPosition() const;
  void SetWorldPosition(Vector3 position);

  // Adds a component: its OnCreate runs now, then OnEnable when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (component->destroyQueued) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // The first T on this object or below it (depth first), skipping inactive
  // objects unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components) {
      if (component->destroyQueued) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
  }

  std::size_t ComponentCount() const { return components.size(); }
  Component* ComponentAt(std::size_t index) const { return components[index].get(); }

 private:
  friend class World;

  GameObject(World& world, std::string name);

  void Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool nowActive);
  std::unique_ptr<GameObject> Detach();
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;

  World& world;
  std::string name;
  GameObject* parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  Transform transform;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool keepAcrossScenes = false;
  bool destroyQueued = false;
};

}  // namespace engine
