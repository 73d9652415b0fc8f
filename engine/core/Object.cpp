#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> nextInstanceId{1};
// Beside the id counter: how many objects and components exist now, for leak checks.
std::atomic<std::size_t> liveCount{0};
}  // namespace

Object::Object()
    : instanceId(nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      life(std::make_shared<Object*>(this)) {
  liveCount.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
  *life = nullptr;
  liveCount.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Object::LiveCount() { return liveCount.load(std::memory_order_relaxed); }

}  // namespace engine
