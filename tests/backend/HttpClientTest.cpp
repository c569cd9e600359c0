// The engine's HTTP client is tested here, where there is a server for it to talk to.
#include <gmock/gmock.h>

#include <future>
#include <list>
#include <thread>

#include "backend/HttpServer.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/PendingWork.h"
#include "engine/http/Http.h"
#include "tests/support/common/TestFolders.h"

namespace engine {
namespace {

// Runs the HTTP client against a small local server that echoes what it was sent, refuses one path
// and stalls on another until the test ends. Transfers are made blocking, held as objects, or
// awaited in a coroutine, and the frame clock is stepped by hand to see when their results arrive.
// This helper spins until no work is pending, with no time limit, so work that never ends hangs
// the test.
void WaitForPendingWork() {
  while (PendingWork::Any()) std::this_thread::yield();
}

class HttpClient : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so a handler still waiting in /stall is let
  // go before the server is taken down.
  ~HttpClient() override { _testEnded.set_value(); }

  std::string Url(const std::string& path) const { return _server.Url() + path; }

 private:
  backend::Reply Serve(const backend::Request& request) const {
    if (request.path == "/stall") _whenTestEnded.wait();
    if (request.path == "/forbidden") return {.status = 403};
    return {.body = request.path + request.Header("x-note") + request.Parameter("field"), .contentType = "text/echo"};
  }

  std::promise<void> _testEnded;
  std::shared_future<void> _whenTestEnded = _testEnded.get_future();
  // Declared last so that it is destroyed first, while the future that Serve waits on still
  // exists.
  backend::HttpServer _server{0, [this](const backend::Request& request) { return Serve(request); }};
};

TEST_F(HttpClient, CarriesHeadersAndFormsBothWays) {
  HttpRequest request = HttpRequest::PostForm(Url("/form"), {{"field", "a&b=é"}});
  request.SetHeader("x-note", "old");
  // Names match whatever their case, so this replaces "old", and the line break is dropped from
  // the value: the echo is "/form" + "oneline" + "a&b=é".
  request.SetHeader("X-Note", "one\r\nline");
  const HttpResponse response = Http::SendBlocking(request);

  EXPECT_EQ(response.body, "/formonelinea&b=é");
  EXPECT_EQ(response.Header("content-type"), "text/echo");
}

TEST_F(HttpClient, ManyTransfersRunAtOnce) {
  // Stays unanswered throughout, so the sixty below could not finish if transfers had to take
  // turns.
  const HttpTransfer stalled(HttpRequest::Get(Url("/stall")));
  std::list<HttpTransfer> transfers;
  for (int i = 0; i < 60; ++i) transfers.emplace_back(HttpRequest::Get(Url("/" + std::to_string(i))));

  for (int i = 0; HttpTransfer & transfer : transfers) {
    EXPECT_EQ(transfer.Response().body, "/" + std::to_string(i++));
    EXPECT_EQ(transfer.BytesReceived(), std::ssize(transfer.Response().body));
    EXPECT_EQ(transfer.Percent(), 100);
  }
}

TEST_F(HttpClient, TellsHttpErrorsFromNetworkErrors) {
  const HttpResponse forbidden = Http::SendBlocking(HttpRequest::Get(Url("/forbidden")));
  EXPECT_EQ(forbidden.status, 403);
  EXPECT_FALSE(forbidden.IsSuccess() || forbidden.IsNetworkError());

  // Three ways to get no HTTP status: a server that outlasts the 0.05 second timeout, a scheme
  // that is not supported, and an empty address.
  for (const std::string& url : {Url("/stall"), std::string("gopher://127.0.0.1/"), std::string()}) {
    const HttpResponse response = Http::SendBlocking({.url = url, .timeoutSeconds = 0.05f});
    EXPECT_TRUE(response.IsNetworkError() && !response.IsSuccess()) << url;
  }
}

TEST_F(HttpClient, AbandonedTransferNoLongerHoldsTheClock) {
  std::optional<HttpTransfer> transfer(HttpRequest::Get(Url("/stall")));
  EXPECT_TRUE(PendingWork::Any());
  transfer.reset();
  // Returns only if destroying the transfer ended its pending work, as the server is still holding
  // the request.
  WaitForPendingWork();
}

TEST_F(HttpClient, ReadsPackagedFiles) {
  const support::TemporaryFolder folder;
  // The name holds both a space and a literal %20, so the read below succeeds only if the path is
  // used as written, without decoding.
  Files::Write(folder.Path() + "/a b%20.json", "{}");

  EXPECT_EQ(Http::SendBlocking(HttpRequest::Get("file://" + folder.Path() + "/a b%20.json")).body, "{}");
  EXPECT_THAT(Http::SendBlocking(HttpRequest::Get("file://" + folder.Path() + "/gone")).error,
              testing::HasSubstr("404"));
}

// The url is taken by value because the coroutine outlives the caller's temporary string; results
// must outlive the coroutine.
Task<> FetchAndLookUp(std::string url, std::vector<std::string>* results) {
  const HttpResponse response = co_await Http::Send(HttpRequest::Get(url));
  results->push_back(response.body);
  const std::vector<std::string> addresses = co_await Http::LookUpHost("localhost");
  results->push_back(addresses.front());
}

TEST_F(HttpClient, AwaitedCallsGoOnInALaterFrame) {
  std::vector<std::string> results;
  Spawn(nullptr, FetchAndLookUp(Url("/later"), &results));
  // Each await costs one frame: nothing is there in frame 0 although the fetch has finished, the
  // body is there in frame 1, and the address arrives with the second resume.
  for (size_t frame = 0; frame < 2; ++frame) {
    WaitForPendingWork();
    EXPECT_EQ(results.size(), frame);
    Clock::BeginFrame();
    Routine::ResumeAll(FramePhase::AfterUpdate);
  }
  EXPECT_THAT(results, testing::ElementsAre("/later", "127.0.0.1"));
}

// A loader that asks each frame sees a transfer end at the same frame whether the machine answered it at once or late
// within the frame that started it, so a stepped game plays the same frames on a busy machine as on an idle one.
TEST_F(HttpClient, EndsForItsOwnerAtTheNextFrameHoweverSoonItFinished) {
  for (const char* url : {"file:///dev/null", "/soon"}) {
    SCOPED_TRACE(url);
    HttpTransfer transfer(HttpRequest::Get(url[0] == '/' ? Url(url) : url));
    // The work is over before IsDone is asked, so a false answer can come only from the frame not
    // having changed.
    WaitForPendingWork();
    EXPECT_FALSE(transfer.IsDone()) << "It ended inside the frame that started it";
    Clock::BeginFrame();
    EXPECT_TRUE(transfer.IsDone());
  }
}

}  // namespace
}  // namespace engine
