/*
 * Ties AppleMgr to its layout name and hands out the Apple service that Outside holds.
 */
#include "net/title/AppleMgr.h"

#include "host/outside/Outside.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<AppleMgr> kAppleMgr("AppleMgr");

}  // namespace

SignInService& AppleMgr::_SignInWithApple() const { return *Outside::Get().apple; }

}  // namespace tenfold
