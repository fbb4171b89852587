#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

// The mailbox.
class MailMgr : public NormalPopup<MailMgr> {
 public:
  void Show() {}
  void NewMail() {}
  void SetMail(int /*id*/, int /*name*/, int /*info*/, double /*time*/, int /*itemType*/, int /*itemIDX*/,
               int /*itemValue*/) {}
  void SetScroll() {}
};

}  // namespace tenfold
