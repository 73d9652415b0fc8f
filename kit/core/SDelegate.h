#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Pelikit {

// A callback named by its receiver and its handler: a member function on an object, or
// a free function. Two delegates are equal when they name the same handler on the same
// receiver, whichever delegate object carries them, so a listener unregisters with a
// delegate made anew. The receiver is not owned: whoever registers a delegate removes it
// before the receiver goes. A receiver that is an engine object is watched, so that a
// delegate left behind by a destroyed one reads as not alive instead of calling freed memory.
template <class... Args>
class SDelegate {
 public:
  // What a call needs, without the watch: trivially copyable, so that a caller can take
  // a copy before calling while the list it came from changes under it.
  class Target {
   public:
    // Calls the handler; the delegate must not be empty.
    void operator()(Args... args) const { thunk(receiver, handler, static_cast<Args>(args)...); }
    // Same receiver, same handler.
    friend bool operator==(const Target&, const Target&) = default;

   private:
    friend class SDelegate;
    static constexpr std::size_t kHandlerSize = 2 * sizeof(void*);
    using Storage = std::array<std::byte, kHandlerSize>;
    using Thunk = void (*)(void* receiver, const Storage& handler, Args... args);

    void* receiver = nullptr;
    Thunk thunk = nullptr;
    Storage handler{};
  };

  // An empty delegate; it must not be registered or called.
  SDelegate() = default;

  // `handler` on `receiver`; empty when either is none.
  template <class Receiver>
  SDelegate(Receiver* receiver, void (Receiver::*handler)(Args...)) {
    if (!receiver || !handler) return;
    Bind(receiver, handler, [](void* r, const typename Target::Storage& h, Args... args) {
      (static_cast<Receiver*>(r)->*Unpack<decltype(handler)>(h))(static_cast<Args>(args)...);
    });
    Watch(receiver);
  }

  // A const `handler` on `receiver`; empty when either is none.
  template <class Receiver>
  SDelegate(const Receiver* receiver, void (Receiver::*handler)(Args...) const) {
    if (!receiver || !handler) return;
    Bind(const_cast<Receiver*>(receiver), handler, [](void* r, const typename Target::Storage& h, Args... args) {
      (static_cast<const Receiver*>(r)->*Unpack<decltype(handler)>(h))(static_cast<Args>(args)...);
    });
    Watch(receiver);
  }

  // A free function (no receiver); empty when none.
  SDelegate(void (*function)(Args...)) {
    if (!function) return;
    Bind(nullptr, function, [](void*, const typename Target::Storage& h, Args... args) {
      Unpack<void (*)(Args...)>(h)(static_cast<Args>(args)...);
    });
  }

  // Whether the delegate names a handler.
  explicit operator bool() const { return target.thunk != nullptr; }
  // Not empty, and its receiver (when it is an engine object) not destroyed.
  bool IsAlive() const { return target.thunk && (!life || *life); }
  // The call without the watch, for callers that copy before calling.
  const Target& GetTarget() const { return target; }
  // Calls the handler; the delegate must be alive.
  void operator()(Args... args) const { target(static_cast<Args>(args)...); }

  // Equal when they name the same handler on the same receiver.
  friend bool operator==(const SDelegate& a, const SDelegate& b) { return a.target == b.target; }

 private:
  template <class Handler>
  void Bind(void* receiver, Handler handler, typename Target::Thunk thunk) {
    static_assert(sizeof(Handler) <= Target::kHandlerSize, "handler does not fit a delegate");
    target.receiver = receiver;
    target.thunk = thunk;
    std::memcpy(target.handler.data(), &handler, sizeof(Handler));
  }

  template <class Receiver>
  void Watch(const Receiver* receiver) {
    if constexpr (std::is_base_of_v<engine::Object, Receiver>) life = receiver->LifeToken();
  }

  template <class Handler>
  static Handler Unpack(const typename Target::Storage& storage) {
    Handler handler;
    std::memcpy(&handler, storage.data(), sizeof(Handler));
    return handler;
  }

  Target target;
  std::shared_ptr<engine::Object*> life;
};

}  // namespace Pelikit
