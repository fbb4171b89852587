/*
 * Builds an Outside whose services all run locally. The ids come first because the journal needs
 * them as the texts to keep out of its file. The social, analytics, attribution and game log
 * services each take a copy of that journal, so their lines end up in the same file.
 */
#include "host/outside/LocalOutside.h"

#include "host/outside/local/LocalAccounts.h"
#include "host/outside/local/LocalPurchase.h"
#include "host/outside/local/LocalReporting.h"
#include "host/outside/local/LocalVideo.h"
#include "host/platform/DataFolder.h"

namespace tenfold {

std::unique_ptr<Outside> MakeLocalOutside(const DataFolder& folder, const std::string& deviceId) {
  const std::string google_id = folder.StableId("google");
  const std::string apple_id = folder.StableId("apple");
  const std::string social_id = folder.StableId("social");
  const Journal journal(folder.Path() / "analytics.jsonl", {deviceId, google_id, apple_id, social_id});

  auto outside = std::make_unique<Outside>();
  outside->google = std::make_unique<LocalSignIn>(google_id);
  outside->apple = std::make_unique<LocalSignIn>(apple_id);
  outside->social = std::make_unique<LocalSocial>(social_id, folder.Path() / "social-login", journal);
  outside->purchase = std::make_unique<LocalPurchase>();
  outside->video = std::make_unique<LocalVideo>();
  outside->analytics = std::make_unique<LocalAnalytics>(journal);
  // This service and the game log start switched off, so they write nothing until SetEnabled(true)
  // is called on them.
  outside->attribution = std::make_unique<LocalAttribution>(journal);
  outside->gameLog = std::make_unique<LocalGameLog>(journal);
  outside->crashReporter = std::make_unique<LocalCrashReporter>();
  return outside;
}

}  // namespace tenfold
