#include "host/runtime/markup/Binder.h"

#include <algorithm>

#include "host/runtime/Guard.h"

namespace tenfold {

void Binder::AddHandler(std::string_view name, std::function<void(int)> call) {
  std::erase_if(component_.handlers_, [name](const Component::Handler& handler) { return handler.name == name; });
  component_.handlers_.push_back({std::string(name), std::move(call)});
}

Action Binder::HandlerCall(std::string_view name, int argument) const {
  const auto found = std::ranges::find(component_.handlers_, name, &Component::Handler::name);
  if (found == component_.handlers_.end()) return {};
  return {&component_, [owner = &component_, handler = *found, argument] {
            Guard(*owner, handler.name, [&] { handler.call(argument); });
          }};
}

}  // namespace tenfold
