#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}  // namespace

Object::Object()
    : instanceId(nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      life(std::make_shared<Object*>(this)) {}

Object::~Object() { *life = nullptr; }

}  // namespace engine
