/*
 * Turns a caught exception and the component it came from into one error line for the engine log.
 * LogFailure joins the caller's label, the component's readable type name with its object's path,
 * and the exception's message.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Demangle(const char* name) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter; a name it cannot
  // decode is returned as it came.
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

std::string DescribeComponent(const Component& component) {
  return Demangle(typeid(component).name()) + " on '" + component.GetGameObject().Path() + "'";
}

void LogFailure(std::string_view what, const Component* where, std::exception_ptr error) {
  std::string line(what);
  if (where) line += " of " + DescribeComponent(*where);
  line += ": " + MessageOf(error);
  Log::Error(line);
}

}  // namespace engine
