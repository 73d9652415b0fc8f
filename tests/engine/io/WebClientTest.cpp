#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "IoTestSupport.h"
#include "engine/core/World.h"
#include "engine/io/WebClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::LogCapture;
using test::TempDir;
using test::TraceCapture;
using test::WriteFile;

std::string AllBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}

// An HTTP server on a free loopback port, serving a few fixed routes.
class LoopbackServer {
 public:
  LoopbackServer() {
    server.Get("/hello", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      response.set_content("xin chào", "text/plain; charset=utf-8");
    });
    server.Get("/bytes", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      response.set_content(AllBytes(), "application/octet-stream");
    });
    server.Get("/missing", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      response.status = 404;
      response.set_content("not here", "text/plain");
    });
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      ++hits;
      std::lock_guard lock(mutex);
      lastBody = request.body;
      lastContentType = request.get_header_value("Content-Type");
      lastParams.assign(request.params.begin(), request.params.end());
      response.set_content("got " + request.body, "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      std::unique_lock lock(mutex);
      entered = true;
      changed.notify_all();
      changed.wait_for(lock, 5s, [this] { return released; });
      response.set_content("late", "text/plain");
    });
    server.Get("/to-hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/hello");
    });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() before the accept loop runs would be lost; wait for it.
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }

  ~LoopbackServer() {
    Release();
    server.stop();
    thread.join();
  }

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
  }

  // Blocks until a request has reached /slow.
  bool WaitUntilSlowEntered() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 10s, [this] { return entered; });
  }

  // Lets /slow answer.
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }

  std::atomic<int> hits{0};
  std::mutex mutex;
  std::string lastBody;
  std::string lastContentType;
  std::vector<std::pair<std::string, std::string>> lastParams;

 private:
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
};

// Writes a certificate for 127.0.0.1 signed by its own key (which no one trusts) and the key.
bool WriteSelfSignedCertificate(const std::filesystem::path& certificateFile,
                                const std::filesystem::path& keyFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  bool made = key && certificate;
  if (made) {
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // Right host, right address: only the missing trust can make a client refuse it.
    X509_EXTENSION* altName =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    made = altName && X509_add_ext(certificate, altName, -1) == 1 &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
    X509_EXTENSION_free(altName);
  }
  if (made) {
    FILE* out = std::fopen(certificateFile.c_str(), "w");
    made = out && PEM_write_X509(out, certificate) == 1;
    if (out) std::fclose(out);
  }
  if (made) {
    FILE* out = std::fopen(keyFile.c_str(), "w");
    made = out && PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (out) std::fclose(out);
  }
  X509_free(certificate);
  EVP_PKEY_free(key);
  return made;
}

// A loopback port with nothing listening on it.
int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Pumps as the frame loop would until `request` is done; false after a generous bound.
bool PumpUntilDone(WebClient& client, const WebRequest& request) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!request.IsDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.WaitForCompletion(50ms);
    client.Pump();
  }
  return true;
}

class WebClientTest : public testing::Test {
 protected:
  TempDir package;
  LoopbackServer server;
  World world{1};
  GameObject* owner = world.CreateObject("owner");  // of the tests' completions
  WebClient client{package.Path()};
};

TEST_F(WebClientTest, GetCompletesOnTheMainThreadOnlyInsidePump) {
  bool ran = false;
  bool doneInsideCompletion = false;
  std::thread::id completionThread;
  auto request = client.Get(server.Url("/hello"), {owner, [&](const WebRequest& finished) {
                                                      ran = true;
                                                      doneInsideCompletion = finished.IsDone();
                                                      completionThread = std::this_thread::get_id();
                                                    }});
  EXPECT_EQ(request->Method(), "GET");
  EXPECT_EQ(request->Url(), server.Url("/hello"));
  EXPECT_EQ(client.PendingCount(), 1u);

  // The outcome is ready, yet nothing shows it until the frame loop pumps.
  ASSERT_TRUE(client.WaitForCompletion(10s));
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_FALSE(ran);

  EXPECT_EQ(client.Pump(), 1u);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(doneInsideCompletion);
  EXPECT_EQ(completionThread, std::this_thread::get_id());
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Error(), WebError::None);
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Text(), "xin chào");
  EXPECT_TRUE(request->ErrorText().empty());
  EXPECT_EQ(client.PendingCount(), 0u);
  EXPECT_EQ(client.Pump(), 0u);
}

TEST_F(WebClientTest, GetReturnsBinaryBodiesByteForByte) {
  auto request = client.Get(server.Url("/bytes"));
  ASSERT_TRUE(PumpUntilDone(client, *request));
  ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  const std::string expected = AllBytes();
  ASSERT_EQ(request->Bytes().size(), expected.size());
  EXPECT_TRUE(std::equal(request->Bytes().begin(), request->Bytes().end(),
                         reinterpret_cast<const std::uint8_t*>(expected.data())));
  EXPECT_EQ(request->Text(), expected);
}

