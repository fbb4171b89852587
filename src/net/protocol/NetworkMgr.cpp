/*
 * Runs the request queue: sends the oldest entry, waits for its reply, checks it and hands its
 * data to the request's handler. Post drives this with TimeOut running beside it, and StopPost
 * ends both. An entry leaves the queue only after its handler has run, which lets IsSuperseded
 * compare the front with inFlight_. A failed, unreadable or late reply leads to RestartAtTitle; a
 * refusal by Check also clears welcome_, so nothing is sent again before StartPost.
 */
#include "net/protocol/NetworkMgr.h"

#include "common/CryptUtil.h"
#include "common/Settings.h"
#include "core/device/ConfigMgr.h"
#include "core/popups/Notices.h"
#include "host/platform/Log.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "net/protocol/Request.h"
#include "net/title/TitleUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<NetworkMgr> kNetworkMgr("NetworkMgr");

constexpr int kOutdatedText = 0;
constexpr int kMaintenanceText = 1;
constexpr int kBlockedText = 1652;
constexpr double kDrainSeconds = 3;

}  // namespace

using namespace protocol;

void NetworkMgr::OnWake() {
  SingleTon::OnWake();
  _Key = Service<Settings>().serverKey;
}

// The newer request goes to the end of the queue, not to the place of the one it replaces. It may
// even drop the entry in flight, whose reply is still awaited.
void NetworkMgr::AddDatatList(Data _Data) {
  if (!_Data._Function.empty()) DropQueued(_Data._Function);
  _DataList.push_back(std::make_shared<const Data>(std::move(_Data)));
}

// Compares pointers, so it removes this very entry and does nothing if a newer request has already
// dropped it.
void NetworkMgr::RemoveDataList(const Entry& _Data) { std::erase(_DataList, _Data); }

void NetworkMgr::DropQueued(std::string_view key) {
  std::erase_if(_DataList, [&](const Entry& queued) { return queued->_Function == key; });
}

// While a reply is handled its entry is normally still at the front. If a second "SelectMail" was
// queued meanwhile, the first was dropped, so the front is another entry or the queue is empty.
bool NetworkMgr::IsSuperseded() const { return _DataList.empty() || _DataList.front() != inFlight_; }

void NetworkMgr::StartPost() {
  StopPost();
  _DataList.clear();
  welcome_ = true;
  StartRoutine("Post", Post());
}

void NetworkMgr::StopPost() {
  StopRoutine("Post");
  StopRoutine("TimeOut");
}

Routine NetworkMgr::Drain() {
  if (!welcome_) co_return;
  draining_ = true;
  if (!IsRoutineRunning("Post")) {
    RemoveDataList(inFlight_);  // It may have arrived, and a mail sent twice is paid twice.
    StartRoutine("Post", Post());
  }
  const double deadline = GameClock().RealNow() + kDrainSeconds;
  while (!IsQueueEmpty() && IsRoutineRunning("Post") && GameClock().RealNow() < deadline) co_await NextFrame();
  // Until here a failure only stops the sending, since RestartAtTitle does not restart the game
  // during a drain.
  draining_ = false;
}

Routine NetworkMgr::Post() {
  for (;;) {
    if (!IsQueueEmpty()) {
      inFlight_ = _DataList.front();
      const auto post = Service<HttpClient>().Post(ConfigMgr::Instance()->GetIP() + inFlight_->_Url, inFlight_->_Form);
      StartRoutine("TimeOut", TimeOut(inFlight_));
      const HttpReply* reply = nullptr;
      while (!(reply = post->Poll())) co_await NextFrame();
      // Must come before Receive, or the timer would go on and restart the game after a good
      // reply.
      StopRoutine("TimeOut");
      Receive(inFlight_, *reply);
    }
    co_await NextFrame();
  }
}

// Game time runs at the play speed, so this is the same wait in real time at every speed.
Routine NetworkMgr::TimeOut(Entry /*_Data*/) {
  const float speed = PlayerMgr::Instance()->GetPlaySpeed();
  // At speed 2 the wait is 40 game seconds, which pass in 20 real ones. A speed of 0 counts as 1,
  // as the product would otherwise be no wait at all.
  co_await GameSeconds(_TimeOut * (speed == 0 ? 1 : speed));
  LogInfo("{} timed out", inFlight_->_Url);
  RestartAtTitle();
}

void NetworkMgr::Receive(Entry request, const HttpReply& reply) {
  if (reply.Failed()) {
    LogInfo("{} failed: {}", request->_Url, reply.error);
    RestartAtTitle();
    return;
  }
  try {
    const Json document = Json::Parse(CryptUtil::AESDecryptString(reply.body, _Key));
    if (document.Has("Check") && Check(document["Check"]) && request->_OnFinished) {
      (this->*request->_OnFinished)(document["Data"]);
    }
    // A handler that throws skips this line, so its entry stays queued until StartPost clears the
    // list or Drain removes it.
    RemoveDataList(request);
  } catch (const std::exception& error) {
    LogError("Could not use the reply to {}: {}", request->_Url, error.what());
    RestartAtTitle();
  }
}

// The first case that fits decides, so maintenance hides every other answer. Only a version lower
// than the server's is refused, and a "User" text not named here passes.
bool NetworkMgr::Check(const Json& _Check) {
  const Action quit(SystemMgr::Instance(), &SystemMgr::Quit);
  const std::string user = TextOrEmpty(_Check, "User");
  if (_Check.Int("Maintenance") == 1) {
    RefuseWithNotice(kMaintenanceText, quit);
  } else if (SystemMgr::Instance()->_Version < _Check.Int("Version")) {
    RefuseWithNotice(kOutdatedText, {TitleUIMgr::Instance(), &TitleUIMgr::Version});
  } else if (user == "Error") {
    StopForGood();
    RestartAtTitle();
  } else if (user == "Block") {
    RefuseWithNotice(kBlockedText, quit);
  } else if (user == "Overlap") {
    StopForGood();
    quit();
  } else {
    return true;
  }
  return false;
}

// Elsewhere than at the title the game restarts, and the next login meets the same answer there.
void NetworkMgr::RefuseWithNotice(int noticeText, Action onClose) {
  StopForGood();
  if (SystemMgr::Instance()->GetSceneName() == "Title") {
    // The request's handler is not run after a refusal, so the busy indicator it would have closed
    // is closed here.
    CloseBusy();
    ShowNotice(noticeText, std::move(onClose));
  } else {
    RestartAtTitle();
  }
}

void NetworkMgr::StopForGood() {
  welcome_ = false;
  StopPost();
}

void NetworkMgr::RestartAtTitle() {
  StopPost();
  CloseBusy();
  if (!draining_) SystemMgr::Instance()->Restart();
}

}  // namespace tenfold
