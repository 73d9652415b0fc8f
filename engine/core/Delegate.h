#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// A callback named by what it belongs to:
//   Delegate<>(this, &PlayPanel::OnRetryButton)   a method on its receiver;
//   Delegate<>(this, [this] { ... })              a function object and its owner;
//   Delegate<>(&Function)                         a free function.
// Two delegates are equal when they name the same method on the same receiver, or are
// copies of one delegate made from a function object, so that a handler is removed with a
// delegate made anew. Nothing is owned but a function object's own copy, which the copies
// of the delegate share. A receiver or owner that is an engine object is watched: once it
// is destroyed the delegate reads as not alive, and whoever holds it drops it instead of
// calling it. A receiver that is not an engine object is not watched; whoever registers
// such a delegate removes it before the receiver goes. Main thread, as its receiver.
template <class... Args>
class Delegate {
 public:
  // What a call needs, without the watch: a copy stays callable while the list it was
  // taken from changes under it.
  class Target {
   public:
    // Calls the handler; the delegate must not be empty.
    void operator()(Args... args) const { thunk(receiver, handler, static_cast<Args>(args)...); }
    // Same receiver and handler.
    friend bool operator==(const Target&, const Target&) = default;

   private:
    friend class Delegate;
    static constexpr std::size_t kHandlerSize = 2 * sizeof(void*);
    using Storage = std::array<std::byte, kHandlerSize>;
    using Thunk = void (*)(void* receiver, const Storage& handler, Args... args);

    void* receiver = nullptr;
    Thunk thunk = nullptr;
    Storage handler{};
    std::shared_ptr<void> function;  // a function object's copy; its address is the receiver
  };

  // An empty delegate: not alive, never called.
  Delegate() = default;

  // `handler` on `receiver`; empty when either is none.
  template <class Receiver>
  Delegate(Receiver* receiver, void (Receiver::*handler)(Args...)) {
    if (!receiver || !handler) return;
    Bind(receiver, handler, [](void* r, const typename Target::Storage& h, Args... args) {
      (static_cast<Receiver*>(r)->*Unpack<decltype(handler)>(h))(static_cast<Args>(args)...);
    });
    Watch(receiver);
  }

  // A const `handler` on `receiver`; empty when either is none.
  template <class Receiver>
  Delegate(const Receiver* receiver, void (Receiver::*handler)(Args...) const) {
    if (!receiver || !handler) return;
    Bind(const_cast<Receiver*>(receiver), handler, [](void* r, const typename Target::Storage& h, Args... args) {
      (static_cast<const Receiver*>(r)->*Unpack<decltype(handler)>(h))(static_cast<Args>(args)...);
    });
    Watch(receiver);
  }

  // A function object (a lambda) that belongs to `owner`: dropped once the owner is
  // destroyed. Empty when there is no owner.
  template <class Function>
    requires(!std::is_member_function_pointer_v<std::decay_t<Function>> &&
             std::invocable<std::decay_t<Function>&, Args...>)
  Delegate(const Object* owner, Function&& function) {
    if (!owner) return;
    using Stored = std::decay_t<Function>;
    auto stored = std::make_shared<Stored>(std::forward<Function>(function));
    target.receiver = stored.get();
    target.thunk = [](void* r, const typename Target::Storage&, Args... args) {
      (*static_cast<Stored*>(r))(static_cast<Args>(args)...);
    };
    target.function = std::move(stored);
    life = owner->LifeToken();
  }

  // A free function (no receiver); empty when none.
  Delegate(void (*function)(Args...)) {
    if (!function) return;
    Bind(nullptr, function, [](void*, const typename Target::Storage& h, Args... args) {
      Unpack<void (*)(Args...)>(h)(static_cast<Args>(args)...);
    });
  }

  // Whether the delegate names a handler.
  explicit operator bool() const { return target.thunk != nullptr; }
  // Not empty, and its receiver or owner (when it is an engine object) not destroyed.
  bool IsAlive() const { return target.thunk && (!life || *life); }
  // The call without the watch, for callers that copy before calling.
  const Target& GetTarget() const { return target; }
  // Calls the handler; the delegate must be alive.
  void operator()(Args... args) const { target(static_cast<Args>(args)...); }
  // Calls the handler when the delegate is alive; false when there was nothing to call.
  bool CallIfAlive(Args... args) const {
    if (!IsAlive()) return false;
    target(static_cast<Args>(args)...);
    return true;
  }

  // Equal when they name the same handler on the same receiver.
  friend bool operator==(const Delegate& a, const Delegate& b) { return a.target == b.target; }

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
    if constexpr (std::is_base_of_v<Object, Receiver>) life = receiver->LifeToken();
  }

  template <class Handler>
  static Handler Unpack(const typename Target::Storage& storage) {
    Handler handler;
    std::memcpy(&handler, storage.data(), sizeof(Handler));
    return handler;
  }

  Target target;
  std::shared_ptr<Object*> life;
};

}  // namespace engine
