#include "features/mail/MailMgr.h"

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<MailMgr> kMailMgr("MailMgr");

}  // namespace
}  // namespace tenfold
