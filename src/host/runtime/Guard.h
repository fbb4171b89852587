#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tenfold {

std::string TypeName(const std::type_info& type);
void ReportEscape(const std::type_info& owner, std::string_view callback, const std::exception& error);

/// The net under all game code: what a callback throws is logged with its name, and the frame goes on.
template <class Owner, class Body>
void Guard(const Owner& owner, std::string_view callback, Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    ReportEscape(typeid(owner), callback, error);
  }
}

}  // namespace tenfold
