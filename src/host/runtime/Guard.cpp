/*
 * Turns runtime errors into readable text, either logged, for an exception that escaped a
 * callback, or thrown, for an absent handle or a bad index.
 */
#include "host/runtime/Guard.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "host/platform/Log.h"
#include "host/runtime/List.h"
#include "host/runtime/Ref.h"

namespace tenfold {

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free. On failure it is null and the
  // raw name serves instead.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kOurs = "tenfold::";
  // Strips the namespace inside template arguments too: tenfold::Ref<tenfold::Object> becomes
  // Ref<Object>.
  for (std::size_t at; (at = name.find(kOurs)) != std::string::npos;) name.erase(at, kOurs.size());
  return name;
}

void ReportEscape(const std::type_info& owner, std::string_view callback, const std::exception& error) {
  LogError("{}::{}: {}", TypeName(owner), callback, error.what());
}

void ThrowAbsent(const std::type_info& handle) { throw std::logic_error(TypeName(handle) + " is absent"); }

void ThrowBadIndex(long index, std::size_t count) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace tenfold
