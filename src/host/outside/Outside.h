#pragma once

#include <memory>

#include "host/outside/Purchase.h"
#include "host/outside/Reporting.h"
#include "host/outside/SignIn.h"
#include "host/outside/Social.h"
#include "host/outside/Video.h"
#include "host/runtime/Service.h"

namespace tenfold {

// Every service outside the game: `Outside::Get().social->IsLoggedIn()`. The program makes one and fills it in; a test
// may swap a member for a double of its own.
struct Outside {
  static Outside& Get() { return Service<Outside>(); }

  // A developer's workstation, where the game asks none of the services.
  bool developmentHost = false;
  bool android = false;

  std::unique_ptr<SignInService> google;
  std::unique_ptr<SignInService> apple;
  std::unique_ptr<SocialService> social;
  std::unique_ptr<PurchaseService> purchase;
  std::unique_ptr<VideoService> video;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<GameLogService> gameLog;
  std::unique_ptr<CrashReporter> crashReporter;

 private:
  Provided<Outside> provided_{*this};
};

}  // namespace tenfold
