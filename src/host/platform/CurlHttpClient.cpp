/*
 * Runs HTTP exchanges on one shared libcurl multi handle, without threads of its own and without
 * blocking. Each request sets up an easy handle and joins the pool when it is built. From then on
 * it moves whenever a request on the same pool is made or polled, because each such call drives
 * all the transfers there. When libcurl reports an end, the result is written through a pointer
 * into the request that owns the transfer, so a request must leave the pool before its memory
 * goes.
 */
#include "host/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <optional>
#include <stdexcept>

namespace tenfold {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStalledSeconds = 30;
constexpr long kMostRedirects = 5;

// libcurl allocates the escaped text, so curl_free must release it. For an empty text the length 0
// makes libcurl measure the string itself, which gives 0 again.
std::string Escaped(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

// The pairs (a, "1 2") and (b, "&") become a=1%202&b=%26. An empty body marks the first pair,
// since each pair adds at least its equals sign.
std::string Encoded(const HttpForm& form) {
  std::string body;
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escaped(name) + '=' + Escaped(value);
  return body;
}

// libcurl's write callback. Its unit size is always 1, so count is in bytes; returning any other
// number would abort the transfer.
size_t Append(char* bytes, size_t, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  return count;
}

}  // namespace

class CurlHttpClient::Pool {
 public:
  Pool() : multi_(curl_multi_init()) {
    if (!multi_) throw std::runtime_error("cannot start the HTTP library");
  }
  ~Pool() { curl_multi_cleanup(multi_); }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // `outcome` is filled in when the transfer ends, whichever request's poll notices it.
  void Add(CURL* transfer, std::optional<CURLcode>* outcome) {
    // The pointer travels with the handle so that Advance can find the owner; it must stay valid
    // until Remove. A handle that cannot be added ends at once with an error, which Poll then
    // reports like any other.
    curl_easy_setopt(transfer, CURLOPT_PRIVATE, outcome);
    if (curl_multi_add_handle(multi_, transfer) != CURLM_OK) *outcome = CURLE_FAILED_INIT;
  }

  void Remove(CURL* transfer) { curl_multi_remove_handle(multi_, transfer); }

  void Advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    // One perform call can end several transfers, so the queue is drained until it gives null.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      std::optional<CURLcode>* outcome = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &outcome);
      *outcome = message->data.result;
    }
  }

 private:
  CURLM* multi_;
};

// Cannot be copied or moved, which matters because libcurl and the pool keep the addresses of its
// body, error buffer and outcome.
class CurlHttpClient::Transfer final : public HttpRequest {
 public:
  Transfer(std::shared_ptr<Pool> pool, const std::string& url, const HttpForm* form) : pool_(std::move(pool)) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Makes a status of 400 or above an error instead of a success whose body is the error page.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Gives up after 30 seconds below one byte per second. The total time has no limit, so a long
    // but moving download is not cut off.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, details_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply_.body);
    // Also turns the request into a POST. libcurl has to copy the body, as the encoded string dies
    // at the end of this statement.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encoded(*form).c_str());
    pool_->Add(easy, &outcome_);
    pool_->Advance();
  }
  ~Transfer() override { pool_->Remove(easy_.get()); }

  const HttpReply* Poll() override {
    if (!outcome_) pool_->Advance();
    if (!outcome_) return nullptr;
    // libcurl leaves the buffer empty for some errors, and the general text for the code then
    // stands in, so that Failed() holds. Later polls return the same reply.
    if (*outcome_ != CURLE_OK) reply_.error = details_[0] ? details_ : curl_easy_strerror(*outcome_);
    return &reply_;
  }

 private:
  std::shared_ptr<Pool> pool_;
  HttpReply reply_;
  std::optional<CURLcode> outcome_;
  char details_[CURL_ERROR_SIZE] = {};
  // Declared last to be destroyed first: the handle goes while the buffers it points to and the
  // pool still exist.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

CurlHttpClient::CurlHttpClient() {
  // Runs once per process, before the first pool is made, and its result is checked again for each
  // client.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
  pool_ = std::make_shared<Pool>();
}

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
  return std::make_unique<Transfer>(pool_, url, nullptr);
}

std::unique_ptr<HttpRequest> CurlHttpClient::Post(const std::string& url, const HttpForm& form) {
  return std::make_unique<Transfer>(pool_, url, &form);
}

}  // namespace tenfold