TEST_F(WebClientTest, PostFormSendsTheFieldsInOrderUrlEncoded) {
  const WebClient::FormFields fields = {
      {"entry.496658541", "1234"},
      {"entry.1448648553", "questions_new_1.sqlite"},
      {"entry.792080486", "Đỉnh & tri=thức + 100% ?"},
      {"empty", ""},
  };
  auto request = client.PostForm(server.Url("/echo"), fields);
  ASSERT_TRUE(PumpUntilDone(client, *request));
  ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  EXPECT_EQ(request->Method(), "POST");

  std::lock_guard lock(server.mutex);
  EXPECT_EQ(server.lastContentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(server.lastBody, WebClient::EncodeForm(fields));
  EXPECT_EQ(request->Text(), "got " + WebClient::EncodeForm(fields));
  // The server decodes every field back to what was sent.
  std::multimap<std::string, std::string> decoded(server.lastParams.begin(),
                                                  server.lastParams.end());
  const std::multimap<std::string, std::string> sent(fields.begin(), fields.end());
  EXPECT_EQ(decoded, sent);
}

TEST(WebClientFormTest, EncodesLikeAnHtmlForm) {
  EXPECT_EQ(WebClient::EncodeForm({}), "");
  EXPECT_EQ(WebClient::EncodeForm({{"a", "1"}}), "a=1");
  EXPECT_EQ(WebClient::EncodeForm({{"b", "x y"}, {"a", "1&2=3"}, {"k*-._~", "é+/"}}),
            "b=x+y&a=1%262%3D3&k*-._%7E=%C3%A9%2B%2F");
}

TEST_F(WebClientTest, AnErrorStatusIsAnHttpErrorAndKeepsItsBody) {
  auto request = client.Get(server.Url("/missing"));
  ASSERT_TRUE(PumpUntilDone(client, *request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), WebError::Http);
  EXPECT_EQ(request->StatusCode(), 404);
  EXPECT_EQ(request->Text(), "not here");
  EXPECT_EQ(request->ErrorText(), "HTTP 404");
}

TEST_F(WebClientTest, AClosedPortIsANetworkError) {
  auto request = client.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x");
  ASSERT_TRUE(PumpUntilDone(client, *request));
  EXPECT_EQ(request->Error(), WebError::Network);
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_TRUE(request->Text().empty());
  EXPECT_FALSE(request->ErrorText().empty());
}

TEST_F(WebClientTest, ASlowServerTimesOut) {
  auto request = client.Get(server.Url("/slow"), {}, 200ms);
  ASSERT_TRUE(PumpUntilDone(client, *request));
  EXPECT_EQ(request->Error(), WebError::Timeout);
  EXPECT_TRUE(request->Text().empty());
  EXPECT_NE(request->ErrorText().find("200 ms"), std::string::npos) << request->ErrorText();
}

TEST_F(WebClientTest, AnUntrustedCertificateIsRefused) {
  ASSERT_TRUE(WriteSelfSignedCertificate(package / "cert.pem", package / "key.pem"));
  httplib::SSLServer tls((package / "cert.pem").c_str(), (package / "key.pem").c_str());
  ASSERT_TRUE(tls.is_valid());
  std::atomic<int> served{0};
  tls.Get("/hello", [&](const httplib::Request&, httplib::Response& response) {
    ++served;
    response.set_content("secret", "text/plain");
  });
  int port = tls.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { tls.listen_after_bind(); });
  while (!tls.is_running()) std::this_thread::sleep_for(1ms);

  auto request = client.Get("https://127.0.0.1:" + std::to_string(port) + "/hello");
  bool done = PumpUntilDone(client, *request);
  tls.stop();
  thread.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(request->Error(), WebError::Network);
  EXPECT_NE(request->ErrorText().find("certificate"), std::string::npos) << request->ErrorText();
  EXPECT_TRUE(request->Text().empty());
  EXPECT_EQ(served.load(), 0);
}

TEST_F(WebClientTest, RedirectsAreFollowedOnTheWebButNeverToLocalFiles) {
  auto followed = client.Get(server.Url("/to-hello"));
  auto refused = client.Get(server.Url("/to-file"));
  ASSERT_TRUE(PumpUntilDone(client, *followed));
  ASSERT_TRUE(PumpUntilDone(client, *refused));
  EXPECT_TRUE(followed->Succeeded()) << followed->ErrorText();
  EXPECT_EQ(followed->Text(), "xin chào");
  EXPECT_EQ(refused->Error(), WebError::Network);
  EXPECT_TRUE(refused->Text().empty());
}

