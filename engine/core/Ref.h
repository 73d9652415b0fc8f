#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A non-owning handle to a scene object or component that reads as none once
// its target has been destroyed. Owners hold the object; everybody else holds a Ref.
// Main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : life(target ? target->LifeToken() : nullptr), pointer(target) {}

  // The target, or null when there is none or it has been destroyed.
  T* Get() const { return life && *life ? pointer : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Two handles are equal when they refer to the same live target (or both to none).
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<Object*> life;
  T* pointer = nullptr;
};

}  // namespace engine
