#pragma once

#include <thread>

#include "host/platform/CurlHttpClient.h"

namespace tenfold {

/// Real sockets. It waits for each reply, since the game's clock would otherwise race past every time-out.
class SocketHttp final : public HttpClient {
 public:
  std::unique_ptr<HttpRequest> Get(const std::string& url) override { return Finish(curl_.Get(url)); }
  std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form) override {
    return Finish(curl_.Post(url, form));
  }

 private:
  static std::unique_ptr<HttpRequest> Finish(std::unique_ptr<HttpRequest> request) {
    while (!request->Poll()) std::this_thread::yield();
    return request;
  }

  CurlHttpClient curl_;
};

}  // namespace tenfold