TEST_F(WebClientTest, AnUnreachableNetworkFailsEveryWebRequestWithoutTraffic) {
  WriteFile(package / "local.txt", "still readable");
  client.SetNetworkReachable(false);
  EXPECT_FALSE(client.IsNetworkReachable());

  auto get = client.Get(server.Url("/hello"));
  auto post = client.PostForm(server.Url("/echo"), {{"a", "1"}});
  auto secure = client.Get("https://127.0.0.1:1/never");
  auto local = client.Get("file://" + (package / "local.txt").string());
  for (const auto& request : {get, post, secure, local}) {
    ASSERT_TRUE(PumpUntilDone(client, *request));
  }
  for (const auto& request : {get, post, secure}) {
    EXPECT_EQ(request->Error(), WebError::Network) << request->Url();
    EXPECT_EQ(request->ErrorText(), "unreachable") << request->Url();
  }
  EXPECT_EQ(server.hits.load(), 0);
  EXPECT_TRUE(local->Succeeded()) << local->ErrorText();
  EXPECT_EQ(local->Text(), "still readable");

  client.SetNetworkReachable(true);
  auto again = client.Get(server.Url("/hello"));
  ASSERT_TRUE(PumpUntilDone(client, *again));
  EXPECT_TRUE(again->Succeeded()) << again->ErrorText();
}

TEST_F(WebClientTest, GoingUnreachableFailsARequestInFlight) {
  auto request = client.Get(server.Url("/slow"));
  ASSERT_TRUE(server.WaitUntilSlowEntered());
  client.SetNetworkReachable(false);
  ASSERT_TRUE(PumpUntilDone(client, *request));
  EXPECT_EQ(request->Error(), WebError::Network);
  EXPECT_EQ(request->ErrorText(), "unreachable");
}

