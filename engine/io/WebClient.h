#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/io/WebRequest.h"

namespace engine {

// Web requests: GET and URL-encoded form POST over http and https, run by libcurl on one
// worker thread, and local reads ("file:///path", and "jar:file://PACKAGE!/assets/NAME",
// which reads NAME from the package folder's assets/ whatever PACKAGE says). Outcomes
// reach the main thread only through Pump: a handle turns done and its completion runs
// there, never on the worker and never inside Get or PostForm. TLS certificates and host
// names are always verified; redirects are followed between http and https only.
//
// A completion names its owner as a Delegate does: a request whose completion's owner is
// destroyed first (a component that started it and went) is dropped in the next Pump,
// its transfer aborted, its completion never run and its handle never done.
//
// Destroying the client aborts what is in flight and joins the worker. Requests whose
// outcome Pump has not yet delivered are dropped: their completions never run and their
// handles stay not done.
//
// Use from the main thread only (the worker is internal).
class WebClient {
 public:
  // Form fields in the order they go into the body.
  using FormFields = std::vector<std::pair<std::string, std::string>>;
  // Runs inside Pump with the finished handle; it may start requests but must not destroy
  // the client. An exception it throws is logged as an engine error naming the request,
  // and Pump goes on with the others. Made like any Delegate:
  //   web.Get(url, {this, &DataManager::OnCopied});
  //   web.Get(url, {this, [this](const WebRequest& request) { ... }});
  using Completion = Delegate<const WebRequest&>;

  // The time-out of a request that names none, and of one that names zero or less.
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};
  // The largest body a request takes unless it names a smaller one.
  static constexpr std::size_t kMaxResponseBytes = std::size_t{256} << 20;

  // Starts the worker; "jar:file://…!/assets/NAME" reads packageFolder/assets/NAME.
  explicit WebClient(std::filesystem::path packageFolder);
  // Aborts transfers in flight and joins the worker; see the class comment.
  ~WebClient();

  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Starts a GET of `url`. The handle is done, and `onDone` runs, in a later Pump. A
  // network body larger than `maxBytes` fails the request as a network error ("response
  // too large") without keeping it.
  std::shared_ptr<const WebRequest> Get(std::string_view url, Completion onDone = {},
                                        std::chrono::milliseconds timeout = kDefaultTimeout,
                                        std::size_t maxBytes = kMaxResponseBytes);

  // Starts a POST of `fields` to `url` as application/x-www-form-urlencoded (network
  // addresses only; a local address fails as a network error).
  std::shared_ptr<const WebRequest> PostForm(std::string_view url, const FormFields& fields,
                                             Completion onDone = {},
                                             std::chrono::milliseconds timeout = kDefaultTimeout);

  // Drops the requests whose completion's owner is gone, then delivers every outcome that
  // is ready: fills its handle, traces an `http` event, runs its completion. Returns how
  // many were delivered. Outcomes that become ready while it runs (a completion may start
  // requests) wait for the next Pump.
  std::size_t Pump();

  // Blocks up to `limit` until an outcome is ready for Pump; true when one is. For code
  // that must wait for a request on the main thread without spinning.
  bool WaitForCompletion(std::chrono::milliseconds limit);

  // Blocks up to `limit` for the outcome of `request` alone and delivers it (handle,
  // trace, completion) as Pump would; other outcomes wait for the next Pump. True when
  // the request is done. For a start-up step that cannot go on without its answer.
  bool Await(const std::shared_ptr<const WebRequest>& request, std::chrono::milliseconds limit);
  // With false, every network request, new or in flight, fails as a network error with
  // the text "unreachable" and no traffic; local reads still work. True at start.
  void SetNetworkReachable(bool reachable);
  // Whether the network counts as reachable.
  bool IsNetworkReachable() const;

  // Requests started and not yet delivered by Pump.
  std::size_t PendingCount() const { return pending.size(); }

  // The URL-encoded form body: name=value pairs joined by '&', letters, digits and
  // "*-._" kept, space as '+', every other byte as %XX.
  static std::string EncodeForm(const FormFields& fields);

 private:
  class Worker;
  struct Pending {
    std::shared_ptr<WebRequest> handle;
    Completion onDone;
  };

  // Forgets the requests whose completion's owner has been destroyed, and aborts them.
  void DropOrphans();
  // Fills the handle of request `id`, traces it and runs its completion.
  void Deliver(std::uint64_t id, int status, std::string body, WebError error, std::string errorText);
  std::shared_ptr<const WebRequest> Start(std::string method, std::string_view url,
                                          std::string body, Completion onDone,
                                          std::chrono::milliseconds timeout,
                                          std::size_t maxBytes = kMaxResponseBytes);

  std::filesystem::path packageFolder;
  std::uint64_t nextId = 1;
  std::unordered_map<std::uint64_t, Pending> pending;
  std::unique_ptr<Worker> worker;
};

}  // namespace engine
