/*
 * Runs HTTP and local-file requests on one worker thread and delivers their results on the thread
 * that calls Pump or Await. Start gives a request an id, keeps its handle and completion in
 * pending and queues a Transfer; the worker answers with an Outcome of the same id, which Deliver
 * matches to pending. The worker's mutex guards the queues between the threads, and
 * curl_multi_wakeup cuts its poll short when there is news. Refusals travel the same way as
 * results, so a completion never runs inside Start.
 */
#include "engine/io/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

constexpr std::string_view kJarPrefix = "jar:file://";
constexpr std::string_view kFilePrefix = "file://";
constexpr std::string_view kPackageAssets = "assets/";
constexpr std::string_view kUnreachable = "unreachable";

// What the worker is asked to do.
struct Transfer {
  std::uint64_t id = 0;
  bool local = false;
  std::string method;
  std::string url;
  std::filesystem::path file;
  std::string body;
  long timeoutMs = 0;
  // A response larger than this is refused rather than exhausting memory.
  std::size_t maxBytes = WebClient::kMaxResponseBytes;
};

// What the worker hands back to the main thread.
struct Outcome {
  std::uint64_t id = 0;
  int status = 0;
  std::string body;
  WebError error = WebError::None;
  std::string errorText;
};

Outcome Failure(std::uint64_t id, WebError error, std::string text) {
  Outcome outcome;
  outcome.id = id;
  outcome.error = error;
  outcome.errorText = std::move(text);
  return outcome;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    // The casts matter where char is signed: tolower is undefined for negative values other than
    // EOF.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

bool IsNetworkUrl(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// A package entry name must stay inside the package's assets/.
bool IsContainedName(const std::filesystem::path& name) {
  if (name.empty() || name.is_absolute()) return false;
  for (const std::filesystem::path& part : name) {
    if (part == ".." || part == ".") return false;
  }
  return !name.filename().empty();
}

// The local file a "jar:file://" or "file://" address names, or why there is none. The
// path is taken literally (no percent-decoding).
std::variant<std::filesystem::path, std::string> LocalFile(
    std::string_view url, const std::filesystem::path& packageFolder) {
  if (url.starts_with(kJarPrefix)) {
    std::string_view rest = url.substr(kJarPrefix.size());
    std::size_t separator = rest.find("!/");
    if (separator == std::string_view::npos) return std::string("package URL without \"!/\"");
    std::string_view entry = rest.substr(separator + 2);
    if (!entry.starts_with(kPackageAssets)) return std::string("package URL outside assets/");
    std::filesystem::path name(entry.substr(kPackageAssets.size()));
    if (!IsContainedName(name)) return std::string("package asset name not allowed");
    return packageFolder / "assets" / name;
  }
  std::string_view path = url.substr(kFilePrefix.size());
  // Removes the host but keeps the slash after it, so "localhost/tmp/a" becomes the absolute
  // "/tmp/a".
  if (path.starts_with("localhost/")) path.remove_prefix(std::string_view("localhost").size());
  if (!path.starts_with('/')) return std::string("file URL without an absolute path");
  return std::filesystem::path(path);
}

Outcome ReadLocal(const Transfer& transfer) {
  std::error_code error;
  // Checked before opening, since a folder may open as a stream and a FIFO could block the worker.
  if (!std::filesystem::is_regular_file(transfer.file, error)) {
    std::string why = error ? error.message() : std::string("not a readable file");
    return Failure(transfer.id, WebError::Network,
                   "cannot read " + transfer.file.string() + ": " + why);
  }
  std::ifstream in(transfer.file, std::ios::binary);
  Outcome outcome;
  outcome.id = transfer.id;
  outcome.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    return Failure(transfer.id, WebError::Network, "cannot read " + transfer.file.string());
  }
  // Local files have no status of their own; 200 makes a successful read look like a successful
  // HTTP response. An empty file is a success with an empty body.
  outcome.status = 200;
  return outcome;
}

// The address without any "user:password@" part, for the trace and the log.
std::string Redacted(std::string_view url) {
  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(url);
  std::size_t hostStart = schemeEnd + 3;
  // The search for '@' is limited to the authority, so one in a path or query is not taken for the
  // end of a password.
  std::size_t authorityEnd = url.find_first_of("/?#", hostStart);
  std::string_view authority =
      url.substr(hostStart, authorityEnd == std::string_view::npos ? std::string_view::npos
                                                                   : authorityEnd - hostStart);
  std::size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, hostStart)) + std::string(url.substr(hostStart + at + 1));
}

}  // namespace

