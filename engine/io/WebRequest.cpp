/*
 * Turns an error kind into fixed text and builds a request handle that has no outcome yet.
 */
#include "engine/io/WebRequest.h"

#include <utility>

namespace engine {

std::string_view WebErrorName(WebError error) {
  switch (error) {
    case WebError::None: return "none";
    case WebError::Network: return "network";
    case WebError::Http: return "http";
    case WebError::Timeout: return "timeout";
  }
  // Reached only by a value outside the four enumerators.
  return "none";
}

WebRequest::WebRequest(std::string method, std::string url)
    : method(std::move(method)), url(std::move(url)) {}

}  // namespace engine
