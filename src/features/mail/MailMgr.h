#pragma once

#include <string>

#include "core/base/ScrollPopup.h"
#include "player/state/Reward.h"

namespace tenfold {

class Label;
class MailItem;

/// The mailbox. It holds the server's list only while it is open; an `index` is a place in that list.
class MailMgr final : public ScrollPopup<MailMgr> {
 public:
  void Show();
  /// Lights the menu bar's mail alarm.
  void NewMail();

  /// The server's list arrives as a SetMail for each mail, and then SetScroll.
  void SetMail(int _IDX, int _Name, int _Info, double _Time, int _ItemType, int _ItemIDX, int _ItemValue);
  /// Shows the list from its start.
  void SetScroll();
  /// Deletes a mail.
  void ResetMail(int index, bool rebuild);
  /// Takes one box out of a mail that holds several.
  void UpdateMail(int index);

  std::string GetMailName(int index) const;
  std::string GetMailInfo(int index) const;
  double GetMailTime(int index) const { return mails_[index]._MailTime; }
  int GetMailItemType(int index) const { return mails_[index]._MailItemType; }
  int GetMailItemIDX(int index) const { return mails_[index]._MailItemIDX; }
  double GetMailItemValue(int index) const { return mails_[index]._MailItemValue; }
  Reward GetAttachment(int index) const {
    return {GetMailItemType(index), GetMailItemIDX(index), GetMailItemValue(index)};
  }
  /// The row that shows that mail, or null.
  MailItem* GetMailItem(int index) const;

  void Click_ReceiveAll();
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  // Both name an Empty: the no-mail caption, and the marker that holds it.
  struct Labels {
    enum : int { Title, Info, ReceiveAll, Empty, Count };
  };
  struct Objects {
    enum : int { Empty, Count };
  };

  struct Mail {
    int _MailIDX;
    int _MailName;  // this and the body are text ids
    int _MailInfo;
    double _MailTime;   // when it expires
    int _MailItemType;  // an ItemType
    int _MailItemIDX;
    double _MailItemValue;
  };

  void CheckMail();
  void SetScreen();
  void ResetScroll();

  Array<Ref<Label>, Labels::Count> _Label;
  Array<Ref<Object>, Objects::Count> _Obj;
  List<Mail> mails_;
};

}  // namespace tenfold