// Owns the worker thread and everything the two threads share. The worker touches only
// Transfers and Outcomes, never a handle or a completion.
class WebClient::Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Must exist before the thread starts, because Run uses it at once.
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    // Run releases its transfers before it returns, so the multi handle is cleaned up only once no
    // easy handle is attached and no other thread uses it.
    thread.join();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Submit(Transfer transfer) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi);
  }

  // Drops request `id` wherever it is: waiting, in flight or done and not yet taken.
  void Cancel(std::uint64_t id) {
    {
      std::lock_guard lock(mutex);
      // An outcome may already be in completed, or the worker may still hold the transfer, so both
      // are dealt with. If the worker completes it between this call and its next round, the
      // outcome is still queued, and Deliver ignores it because DropOrphans has erased the pending
      // entry.
      cancelled.push_back(id);
      std::erase_if(completed, [id](const Outcome& outcome) { return outcome.id == id; });
    }
    curl_multi_wakeup(multi);
  }

  // Called from both threads: the worker reports results here, and Start reports requests it
  // refuses.
  void Complete(Outcome outcome) {
    {
      std::lock_guard lock(mutex);
      completed.push_back(std::move(outcome));
    }
    completedChanged.notify_all();
  }

  // Hands over every ready outcome; costs one lock and no allocation when none is ready.
  std::vector<Outcome> TakeCompleted() {
    std::lock_guard lock(mutex);
    std::vector<Outcome> ready;
    // Swapping keeps the lock short and leaves an empty queue for outcomes that arrive during
    // delivery.
    ready.swap(completed);
    return ready;
  }

  bool WaitForCompletion(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    // Returns false when the limit passes with nothing ready. The outcomes stay queued for Pump or
    // Await.
    return completedChanged.wait_for(lock, limit, [this] { return !completed.empty(); });
  }

  // Waits up to `limit` for the outcome of request `id` and hands over that one alone.
  std::optional<Outcome> TakeOne(std::uint64_t id, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    const auto isIt = [id](const Outcome& outcome) { return outcome.id == id; };
    // Other requests' outcomes also wake this wait; the predicate looks for the id again and goes
    // back to waiting for the rest of the limit.
    if (!completedChanged.wait_for(lock, limit, [&] { return std::any_of(completed.begin(), completed.end(), isIt); }))
      return std::nullopt;
    const auto it = std::find_if(completed.begin(), completed.end(), isIt);
    Outcome outcome = std::move(*it);
    completed.erase(it);
    return outcome;
  }

  void SetReachable(bool value) {
    reachable.store(value);
    curl_multi_wakeup(multi);
  }

  bool IsReachable() const { return reachable.load(); }

 private:
  // One transfer in flight; lives at a fixed address because curl keeps pointers to it.
  struct Active {
    Transfer transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string response;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    std::size_t bytes = size * count;
    // Counts the bytes that really arrive, whatever length the server declared. With maxBytes 100
    // and 90 stored, a chunk of 16 would make 106 and is refused; one of 10 fits exactly.
    if (active->response.size() + bytes > active->transfer.maxBytes) {
      active->tooLarge = true;
      // Returning fewer bytes than offered makes curl fail the transfer with a write error;
      // tooLarge lets Finish tell the real cause.
      return 0;
    }
    active->response.append(data, bytes);
    return bytes;
  }

  // One round takes the queued work under the lock, applies it without the lock, lets curl
  // advance, collects what finished and sleeps. Curl handles and active are touched on this thread
  // alone while it runs, so they need no lock.
  void Run() {
    while (true) {
      std::vector<Transfer> batch;
      std::vector<std::uint64_t> dropped;
      {
        std::lock_guard lock(mutex);
        // Checked before the queues are taken, so transfers still waiting at shutdown are never
        // begun.
        if (stopping) break;
        batch.swap(incoming);
        dropped.swap(cancelled);
      }
      for (Transfer& transfer : batch) {
        // A request submitted and cancelled within the same round is never started.
        if (std::find(dropped.begin(), dropped.end(), transfer.id) == dropped.end()) Begin(std::move(transfer));
      }
      // Comes after the batch, for ids already in flight; an id that has finished or never began
      // finds nothing in active.
      for (std::uint64_t id : dropped) Abort(id);
      if (!reachable.load()) AbortAll(kUnreachable);
      int running = 0;
      curl_multi_perform(multi, &running);
      CollectFinished();
      // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup sent
      // before the poll begins makes it return at once, so work queued since the lock was released
      // does not wait out the second.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Shutting down: what is in flight is dropped, never delivered.
    while (!active.empty()) Release(active.begin()->first);
  }

  void Begin(Transfer transfer) {
    if (transfer.local) {
      // Read right here on the worker thread, so other transfers make no progress until the file
      // has been read. Reachability plays no part for local files.
      Complete(ReadLocal(transfer));
      return;
    }
    // Asked again although Start has already checked, because the network may have been switched
    // off while the transfer was queued.
    if (!reachable.load()) {
      Complete(Failure(transfer.id, WebError::Network, std::string(kUnreachable)));
      return;
    }
    auto entry = std::make_unique<Active>();
    entry->transfer = std::move(transfer);
    CURL* easy = curl_easy_init();
    if (!easy) {
      Complete(Failure(entry->transfer.id, WebError::Network, "cannot start a transfer"));
      return;
    }
    entry->easy = easy;
    // Needs the entry in its final heap place: curl is given its address and that of its error
    // buffer. Moving the unique_ptr into active later does not move the entry.
    Configure(*entry);
    curl_multi_add_handle(multi, easy);
    active.emplace(easy, std::move(entry));
  }

  void Configure(Active& entry) {
    CURL* easy = entry.easy;
    const Transfer& transfer = entry.transfer;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    // Keeps curl from using signals for timeouts, which would affect the whole process from this
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits redirects too, so a server cannot send the client on to another scheme such as file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Lets curl refuse a response early by its declared length; OnData covers those that declare
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    // Already curl's defaults; stated so that nobody mistakes them for optional.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "trithuc/" TRITHUC_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &entry);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, entry.errorText);
    // A GET needs nothing more, as that is what curl does by default.
    if (transfer.method != "POST") return;
    // The list must live as long as the transfer, so it is kept in the entry and freed in Release.
    entry.headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, entry.headers);
    // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, and without a
    // size it would stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, transfer.body.c_str());
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      // Both values are copied out first, because the message is no longer valid once Release
      // removes the handle.
      CURLcode result = message->data.result;
      Complete(Finish(*active.at(easy), result));
      Release(easy);
    }
  }

  static Outcome Finish(Active& entry, CURLcode result) {
    Outcome outcome;
    outcome.id = entry.transfer.id;
    long status = 0;
    // Stays 0 when no response arrived. A transfer that breaks off after the headers can have a
    // status and still be a Timeout or Network error.
    curl_easy_getinfo(entry.easy, CURLINFO_RESPONSE_CODE, &status);
    outcome.status = static_cast<int>(status);
    if (result == CURLE_OK) {
      outcome.body = std::move(entry.response);
      // Curl reports an HTTP error as a success. A 404 therefore becomes WebError::Http with the
      // text "HTTP 404" and keeps its body for the completion to read.
      if (status >= 400) {
        outcome.error = WebError::Http;
        outcome.errorText = "HTTP " + std::to_string(status);
      }
      return outcome;
    }
    if (result == CURLE_OPERATION_TIMEDOUT) {
      outcome.error = WebError::Timeout;
      outcome.errorText = "timed out after " + std::to_string(entry.transfer.timeoutMs) + " ms";
      return outcome;
    }
    outcome.error = WebError::Network;
    if (entry.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      outcome.errorText = "response too large";
    } else {
      // The buffer holds curl's more detailed message when it wrote one; otherwise the general
      // text for the code is used.
      outcome.errorText = entry.errorText[0] ? entry.errorText : curl_easy_strerror(result);
    }
    return outcome;
  }

  // Ends transfer `id` without an outcome, when it is in flight.
  void Abort(std::uint64_t id) {
    const auto found = std::find_if(active.begin(), active.end(),
                                    [id](const auto& entry) { return entry.second->transfer.id == id; });
    if (found != active.end()) Release(found->first);
  }

  // Unlike Abort, this reports a failure for each transfer, so that their completions still run.
  void AbortAll(std::string_view reason) {
    while (!active.empty()) {
      CURL* easy = active.begin()->first;
      // The id is read from the entry before Release destroys it.
      Complete(
          Failure(active.begin()->second->transfer.id, WebError::Network, std::string(reason)));
      Release(easy);
    }
  }

  // The order matters: the handle leaves the multi handle before it is cleaned up, the headers are
  // freed once curl no longer uses them, and the entry goes last because curl points into it. The
  // handle must be in active.
  void Release(CURL* easy) {
    auto found = active.find(easy);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(found->second->headers);
    active.erase(found);
  }

  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Active>> active;  // worker thread only

  std::mutex mutex;
  std::condition_variable completedChanged;
  std::vector<Transfer> incoming;  // guarded by mutex
  std::vector<Outcome> completed;  // guarded by mutex
  std::vector<std::uint64_t> cancelled;  // guarded by mutex
  bool stopping = false;           // guarded by mutex
  // Atomic instead of guarded, as the main thread and the worker both read it outside the lock.
  std::atomic<bool> reachable{true};
  std::thread thread;  // last: starts once everything above exists
};

