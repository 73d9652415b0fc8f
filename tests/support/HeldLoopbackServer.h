#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace testing_support {

// A loopback HTTP endpoint on a thread of its own: keeps each request's body and content
// type and answers with the status set by Answer (200 at first); while held, an answer waits
// for Hold(false) (at most a few seconds), so a test can act while a request is in flight.
class HeldLoopbackServer {
 public:
  enum class Method { Get, Post };

  HeldLoopbackServer(Method method, std::string path) : path(std::move(path)) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex);
      bodies.push_back(request.body);
      contentTypes.push_back(request.get_header_value("Content-Type"));
      changed.notify_all();
      changed.wait_for(lock, std::chrono::seconds(5), [this] { return !held; });
      response.status = status;
      response.set_content("ok", "text/plain");
    };
    if (method == Method::Get) server.Get(this->path, handler);
    else server.Post(this->path, handler);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~HeldLoopbackServer() {
    Hold(false);
    server.stop();
    thread.join();
  }
  HeldLoopbackServer(const HeldLoopbackServer&) = delete;
  HeldLoopbackServer& operator=(const HeldLoopbackServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  void Hold(bool hold) {
    std::lock_guard lock(mutex);
    held = hold;
    changed.notify_all();
  }
  void Answer(int code) {
    std::lock_guard lock(mutex);
    status = code;
  }
  // Blocks until `count` requests have arrived; false after a few seconds.
  bool WaitForRequests(std::size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(5), [&] { return bodies.size() >= count; });
  }
  int Requests() {
    std::lock_guard lock(mutex);
    return static_cast<int>(bodies.size());
  }
  std::vector<std::string> Bodies() {
    std::lock_guard lock(mutex);
    return bodies;
  }
  std::vector<std::string> ContentTypes() {
    std::lock_guard lock(mutex);
    return contentTypes;
  }

 private:
  std::string path;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> bodies, contentTypes;
  bool held = false;
  int status = 200;
};

}  // namespace testing_support
