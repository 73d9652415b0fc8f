/*
 * Queries a shared future without blocking: IsDone polls with a zero wait, and Failure calls get
 * only after IsDone has returned true.
 */
#include "kit/core/SCompletionHandle.h"

#include <chrono>

namespace Pelikit {

bool SCompletionHandle::IsDone() const {
  return outcome.valid() && outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::exception_ptr SCompletionHandle::Failure() const {
  if (!IsDone()) return nullptr;
  try {
    outcome.get();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace Pelikit