WebClient::WebClient(std::filesystem::path packageFolder)
    : packageFolder(std::move(packageFolder)), worker(std::make_unique<Worker>()) {}

WebClient::~WebClient() {
  // Join first, so that the completions are destroyed here on the main thread.
  worker.reset();
}

std::shared_ptr<const WebRequest> WebClient::Get(std::string_view url, Completion onDone,
                                                 std::chrono::milliseconds timeout, std::size_t maxBytes) {
  return Start("GET", url, {}, std::move(onDone), timeout, maxBytes);
}

std::shared_ptr<const WebRequest> WebClient::PostForm(std::string_view url,
                                                      const FormFields& fields, Completion onDone,
                                                      std::chrono::milliseconds timeout) {
  return Start("POST", url, EncodeForm(fields), std::move(onDone), timeout);
}

std::shared_ptr<const WebRequest> WebClient::Start(std::string method, std::string_view url,
                                                   std::string body, Completion onDone,
                                                   std::chrono::milliseconds timeout,
                                                   std::size_t maxBytes) {
  // Copies method, which is moved into the transfer further down.
  std::shared_ptr<WebRequest> handle(new WebRequest(method, std::string(url)));
  std::uint64_t id = nextId++;
  // Recorded before anything is queued, so that every outcome can find its request by id.
  pending.emplace(id, Pending{handle, std::move(onDone)});

  Transfer transfer;
  transfer.id = id;
  transfer.method = std::move(method);
  transfer.url = std::string(url);
  transfer.body = std::move(body);
  // Zero or less selects the default, since curl would take 0 as no time limit at all.
  transfer.timeoutMs = static_cast<long>((timeout.count() > 0 ? timeout : kDefaultTimeout).count());
  transfer.maxBytes = maxBytes;

  if (IsNetworkUrl(url)) {
    // Refused here already, so that an unreachable network sees no traffic at all.
    if (!worker->IsReachable()) {
      worker->Complete(Failure(id, WebError::Network, std::string(kUnreachable)));
    } else {
      worker->Submit(std::move(transfer));
    }
    return handle;
  }

  bool isLocal = url.starts_with(kJarPrefix) || url.starts_with(kFilePrefix);
  std::string refusal;
  if (!isLocal) {
    refusal = "unsupported URL";
  } else if (transfer.method != "GET") {
    refusal = transfer.method + " needs an http or https URL";
  } else {
    auto file = LocalFile(url, packageFolder);
    if (auto* path = std::get_if<std::filesystem::path>(&file)) {
      transfer.local = true;
      transfer.file = std::move(*path);
      worker->Submit(std::move(transfer));
      return handle;
    }
    refusal = std::get<std::string>(file);
  }
  // Queued like any other failure: the caller gets its handle back first and learns the reason
  // from the next Pump or Await.
  worker->Complete(Failure(id, WebError::Network, std::move(refusal)));
  return handle;
}

