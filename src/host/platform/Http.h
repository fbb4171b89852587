#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tenfold {

// Field names and values, not yet URL-encoded.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
  std::string body;
  std::string error;  // Empty on success; else no connection, an error status or a broken transfer.

  bool Failed() const { return !error.empty(); }
};

// An exchange under way. Dropping it abandons the exchange.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  // Moves the exchange on without blocking. Null until it has ended, then the reply, which lives as long as this does.
  virtual const HttpReply* Poll() = 0;
};

// Starts exchanges with http, https and file addresses.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
  virtual std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form) = 0;
};

// What a client that answers on the spot returns.
class FinishedHttpRequest final : public HttpRequest {
 public:
  explicit FinishedHttpRequest(HttpReply reply) : reply_(std::move(reply)) {}

  const HttpReply* Poll() override { return &reply_; }

 private:
  HttpReply reply_;
};

}  // namespace tenfold
