#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// Base of everything the scene holds (objects and components): a decimal
// instance id unique in the process, and a life token that handles (Ref) watch
// so that they read as none once the object is gone.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique in the process, never reused; animations use it as their tag.
  std::int64_t InstanceId() const { return instanceId; }

  // Shared with every Ref to this object; points to null once it is destroyed.
  const std::shared_ptr<Object*>& LifeToken() const { return life; }

  // Objects and components alive in the process now, whatever World they belong to.
  static std::size_t LiveCount();

 protected:
  Object();

 private:
  std::int64_t instanceId;
  std::shared_ptr<Object*> life;
};

}  // namespace engine
