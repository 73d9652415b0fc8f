/*
 * Runs the scene: Step advances the clock, then goes through input hooks, starts, updates,
 * routines, drawing and queued destroys in a fixed order. EnableComponent puts a component on the
 * update list and, until it has started, on the start queue. Callbacks may change both lists while
 * they are walked by index, so a removed entry becomes null and is dropped later. Destroy only
 * marks and queues; ProcessDestroys does the teardown near the end of the frame.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

World* current = nullptr;

// Does the path of `object` end in the segments of `path` ("a/b")?
bool PathEndsWith(const GameObject& object, std::string_view path) {
  // Takes segments off the end while climbing to the parent: for "panel/btnPlay" the object must
  // be named btnPlay and its parent panel. An empty path would match any object, so Find turns it
  // away first.
  const GameObject* node = &object;
  while (!path.empty()) {
    if (!node) return false;
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (node->Name() != last) return false;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    node = node->Parent();
  }
  return true;
}

GameObject* FindActive(GameObject& object, std::string_view path) {
  // An inactive or queued object hides its whole subtree from the search.
  if (!object.ActiveInHierarchy() || object.IsDestroyQueued()) return nullptr;
  if (PathEndsWith(object, path)) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (GameObject* found = FindActive(*object.Child(i), path)) return found;
  }
  return nullptr;
}

}  // namespace

World::World(std::uint64_t seed) : random(seed) {
  if (current) Log::Error("a second World was made while one exists; the newest becomes current");
  current = this;
}

World::~World() {
  // Teardown callbacks may make or destroy objects; a few rounds settle it.
  for (int round = 0; round < 8 && !roots.empty(); ++round) {
    // Backwards, with the index tested again inside, because a callback may shorten the list
    // during the walk.
    for (std::size_t i = roots.size(); i-- > 0;) {
      if (i < roots.size()) DestroyNow(*roots[i]);
    }
    ProcessDestroys();
  }
  roots.clear();
  while (!services.empty()) services.pop_back();
  // A newer World may have taken the place since; its pointer must stay.
  if (current == this) current = nullptr;
}

World* World::Current() { return current; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->parent = parent;
  raw->activeInHierarchy = !parent || parent->activeInHierarchy;
  (parent ? parent->children : roots).push_back(std::move(object));
  return raw;
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyQueued) return;
  object->destroyQueued = true;
  destroyObjects.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyQueued) return;
  component->destroyQueued = true;
  destroyComponents.emplace_back(component);
}

void World::UnloadScene() {
  // Destroy only queues, so the list does not change under this loop.
  for (const auto& root : roots) {
    if (!root->keepAcrossScenes) Destroy(root.get());
  }
}

GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  for (const auto& root : roots) {
    if (GameObject* found = FindActive(*root, nameOrPath)) return found;
  }
  return nullptr;
}

void World::Step(double realSeconds) {
  time.unscaledDeltaTime = realSeconds;
  time.unscaledTime += realSeconds;
  // At a time scale of 0.5, a step of 0.02 real seconds adds 0.01 game seconds.
  time.deltaTime = realSeconds * time.timeScale;
  time.time += time.deltaTime;
  // Raised before any callback runs: a routine started in this frame records this number, and
  // RunFrame then leaves it for a later frame.
  ++time.frameCount;
  Trace::SetClock(time.time, time.frameCount);

  keyboard.BeginFrame();
  RunHooks(FramePhase::Input);
  RunStarts();
  RunUpdates();
  routines.RunFrame();
  RunHooks(FramePhase::Animation);
  RunHooks(FramePhase::Draw);
  routines.RunEndOfFrame();
  // Objects destroyed during the frame last through the Draw phase; those queued by a Flush hook
  // wait for the next frame.
  ProcessDestroys();
  RunHooks(FramePhase::Flush);
}

void World::AddFrameHook(FramePhase phase, std::function<void()> hook) { hooks.emplace_back(phase, std::move(hook)); }

template <class Visit>
void World::WalkUpdateList(Visit visit) {
  // Components enabled during the walk join at the end and wait for the next one;
  // disabled ones leave a hole, filled only once the outermost walk has ended.
  CompactUpdateList();
  ++walkDepth;
  const std::size_t count = updateList.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Component* component = updateList[i]) visit(*component);
  }
  --walkDepth;
  CompactUpdateList();
}

void World::SendApplicationFocus(bool hasFocus) {
  WalkUpdateList([hasFocus](Component& c) { Guarded("OnApplicationFocus", &c, [&] { c.OnApplicationFocus(hasFocus); }); });
}

void World::SendApplicationPause(bool paused) {
  WalkUpdateList([paused](Component& c) { Guarded("OnApplicationPause", &c, [&] { c.OnApplicationPause(paused); }); });
}

void World::EnableComponent(Component& component) {
  if (component.live || component.destroyQueued) return;
  // Flag and slot are set before OnEnable runs, so that a disable from inside it finds the slot to
  // clear.
  component.live = true;
  component.updateSlot = updateList.size();
  updateList.push_back(&component);
  // Start runs once, so a component enabled again after it is not queued; startQueued prevents a
  // second entry while the first still waits.
  if (!component.started && !component.startQueued) {
    component.startQueued = true;
    startQueue.push_back(&component);
  }
  Guarded("OnEnable", &component, [&component] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
  if (!component.live) return;
  // Cleared before OnDisable, so that a nested call returns at the test above.
  component.live = false;
  if (component.updateSlot != Component::kNoSlot) {
    updateList[component.updateSlot] = nullptr;
    component.updateSlot = Component::kNoSlot;
    ++updateHoles;
  }
  Guarded("OnDisable", &component, [&component] { component.OnDisable(); });
}

void World::RunStarts() {
  // Components enabled by a Start run their own Start in this same pass.
  for (std::size_t i = 0; i < startQueue.size(); ++i) {
    Component* component = startQueue[i];
    if (!component) continue;
    // Cleared even for a component that is no longer live: the next EnableComponent can then queue
    // it again, and its Start is put off, not lost.
    component->startQueued = false;
    if (!component->live || component->started) continue;
    // Set before the call, so a Start that throws is not repeated.
    component->started = true;
    Guarded("Start", component, [component] { component->Start(); });
  }
  startQueue.clear();
}

void World::RunUpdates() {
  // Components enabled during this pass wait for their Start in the next frame.
  WalkUpdateList([](Component& component) {
    if (component.started) Guarded("Update", &component, [&component] { component.Update(); });
  });
}

void World::CompactUpdateList() {
  if (updateHoles == 0 || walkDepth > 0) return;
  std::erase(updateList, nullptr);
  // Entries have moved up, and DisableComponent writes its hole through this index: [A, null, C]
  // becomes [A, C], and C's slot goes from 2 to 1.
  for (std::size_t i = 0; i < updateList.size(); ++i) updateList[i]->updateSlot = i;
  updateHoles = 0;
}

void World::RunHooks(FramePhase phase) {
  // By index: a hook may register another, which first runs in the next frame
  // (the deque keeps the running one where it is).
  const std::size_t count = hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (hooks[i].first != phase) continue;
    try {
      const std::function<void()>& hook = hooks[i].second;
      hook();
    } catch (...) {
      LogFailure("frame hook", nullptr, std::current_exception());
    }
  }
}

void World::ProcessDestroys() {
  // Destruction hooks may queue more; settle them all in this frame.
  while (!destroyObjects.empty() || !destroyComponents.empty()) {
    std::vector<Ref<Component>> components;
    // Taken out first, because callbacks may add to the member list while this batch is walked.
    components.swap(destroyComponents);
    for (const Ref<Component>& component : components) {
      if (Component* c = component.Get()) DestroyNow(*c);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects);
    for (const Ref<GameObject>& object : objects) {
      if (GameObject* o = object.Get()) DestroyNow(*o);
    }
  }
}

void World::DestroyNow(GameObject& object) {
  object.destroyQueued = true;
  if (object.activeInHierarchy) object.PropagateActive(false);
  RunDestroyHooks(object);
  // Last, after the hooks have seen the object in its tree: ownership moves here, and the object
  // is freed when `owned` goes out of scope.
  std::unique_ptr<GameObject> owned = object.Detach();
}

void World::RunDestroyHooks(GameObject& object) {
  // Children come before the object's own components, both from the back; the index is tested
  // again because OnDestroy may remove entries.
  for (std::size_t i = object.children.size(); i-- > 0;) {
    if (i < object.children.size()) RunDestroyHooks(*object.children[i]);
  }
  for (std::size_t i = object.components.size(); i-- > 0;) {
    if (i >= object.components.size()) continue;
    Component& component = *object.components[i];
    ForgetComponent(component);
    Guarded("OnDestroy", &component, [&component] { component.OnDestroy(); });
  }
}

void World::DestroyNow(Component& component) {
  component.destroyQueued = true;
  DisableComponent(component);
  ForgetComponent(component);
  Guarded("OnDestroy", &component, [&component] { component.OnDestroy(); });
  auto& owned = component.gameObject->components;
  // This frees the component, so nothing may use the reference afterwards.
  std::erase_if(owned, [&component](const auto& c) { return c.get() == &component; });
}

void World::ForgetComponent(Component& component) {
  // From here EnableComponent refuses the component, so OnDestroy cannot bring it back onto the
  // update list.
  component.destroyQueued = true;
  routines.StopAll(component);
  if (component.startQueued) {
    // Nulled, not erased: RunStarts may be walking this queue by index.
    std::replace(startQueue.begin(), startQueue.end(), &component, static_cast<Component*>(nullptr));
    component.startQueued = false;
  }
}

}  // namespace engine
