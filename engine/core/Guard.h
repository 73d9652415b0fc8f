#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Component;

// "PlayPanel on 'MAIN_SCENE/pPlay'": names a component for log lines.
std::string DescribeComponent(const Component& component);

// Writes a failure caught from a callback to the engine log as an error:
// "<what> of <component>: <message>" (or "<what>: <message>" without one).
void LogFailure(std::string_view what, const Component* where, std::exception_ptr error);

// Runs `action`; an exception thrown out of it is logged with its origin and
// goes no further, so that one failing callback never stops the frame.
template <class Action>
void Guarded(std::string_view what, const Component* where, Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    LogFailure(what, where, std::current_exception());
  }
}

}  // namespace engine
