#pragma once

#include "core/base/SingleTon.h"
#include "host/ui/Texture.h"

namespace tenfold {

class Json;
class Label;
class Sprite;

/// The title screen and the way from it into the game. Each step starts the next: server list, terms, sign-in, sheets,
/// login, channel. A step that fails reloads the title, where the player taps to try again.
class TitleUIMgr final : public SingleTon<TitleUIMgr> {
 public:
  static Texture Background();

  void Click_Title();
  void LoginCheck();
  void Login();
  void ChannelCheck();

  /// For a build that the server no longer accepts: opens the store page and quits.
  void Version();
  void Maintenance();

  void Bind(Binder& layout) override;
  void OnStart() override;

 private:
  Routine TestCheck();
  Routine TimeOut();
  static void ChooseServers(const Json& serverList);
  void TermCheck();

  Ref<Label> _Copyright;
  Ref<Label> _StartText;
  Ref<Sprite> _TitleTexture;
  float _TimeOut = 20;  // Seconds that the server list may take.
};

}  // namespace tenfold
