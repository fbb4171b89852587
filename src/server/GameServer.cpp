/*
 * Answers the game's requests: GET serves the server list and the sheets, POST the ciphered forms.
 * The public methods of GameServer take the mutex and pass the work to Core, which does not lock
 * by itself. A form goes from Post, which deciphers it, to Answer, which checks access, admits the
 * caller and runs the endpoint, and the reply is sealed with the key that opened the request. Work
 * on the database runs through Transact, with a new Context each time.
 */
#include "server/GameServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>

#include "server/AccountStore.h"
#include "server/content/SheetFiles.h"
#include "server/protocol/Endpoints.h"
#include "server/protocol/Envelope.h"
#include "server/rules/Context.h"
#include "server/rules/Login.h"
#include "server/rules/Seasons.h"
#include "server/storage/Tables.h"

namespace tenfold::server {
namespace {

double SystemClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void LogToStandardError(std::string_view line) { fmt::print(stderr, "server: {}\n", line); }

// Only what is unset gets a default. A seed of 0 counts as given, since the optional then holds a
// value.
GameServer::Options WithDefaults(GameServer::Options options) {
  if (!options.clock) options.clock = SystemClock;
  if (!options.seed) options.seed = std::random_device()();
  if (!options.log) options.log = LogToStandardError;
  return options;
}

}  // namespace

class GameServer::Core {
 public:
  explicit Core(Options options)
      : options_(WithDefaults(std::move(options))),
        catalog_(options_.contentFolder),
        sheets_(options_.contentFolder, options_.settings.sheetKey),
        tables_(catalog_),
        database_(options_.dataFolder),
        random_(*options_.seed) {
    // An exception here leaves the constructor, so no server exists whose seasons failed to open.
    Transact(OpenSeasons);
  }

  Response Handle(std::string_view method, std::string_view path, std::string_view body, std::string_view origin) {
    // The reason goes to the log only; the caller gets the bare status and an empty body.
    const auto fail = [&](int status, const std::exception& error) {
      options_.log(fmt::format("{} {} {}: {}", status, Quoted(method), Quoted(path), error.what()));
      return Response{status, ""};
    };
    try {
      if (method == "GET") return {.body = Get(path, origin)};
      if (method == "POST") return {.body = Post(path, body)};
      throw Refusal(Refusal::kMethodNotAllowed, "neither GET nor POST");
    } catch (const Refusal& refusal) {
      // A Refusal is a std::exception too, so it must be caught first to keep its own status
      // instead of 500.
      return fail(refusal.status, refusal);
    } catch (const std::exception& error) {
      constexpr int kInternalError = 500;
      return fail(kInternalError, error);
    }
  }

  // Whatever `work` throws undoes all that it did.
  void Transact(const std::function<void(Context&)>& work) {
    // The clock is read once, so everything in one transaction sees the same moment, even if
    // midnight passes meanwhile.
    Context context{database_, catalog_, tables_, random_, Moment(options_.clock(), options_.utcOffset)};
    database_.Transact([&] { work(context); });
  }

  Settings::Server& Access() { return options_.settings.server; }

  std::mutex mutex;

 private:
  std::string Get(std::string_view path, std::string_view origin) const {
    constexpr std::string_view kSheetFolder = "/sheets/";
    // The listed version is one above the configured one: 12 is listed as 13. The sum is made in
    // long long, so the largest int does not overflow.
    if (path == "/servers.json") {
      const auto everywhere = [](const std::string& url) {
        return Json{{"Global", url}, {"Live", url}, {"Test", url}};
      };
      // Only a build below the listed version uses the live entries.
      return ToText({{"Version", options_.settings.clientVersion + 1LL},
                     {"IP", everywhere(fmt::format("{}/", origin))},
                     {"CDN", everywhere(fmt::format("{}{}", origin, kSheetFolder))},
                     {"Channel", catalog_.channels}});
    }
    // "/sheets/A" looks up "A"; a path outside the folder gives null and ends in the same refusal
    // as an unknown name.
    const std::string* sheet =
        path.starts_with(kSheetFolder) ? sheets_.Find(path.substr(kSheetFolder.size())) : nullptr;
    if (!sheet) throw Refusal(Refusal::kNotFound, "no such document");
    return *sheet;
  }

  std::string Post(std::string_view path, std::string_view body) {
    // Checked before any deciphering; a body of exactly kMaxBodyBytes still passes.
    if (body.size() > kMaxBodyBytes) throw Refusal(Refusal::kTooLarge, "the body is too large");
    const Settings& settings = options_.settings;
    // This one path uses the sheet key and does not pass through Answer, so maintenance does not
    // stop it.
    if (path == "/SelectCSV.php") {
      if (OpenRequest(body, settings.sheetKey).Text("Table") != "T_CSVCheckSum") throw Refusal("no such table");
      return SealReply({{"Data", sheets_.CheckSums()}}, settings.sheetKey);
    }
    const Endpoint& endpoint = FindEndpoint(path);
    return SealReply(Answer(endpoint, OpenRequest(body, settings.serverKey)), settings.serverKey);
  }

  // A request that is turned away through "Check" gets no "Data" and changes nothing. Only a login names its version.
  Json Answer(const Endpoint& endpoint, const Request& request) {
    const Settings::Server& access = Access();
    Json reply = {{"Check", {{"Maintenance", access.maintenance ? 1 : 0}, {"Version", access.lowestVersion}}}};
    if (access.maintenance) return reply;
    if (endpoint.caller == Caller::SigningIn && request.Int("Version") < access.lowestVersion) return reply;
    // The try stands outside the transaction, so a Denial has undone the work before it is turned
    // into a reply. Other exceptions go on to Handle and become an error status.
    try {
      Transact([&](Context& context) {
        if (endpoint.caller != Caller::Anyone) Admit(context, endpoint.caller, request);
        reply["Data"] = endpoint.answer(context, request);
      });
    } catch (const Denial& denial) {
      reply["Check"]["User"] = denial.what();
    }
    return reply;
  }

  void Admit(Context& context, Caller caller, const Request& request) {
    context.account = caller == Caller::SigningIn ? SignIn(context, request) : Authenticate(context, request);
    // The number is known only after the sign-in, but whatever that wrote is undone by the Denial.
    if (std::ranges::count(Access().blockedAccounts, context.account) > 0) throw Denial("Block");
    AdvanceSeason(context);
  }

  // Members are built in the order of declaration. The options come first because the others read
  // them, with the defaults already filled in, and the catalog must precede the tables.
  Options options_;
  const Catalog catalog_;
  const SheetFiles sheets_;
  const Tables tables_;
  Database database_;
  Random random_;
};

GameServer::GameServer(Options options) : core_(std::make_unique<Core>(std::move(options))) {}

GameServer::~GameServer() = default;

Response GameServer::Handle(std::string_view method, std::string_view path, std::string_view body,
                            std::string_view origin) {
  const std::lock_guard lock(core_->mutex);
  return core_->Handle(method, path, body, origin);
}

void GameServer::Administer(const std::function<void(AccountStore&)>& work) {
  // The lock is held while `work` runs, so `work` must not call this server again: the mutex
  // cannot be taken twice by one thread.
  const std::lock_guard lock(core_->mutex);
  core_->Transact([&](Context& context) {
    // As for an admitted request, the season is brought up to date before the work looks at it.
    AdvanceSeason(context);
    AccountStore accounts(context);
    work(accounts);
  });
}

void GameServer::SetAccess(Settings::Server access) {
  const std::lock_guard lock(core_->mutex);
  core_->Access() = std::move(access);
}

}  // namespace tenfold::server
