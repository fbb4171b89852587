#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Label;

/// A new account's choice of channel, the part of the player base with which it shares arena, rankings and guilds.
/// The selection is kept in the player state, and sent only once it is confirmed.
class ChannelMgr final : public ScrollPopup<ChannelMgr> {
 public:
  void Show();
  void SetChannel(int _Channel);
  void Click_OK();

  void Bind(Binder& layout) override;

 private:
  enum class Labels { Title, OK, Count };

  void SetScreen();
  void OK();

  Array<Ref<Label>, static_cast<size_t>(Labels::Count)> _Label;
};

/// One channel of the list.
class ChannelItem final : public DynamicScrollItem {
 public:
  void SetScreen() override;
  void Click_Select();

  void Bind(Binder& layout) override;

 private:
  enum Objects { Check, Back, ObjectCount };  // Back covers the check on every row but the selected one.

  int Channel() const { return _Num + 1; }

  Ref<Label> _Label;
  Array<Ref<Object>, ObjectCount> _Obj;
};

}  // namespace tenfold
