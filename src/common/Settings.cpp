/*
 * Reads the JSON settings into a Settings value and stops at the first member that is missing or
 * malformed. Parse passes each member through Read, which finds it by its path and leaves the
 * check to the Convert overload for the field's type. Faults are thrown as std::runtime_error with
 * the setting's name, and Load puts the file's path in front. Members that Parse does not ask for
 * are ignored.
 */
#include "common/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/Text.h"

namespace tenfold {
namespace {

using nlohmann::json;

// Never returns, so the Convert overloads can assign right after their test without an else.
[[noreturn]] void Reject(std::string_view name, std::string_view reason) {
  throw std::runtime_error(fmt::format("the setting \"{}\" {}", name, reason));
}

void Convert(const json& value, std::string_view name, std::string& field) {
  if (!value.is_string() || value == "") Reject(name, "must be a text that is not empty");
  field = value;
}

void Convert(const json& value, std::string_view name, int& field) {
  // The parser stores only whole numbers without a minus sign as unsigned, so -1 and 1.0 are
  // refused. The limit refuses 2147483648, which would not fit the field.
  if (!value.is_number_unsigned() || value > std::numeric_limits<int>::max()) {
    Reject(name, "must be a whole number of 0 or more");
  }
  field = value;
}

void Convert(const json& value, std::string_view name, bool& field) {
  if (!value.is_boolean()) Reject(name, "must be true or false");
  field = value;
}

template <class T>
void Convert(const json& value, std::string_view name, std::vector<T>& field) {
  if (!value.is_array()) Reject(name, "must be a list");
  field.resize(value.size());
  // Each element goes to the overload for its own type, under a name such as "languages[1]", so
  // that a fault points at the entry.
  for (size_t i = 0; i < field.size(); ++i) Convert(value[i], fmt::format("{}[{}]", name, i), field[i]);
}

// `name` is a path of members joined by dots.
void Read(const json& document, const std::string& name, auto& field) {
  // Turns "pages.store" into the JSON pointer "/pages/store".
  std::string path = "/" + name;
  std::ranges::replace(path, '.', '/');
  const json::json_pointer pointer(path);
  // Must come before the lookup, because the const operator[] does not check that the member
  // exists. A null member counts as present and is then refused by Convert for its type.
  if (!document.contains(pointer)) Reject(name, "is missing");
  Convert(document[pointer], name, field);
}

json ParseDocument(std::string_view text) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    // The parser's own message quotes the text around the fault, which may be a pass phrase.
    const auto line = std::ranges::count(text.substr(0, error.byte), '\n') + 1;
    throw std::runtime_error(fmt::format("the settings are not valid JSON near line {}", line));
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  // Stands outside the try block, so an error from reading the file passes on unchanged.
  const std::string text = ReadWholeFile(file);
  try {
    return Parse(text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

Settings Settings::Parse(std::string_view text) {
  const json document = ParseDocument(text);
  Settings settings;
  // Every member read here is required, so adding one makes older settings files fail until they
  // have it.
  Read(document, "serverKey", settings.serverKey);
  Read(document, "sheetKey", settings.sheetKey);
  Read(document, "configKey", settings.configKey);
  Read(document, "clientVersion", settings.clientVersion);
  Read(document, "versionName", settings.versionName);
  Read(document, "region", settings.region);
  Read(document, "market", settings.market);
  Read(document, "storeClass", settings.storeClass);
  Read(document, "languages", settings.languages);
  Read(document, "copyright", settings.copyright);
  Read(document, "developmentHost", settings.developmentHost);
  Read(document, "pages.store", settings.pages.store);
  Read(document, "pages.social", settings.pages.social);
  Read(document, "pages.socialJapan", settings.pages.socialJapan);
  Read(document, "pages.socialTaiwan", settings.pages.socialTaiwan);
  Read(document, "pages.forum", settings.pages.forum);
  Read(document, "ads.appId", settings.ads.appId);
  Read(document, "ads.placementId", settings.ads.placementId);
  Read(document, "ads.testAppId", settings.ads.testAppId);
  Read(document, "ads.testPlacementId", settings.ads.testPlacementId);
  Read(document, "server.maintenance", settings.server.maintenance);
  Read(document, "server.lowestVersion", settings.server.lowestVersion);
  Read(document, "server.blockedAccounts", settings.server.blockedAccounts);
  // Convert accepts an empty list, so the list that needs an entry is tested here.
  if (settings.languages.empty()) Reject("languages", "must name at least one language");
  return settings;
}

}  // namespace tenfold
