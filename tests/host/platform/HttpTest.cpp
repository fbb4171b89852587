/*
 * Runs the client against a small server on a thread of its own, at a port the system picks.
 * Requests return at once and are polled for their reply, so a test can hold one open while others
 * finish. Failures arrive as a reply too, not as an exception.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "host/platform/CurlHttpClient.h"
#include "host/platform/Files.h"
#include "support/ScratchFolder.h"

namespace tenfold {
namespace {

// Polls until there is a reply, with no time limit, so a request that never ends hangs the test.
HttpReply Finish(const std::unique_ptr<HttpRequest>& request) {
  while (!request->Poll()) std::this_thread::yield();
  return *request->Poll();
}

class Http : public testing::Test {
 protected:
  Http() {
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.body = request.get_param_value("Data") + '|' + request.get_param_value("a&b");
    });
    server_.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
      // Keeps this handler's thread waiting until a test sets release_. The future is shared
      // because several requests wait on it.
      released_.wait();
      response.body = "at last";
    });
    // One request per connection, so that an idle connection does not occupy a server thread.
    server_.set_keep_alive_max_count(1);
    // Binding comes before listening because the address needs the port that binding returns.
    address_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Http() override {
    // Ends listen_after_bind() so that the join can return. A test that asks for /held must set
    // release_ first, or its handler never finishes.
    server_.stop();
    listener_.join();
  }

  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  httplib::Server server_;
  std::string address_;
  std::thread listener_;
  CurlHttpClient client_;
};

TEST_F(Http, AHeldRequestBlocksNeitherTheCallerNorOtherRequests) {
  const auto held = client_.Get(address_ + "/held");
  auto abandoned = client_.Get(address_ + "/held");
  // These characters would split or change the form if sent raw: & starts a new field and + reads
  // as a space.
  EXPECT_EQ(Finish(client_.Post(address_ + "/echo", {{"Data", "a+b/c== 별&"}, {"a&b", "2"}})).body, "a+b/c== 별&|2");
  EXPECT_FALSE(held->Poll());
  // Dropped while its handler is still waiting, which must not disturb the other request to the
  // same address.
  abandoned.reset();
  release_.set_value();
  EXPECT_EQ(Finish(held).body, "at last");
}

TEST_F(Http, ReadsFilesAndReportsEveryKindOfFailure) {
  const ScratchFolder folder;
  ReplaceFile(folder / "list.json", "{}");
  const std::string files = "file://" + folder.Path().string();
  const HttpReply list = Finish(client_.Get(files + "/list.json"));
  EXPECT_FALSE(list.Failed());
  EXPECT_EQ(list.body, "{}");
  // In turn: an HTTP error status, a missing file, a refused connection and an empty address.
  for (const std::string& url :
       std::vector<std::string>{address_ + "/absent", files + "/absent", "http://127.0.0.1:1/", ""}) {
    EXPECT_TRUE(Finish(client_.Get(url)).Failed()) << url;
  }
}

}  // namespace
}  // namespace tenfold
