/*
 * Keeps the scene tree, the active state of its objects and their placement in root space. A
 * change of switch or parent recomputes the combined state, and PropagateActive carries a
 * difference down the subtree while the world enables or disables components. An object is owned
 * by its parent's child list, or by the world's roots when it has no parent, so reparenting moves
 * the owning pointer between lists. Hooks run in the middle of these walks and may change the
 * tree, which is why nodes are checked again after each step.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The 2D affine placement of an object in root space: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
  // The defaults are the identity placement; tz is a plain sum that rotation and scale do not
  // touch.
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

  // Scales first, then rotates about z, then moves. With 90 degrees and a scale of (2, 1), the
  // point (1, 0) lands at (0, 2) plus the position.
  static Affine Of(const Transform& t) {
    const double radians = t.localEulerAngles.z * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * t.localScale.x, sine * t.localScale.x, -sine * t.localScale.y, cosine * t.localScale.y,
            t.localPosition.x,       t.localPosition.y,     t.localPosition.z};
  }
  // This placement applied after `inner`.
  Affine Then(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty,
            inner.tz + tz};
  }
};

Affine RootPlacement(const GameObject* object) {
  Affine placement;
  for (const GameObject* node = object; node; node = node->Parent()) {
    // The walk goes upwards, so each ancestor is applied after what has been gathered below it;
    // the reverse order would give a different placement.
    placement = Affine::Of(node->GetTransform()).Then(placement);
  }
  return placement;
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : world(world), name(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
  std::vector<const std::string*> names;
  for (const GameObject* node = this; node; node = node->parent) names.push_back(&node->name);
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    // The second test keeps the slash after an unnamed root: "" and "b" give "/b".
    if (!path.empty() || it != names.rbegin()) path.push_back('/');
    path.append(**it);
  }
  return path;
}

void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  if (!name.empty() && Trace::IsOn()) Trace::Emit("active", {{"obj", name}, {"value", value}});
  // Under an inactive parent only activeSelf changes, and an object queued for destruction never
  // becomes active again.
  const bool nowActive = value && (!parent || parent->activeInHierarchy) && !destroyQueued;
  if (nowActive != activeInHierarchy) PropagateActive(nowActive);
}

void GameObject::PropagateActive(bool nowActive) {
  // Callbacks may change the tree under the walk: work on snapshots and check
  // each node again before touching it.
  std::vector<Ref<GameObject>> kids;
  kids.reserve(children.size());
  for (const auto& child : children) kids.emplace_back(child.get());
  std::vector<Ref<Component>> parts;
  parts.reserve(components.size());
  for (const auto& component : components) parts.emplace_back(component.get());

  if (nowActive) {
    // Set before the hooks run, so that a hook which deactivates the object clears it and the
    // checks below end the walk.
    activeInHierarchy = true;
    for (const Ref<Component>& part : parts) {
      if (!activeInHierarchy) return;
      if (Component* c = part.Get(); c && c->enabled && !c->destroyQueued) world.EnableComponent(*c);
    }
    for (const Ref<GameObject>& kid : kids) {
      if (!activeInHierarchy) return;
      GameObject* child = kid.Get();
      if (child && child->parent == this && child->activeSelf && !child->activeInHierarchy && !child->destroyQueued)
        child->PropagateActive(true);
    }
    return;
  }
  // Cleared before the hooks run, so a routine started from OnDisable is refused. Children go
  // before the object's own components, the reverse of activation.
  activeInHierarchy = false;
  for (auto kid = kids.rbegin(); kid != kids.rend(); ++kid) {
    GameObject* child = kid->Get();
    if (child && child->parent == this && child->activeInHierarchy) child->PropagateActive(false);
  }
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    Component* c = part->Get();
    if (!c) continue;
    world.DisableComponent(*c);
    // Needed for disabled components as well, since they can own routines while the object is
    // active.
    c->StopAllRoutines();
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Set before OnCreate, which may already use the object and its world.
  component->gameObject = this;
  Component& added = *component;
  components.push_back(std::move(component));
  Guarded("OnCreate", &added, [&added] { added.OnCreate(); });
  // The state is read after OnCreate, which may have disabled the component or deactivated the
  // object.
  if (activeInHierarchy && added.enabled && !added.destroyQueued) world.EnableComponent(added);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent ? parent->children : world.roots;
}

// Expects the object to be in its sibling list. The caller must keep the returned pointer, as
// dropping it destroys the object, and parent still names the old one.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  return self;
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent) return;
  // Climbs from the new parent to the root; meeting this object there would close a cycle cut off
  // from the roots.
  for (const GameObject* node = newParent; node; node = node->parent) {
    if (node == this) {
      Log::Warning("'" + Path() + "' cannot become a child of its own subtree");
      return;
    }
  }
  std::unique_ptr<GameObject> self = Detach();
  // Siblings follows parent, so Detach has to run before this assignment and the insertion after
  // it.
  parent = newParent;
  Siblings().push_back(std::move(self));
  const bool nowActive = activeSelf && (!parent || parent->activeInHierarchy) && !destroyQueued;
  if (nowActive != activeInHierarchy) PropagateActive(nowActive);
}

// Follows the first child of each name without backtracking, so a later sibling of the same name
// is not tried. An empty path gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children) {
      if (child->name == part && !child->destroyQueued) {
        next = child.get();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<GameObject*>(node);
}

std::size_t GameObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = Siblings();
  const std::size_t from = SiblingIndex();
  // The list holds at least this object, so the subtraction cannot wrap; an index too large means
  // the last place.
  const std::size_t to = std::min(index, siblings.size() - 1);
  if (from < to) {
    // Shifts the objects in between by one and keeps their order: moving A from 0 to 2 in A B C D
    // gives B C A D.
    std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
  } else if (to < from) {
    std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
  }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size() - 1); }

Vector3 GameObject::WorldPosition() const {
  const Affine placement = RootPlacement(this);
  return {static_cast<float>(placement.tx), static_cast<float>(placement.ty), static_cast<float>(placement.tz)};
}

void GameObject::SetWorldPosition(Vector3 position) {
  if (!parent) {
    transform.localPosition = position;
    return;
  }
  const Affine p = RootPlacement(parent);
  const double det = p.a * p.d - p.b * p.c;
  if (std::abs(det) < 1e-12) return;  // a parent scaled to zero maps everything to one point
  const double x = position.x - p.tx, y = position.y - p.ty;
  // Applies the inverse of the parent's placement. With a parent at x 10 scaled by 2, world x 16
  // gives 2 * 6 / 4 = 3.
  transform.localPosition = {static_cast<float>((p.d * x - p.c * y) / det),
                             static_cast<float>((-p.b * x + p.a * y) / det),
                             static_cast<float>(position.z - p.tz)};
}

}  // namespace engine