// Forgets requests whose completion is no longer alive and cancels their transfers. Erasing
// returns the next entry, which keeps the loop valid.
void WebClient::DropOrphans() {
  for (auto entry = pending.begin(); entry != pending.end();) {
    const Completion& onDone = entry->second.onDone;
    // A request without a completion has no owner to lose and stays, so that its handle still
    // receives the result.
    if (!onDone || onDone.IsAlive()) {
      ++entry;
      continue;
    }
    worker->Cancel(entry->first);
    entry = pending.erase(entry);
  }
}

std::size_t WebClient::Pump() {
  // Runs first, so that outcomes nobody waits for are removed before they are taken.
  DropOrphans();
  // The batch is fixed here. A request refused or finished while completions run waits for the
  // next Pump, so completions that start new requests cannot keep this loop going.
  std::vector<Outcome> ready = worker->TakeCompleted();
  for (Outcome& outcome : ready) {
    Deliver(outcome.id, outcome.status, std::move(outcome.body), outcome.error, std::move(outcome.errorText));
  }
  return ready.size();
}

// Blocks up to limit for one request and runs its completion on the calling thread. Outcomes of
// other requests stay queued. A null request gives false and a finished one true, both without
// waiting.
bool WebClient::Await(const std::shared_ptr<const WebRequest>& request, std::chrono::milliseconds limit) {
  if (!request || request->IsDone()) return request != nullptr;
  const auto found = std::find_if(pending.begin(), pending.end(),
                                  [&](const auto& entry) { return entry.second.handle == request; });
  // Not finished and not pending: the request was dropped or belongs to another client, so waiting
  // would be useless.
  if (found == pending.end()) return false;
  std::optional<Outcome> outcome = worker->TakeOne(found->first, limit);
  if (!outcome) return false;
  Deliver(outcome->id, outcome->status, std::move(outcome->body), outcome->error, std::move(outcome->errorText));
  return true;
}

