#pragma once

#include "host/platform/Http.h"

namespace tenfold {

// The real HTTP client. Its requests share their connections, and may outlive it.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();

  std::unique_ptr<HttpRequest> Get(const std::string& url) override;
  std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form) override;

 private:
  class Pool;
  class Transfer;

  std::shared_ptr<Pool> pool_;
};

}  // namespace tenfold
