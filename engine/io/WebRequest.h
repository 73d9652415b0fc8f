#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// How a web request ended.
enum class WebError {
  None,     // a response arrived with a success status (or a local file was read)
  Network,  // no usable response: no connection, refused, unreachable, unreadable file…
  Http,     // a response with an error status (400 and above); its body is kept
  Timeout,  // the request's time-out passed first
};

// "none", "network", "http" or "timeout".
std::string_view WebErrorName(WebError error);

// The handle of one request made by WebClient. Everything reads as "not yet" until the
// client's Pump delivers the outcome on the main thread; from then on the handle never
// changes. Read it on the main thread only.
class WebRequest {
 public:
  // "GET" or "POST".
  const std::string& Method() const { return method; }
  // The address as the caller gave it.
  const std::string& Url() const { return url; }

  // Whether the outcome has been delivered (set inside WebClient::Pump only).
  bool IsDone() const { return done; }
  // The HTTP status (200 for a local file read); 0 when no response arrived.
  int StatusCode() const { return statusCode; }
  // The body as text (bytes unchanged); empty after a network error or a time-out.
  const std::string& Text() const { return body; }
  // The body as bytes; valid as long as the handle lives.
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
  }
  // How the request ended; None until done.
  WebError Error() const { return error; }
  // A short description of the error ("unreachable", "HTTP 404"…); empty without one.
  const std::string& ErrorText() const { return errorText; }
  // Done without an error.
  bool Succeeded() const { return done && error == WebError::None; }

 private:
  friend class WebClient;

  WebRequest(std::string method, std::string url);

  std::string method;
  std::string url;
  bool done = false;
  int statusCode = 0;
  std::string body;
  WebError error = WebError::None;
  std::string errorText;
};

}  // namespace engine
