/*
 * Keeps the living Outside objects in order of construction, so that Get returns the newest and
 * throws when there is none.
 */
#include "host/outside/Outside.h"

#include <stdexcept>
#include <vector>

namespace tenfold {
namespace {

std::vector<Outside*> living;

}  // namespace

Outside& Outside::Get() {
  if (living.empty()) throw std::logic_error("the outside services have not been set up");
  return *living.back();
}

Outside::Outside() { living.push_back(this); }

Outside::~Outside() { std::erase(living, this); }

}  // namespace tenfold