TEST_F(WebClientTest, ReadsPackageAssetsAndLocalFiles) {
  const std::string database = std::string("SQLite format 3\0\x01\xff", 19);
  WriteFile(package / "assets" / "questions_new_1.sqlite", database);
  WriteFile(package / "assets" / "sub" / "a b.txt", "spaced");

  auto jar = client.Get("jar:file:///opt/game/game.pkg!/assets/questions_new_1.sqlite");
  auto nested = client.Get("jar:file://anything!/assets/sub/a b.txt");
  auto file = client.Get("file://" + (package / "assets" / "questions_new_1.sqlite").string());
  auto host = client.Get("file://localhost" + (package / "assets/sub/a b.txt").string());
  for (const auto& request : {jar, nested, file, host}) {
    ASSERT_TRUE(PumpUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Url() << ": " << request->ErrorText();
    EXPECT_EQ(request->StatusCode(), 200);
  }
  EXPECT_EQ(jar->Text(), database);
  EXPECT_EQ(file->Text(), database);
  EXPECT_EQ(nested->Text(), "spaced");
  EXPECT_EQ(host->Text(), "spaced");
}

TEST_F(WebClientTest, AwaitDeliversOneRequestAndLeavesTheOthersForPump) {
  WriteFile(package / "assets" / "a.txt", "first");
  WriteFile(package / "assets" / "b.txt", "second");
  int completions = 0;
  auto other = client.Get("jar:file://pkg!/assets/a.txt", {owner, [&](const WebRequest&) { ++completions; }});
  auto wanted = client.Get("jar:file://pkg!/assets/b.txt", {owner, [&](const WebRequest&) { ++completions; }});
  ASSERT_TRUE(client.Await(wanted, 5s));
  EXPECT_EQ(wanted->Text(), "second");
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(other->IsDone()) << "only the awaited request is delivered";
  ASSERT_TRUE(PumpUntilDone(client, *other));
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(client.Await(wanted, 0ms)) << "a delivered request reads as done at once";
}

TEST_F(WebClientTest, RefusesLocalAddressesThatAreMissingMalformedOrEscape) {
  WriteFile(package / "secret.txt", "outside the assets");
  WriteFile(package / "assets" / "ok.txt", "ok");
  const std::vector<std::string> urls = {
      "jar:file://p!/assets/missing.sqlite",
      "jar:file://p!/assets/../secret.txt",
      "jar:file://p!/assets/",
      "jar:file://p!/secret.txt",
      "jar:file://p/assets/ok.txt",
      "jar:file://p!/assets/" + (package / "secret.txt").string(),
      "file://" + (package / "assets").string(),
      "file://relative/path",
      "ftp://127.0.0.1/file",
      "not a url",
  };
  std::vector<std::shared_ptr<const WebRequest>> requests;
  for (const std::string& url : urls) requests.push_back(client.Get(url));
  requests.push_back(client.PostForm("file://" + (package / "assets/ok.txt").string(), {}));
  for (const auto& request : requests) {
    ASSERT_TRUE(PumpUntilDone(client, *request)) << request->Url();
    EXPECT_EQ(request->Error(), WebError::Network) << request->Url();
    EXPECT_FALSE(request->ErrorText().empty()) << request->Url();
    EXPECT_TRUE(request->Text().empty()) << request->Url();
  }
}

TEST_F(WebClientTest, AThrowingCompletionIsLoggedAndTheOthersStillRun) {
  // Unreachable requests are all ready at once, so one Pump delivers the three.
  client.SetNetworkReachable(false);
  int laterRan = 0;
  client.Get("http://127.0.0.1:1/first", {owner, [](const WebRequest&) { throw std::runtime_error("boom"); }});
  client.Get("http://127.0.0.1:1/second", {owner, [](const WebRequest&) { throw 42; }});
  client.Get("http://127.0.0.1:1/third", {owner, [&](const WebRequest&) { ++laterRan; }});

  LogCapture log;
  EXPECT_EQ(client.Pump(), 3u);
  EXPECT_EQ(laterRan, 1);
  EXPECT_EQ(client.PendingCount(), 0u);
  std::vector<std::string> errors = log.Of(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("GET http://127.0.0.1:1/first"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("GET http://127.0.0.1:1/second"), std::string::npos) << errors[1];
}

TEST_F(WebClientTest, ACompletionMayStartARequestThatTheNextPumpDelivers) {
  client.SetNetworkReachable(false);
  std::shared_ptr<const WebRequest> chained;
  auto first = client.Get("http://127.0.0.1:1/a",
                          {owner, [&](const WebRequest&) { chained = client.Get("http://127.0.0.1:1/b"); }});
  ASSERT_TRUE(PumpUntilDone(client, *first));
  ASSERT_TRUE(chained);
  EXPECT_FALSE(chained->IsDone());
  EXPECT_EQ(client.PendingCount(), 1u);
  ASSERT_TRUE(PumpUntilDone(client, *chained));
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(WebClientTest, ARequestIsDroppedWithTheObjectThatStartedIt) {
  WriteFile(package / "assets" / "ready.txt", "ready");
  GameObject* panel = world.CreateObject("panel");
  int dropped = 0, kept = 0;
  auto inFlight = client.Get(server.Url("/slow"), {panel, [&](const WebRequest&) { ++dropped; }});
  auto ready = client.Get("jar:file://p!/assets/ready.txt", {panel, [&](const WebRequest&) { ++dropped; }});
  auto other = client.Get("jar:file://p!/assets/ready.txt", {owner, [&](const WebRequest&) { ++kept; }});
  ASSERT_TRUE(server.WaitUntilSlowEntered());
  world.Destroy(panel);
  world.Step(1.0 / 60.0);
  ASSERT_TRUE(PumpUntilDone(client, *other));
  EXPECT_EQ(client.PendingCount(), 0u) << "the slow request went without waiting for its answer";
  server.Release();
  for (int i = 0; i < 3; ++i) {
    client.WaitForCompletion(20ms);
    client.Pump();
  }
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(inFlight->IsDone());
  EXPECT_FALSE(ready->IsDone());
}

TEST_F(WebClientTest, TracesEveryCompletionWithoutCredentials) {
  TraceCapture trace;
  auto ok = client.Get(server.Url("/hello"));
  ASSERT_TRUE(PumpUntilDone(client, *ok));
  auto missing = client.Get(server.Url("/missing"));
  ASSERT_TRUE(PumpUntilDone(client, *missing));
  client.SetNetworkReachable(false);
  auto secret = client.PostForm("https://user:pa55word@127.0.0.1:1/form?x=1", {{"k", "v"}});
  ASSERT_TRUE(PumpUntilDone(client, *secret));

  const std::vector<nlohmann::json> expected = {
      {{"method", "GET"}, {"url", server.Url("/hello")}, {"status", 200}},
      {{"method", "GET"}, {"url", server.Url("/missing")}, {"status", 404}},
      {{"method", "POST"}, {"url", "https://127.0.0.1:1/form?x=1"}, {"error", "unreachable"}},
  };
  EXPECT_EQ(trace.Events("http"), expected);
}

TEST_F(WebClientTest, DestroyingTheClientDropsWhatWasNotDelivered) {
  WriteFile(package / "assets" / "ready.txt", "ready");
  int ran = 0;
  std::shared_ptr<const WebRequest> inFlight;
  std::shared_ptr<const WebRequest> ready;
  {
    WebClient local(package.Path());
    inFlight = local.Get(server.Url("/slow"), {owner, [&](const WebRequest&) { ++ran; }});
    ready = local.Get("jar:file://p!/assets/ready.txt", {owner, [&](const WebRequest&) { ++ran; }});
    ASSERT_TRUE(server.WaitUntilSlowEntered());
    ASSERT_TRUE(local.WaitForCompletion(10s));
  }
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(inFlight->IsDone());
  EXPECT_FALSE(ready->IsDone());
}

}  // namespace
}  // namespace engine
