#pragma once

#include <stdexcept>
#include <string>

namespace questions {

// Raised by the database layer: a file that cannot be opened or copied into place, a
// statement SQLite refuses. `Code` is SQLite's result code, or 0 when SQLite was not
// the one to fail.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, int code = 0) : std::runtime_error(what), code(code) {}

  int Code() const { return code; }

 private:
  int code;
};

}  // namespace questions
