#pragma once

#include <functional>
#include <string>

namespace questions {

// The outcome of reading one file of the installed package.
struct PackageFile {
  std::string bytes;  // the whole file
  std::string error;  // empty when the read succeeded
};

// Reads an address of the form "jar:file://PACKAGE!/assets/NAME" to its end and returns
// when done (blocking, without spinning). The game passes the engine's web request.
using PackageReader = std::function<PackageFile(const std::string& address)>;

}  // namespace questions
