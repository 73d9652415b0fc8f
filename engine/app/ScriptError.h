#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A script failure that ends the run with `status`: 1 for a command that failed
// (a screenshot that could not be written), 2 for a bad line, 3 for a name that
// matches no active object. The message names the line.
class ScriptError : public std::runtime_error {
 public:
  static constexpr int kFailed = 1;
  static constexpr int kBadLine = 2;
  static constexpr int kNoSuchObject = 3;

  ScriptError(int status, const std::string& message) : std::runtime_error(message), status(status) {}
  int Status() const { return status; }

 private:
  int status;
};

}  // namespace engine