void WebClient::Deliver(std::uint64_t id, int status, std::string body, WebError error, std::string errorText) {
  auto found = pending.find(id);
  // The request was dropped after the worker had produced its outcome.
  if (found == pending.end()) return;
  // Taken out of pending before the completion runs, because that may call back into the client
  // and change the map, and so that a request is delivered once. The local copy keeps the handle
  // alive meanwhile.
  Pending delivery = std::move(found->second);
  pending.erase(found);

  WebRequest& request = *delivery.handle;
  request.statusCode = status;
  request.body = std::move(body);
  request.error = error;
  request.errorText = std::move(errorText);
  // Set once the result fields are filled in and before the completion runs, which therefore sees
  // a finished request.
  request.done = true;

  if (Trace::IsOn()) {
    Trace::Fields fields = {{"method", request.method}, {"url", Redacted(request.url)}};
    // Only a complete response is traced by its status, so a 404 shows 404 while a timeout shows
    // its error text.
    bool hasStatus = request.error == WebError::None || request.error == WebError::Http;
    if (hasStatus) {
      fields["status"] = request.statusCode;
    } else {
      fields["error"] = request.errorText;
    }
    Trace::Emit("http", fields);
  }
  if (!delivery.onDone.IsAlive()) return;
  // An exception ends here, so one failing completion does not keep the rest of a Pump batch from
  // being delivered.
  try {
    delivery.onDone(request);
  } catch (const std::exception& error) {
    Log::Error("web request completion of " + request.method + " " + Redacted(request.url) +
               " threw: " + error.what());
  } catch (...) {
    Log::Error("web request completion of " + request.method + " " + Redacted(request.url) +
               " threw a non-standard exception");
  }
}

bool WebClient::WaitForCompletion(std::chrono::milliseconds limit) {
  return worker->WaitForCompletion(limit);
}

void WebClient::SetNetworkReachable(bool reachable) { worker->SetReachable(reachable); }

bool WebClient::IsNetworkReachable() const { return worker->IsReachable(); }

// Encodes fields in the given order, repeated names included. {"q", "a b"} and {"n", "1"} give
// "q=a+b&n=1"; no fields give an empty body.
std::string WebClient::EncodeForm(const FormFields& fields) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string body;
  auto append = [&body](std::string_view text) {
    for (char c : text) {
      // Bytes above 0x7F would be negative in a signed char and index kHex out of range.
      auto byte = static_cast<unsigned char>(c);
      // Spelled out instead of using isalnum, whose answer depends on the locale.
      bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '*' || c == '-' || c == '.' || c == '_';
      if (kept) {
        body += c;
      } else if (c == ' ') {
        body += '+';
      } else {
        body += '%';
        // The high half comes first: '&' is 0x26 and becomes "%26". UTF-8 text is encoded byte by
        // byte, so "é" becomes "%C3%A9".
        body += kHex[byte >> 4];
        body += kHex[byte & 0x0F];
      }
    }
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) body += '&';
    append(fields[i].first);
    body += '=';
    append(fields[i].second);
  }
  return body;
}

}  // namespace engine
