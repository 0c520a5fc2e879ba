/*
 * Runs requests against a real server on a free port of this machine and polls them to their end.
 * The server runs on a thread of its own and offers plain text, redirects and an answer that stops
 * halfway. The flag released is shared by both sides and lets the second half go, so a test can
 * look at a request while it is certainly unfinished.
 */
#include "engine/platform/HttpRequest.h"

#include <future>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/platform/Process.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpRequestTest : public testing::Test {
 protected:
  HttpRequestTest() {
    PrepareProcess();
    server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/table"); });
    server.Get("/local", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get("/table", [](const auto&, auto& response) { response.set_content("{}", "text/plain"); });
    server.Get("/halves", [this](const auto&, auto& response) {
      // The body is 8 bytes long. The first call, at offset 0, writes four at once; the next, at
      // offset 4, waits until released is set.
      response.set_content_provider(8, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
        while (offset > 0 && !released) std::this_thread::sleep_for(1ms);
        return sink.write("half", 4);
      });
    });
    server.set_keep_alive_max_count(1);
    listening = std::async(std::launch::async, [this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~HttpRequestTest() override {
    // Has to come before the end of the server thread is awaited: a handler still waiting in
    // /halves would otherwise never return.
    released = true;
    server.stop();
  }

  static void Finish(HttpRequest& request) {
    while (!request.Poll()) std::this_thread::sleep_for(1ms);
  }

  httplib::Server server;
  // Binding here, before the constructor's body starts the thread, makes the port known to root
  // and to each test. It needs server to be declared above.
  const std::string port = std::to_string(server.bind_to_any_port("127.0.0.1"));
  const std::string root = "http://127.0.0.1:" + port;
  std::atomic<bool> released = false;
  // Declared last and so destroyed first: a future from std::async waits for its thread, which
  // still uses the server and the flag.
  std::future<void> listening;
};

TEST_F(HttpRequestTest, ReportsProgressWithoutBlocking) {
  HttpRequest request(root + "/halves");
  while (!request.Poll() && request.Progress() < 0.5F) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(request.Progress(), 0.5F);
  EXPECT_FALSE(request.Succeeded());

  released = true;
  Finish(request);
  EXPECT_TRUE(request.Succeeded());
  EXPECT_EQ(request.Text(), "halfhalf");
}

TEST_F(HttpRequestTest, GivesTextOnlyForAWholeAnswerFromATrustedPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {root + "/moved", "{}"},
      {root + "/missing", ""},
      {root + "/halves", ""},  // stalls
      {root + "/local", ""},
      {"http://0.0.0.0:" + port + "/table", ""},  // would reach the server, but is not known to be this device
      {"no address", ""},
  };
  for (const auto& [url, text] : cases) {
    // Nothing sets released in this test, so the stalled answer ends only by its time limit, cut
    // to 1 s. Its text must be empty although four bytes have arrived.
    HttpRequest request(url, url.ends_with("halves") ? 1s : 30s);
    Finish(request);
    EXPECT_EQ(request.Text(), text) << url;
    EXPECT_EQ(request.Succeeded(), !text.empty()) << url;
  }
}

TEST_F(HttpRequestTest, RefusesACertificateThatNobodyVouchesFor) {
  const TempFolder folder;
  const std::string pem = folder.path / "server.pem";
  // The certificate is signed with its own key but made out to localhost, the host asked for, so
  // only the missing issuer can be the reason for refusal. Key and certificate share one file,
  // which is why the server gets the same path twice.
  constexpr const char* kSign =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -keyout {0} -out {0} 2>/dev/null";
  ASSERT_EQ(std::system(fmt::format(kSign, pem).c_str()), 0);
  httplib::SSLServer impostor(pem.c_str(), pem.c_str());
  HttpRequest request(fmt::format("https://localhost:{}/", impostor.bind_to_any_port("127.0.0.1")));
  const auto serving = std::async(std::launch::async, [&] { impostor.listen_after_bind(); });
  while (!impostor.is_running()) std::this_thread::yield();
  Finish(request);
  impostor.stop();
  EXPECT_NE(request.Error().find("certificate"), std::string::npos) << request.Error();
}

}  // namespace
}  // namespace engine
