/*
 * Holds typed values in memory and mirrors them to a JSON file. The constructor loads the file
 * through Read, the setters only change the map and mark it as changed, and Save writes everything
 * out if that mark is set. The file has one section for each type, so that a value comes back as
 * the type it was stored with.
 */
#include "host/platform/Preferences.h"

#include <utility>

#include "host/platform/Files.h"
#include "host/platform/Json.h"
#include "host/platform/Log.h"

namespace tenfold {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  const std::optional<std::string> text = ReadFile(file_);
  if (!text) return;
  try {
    Read(*text);
  } catch (const JsonError& error) {
    // Read may have stored some values before it met the bad one, and a half-loaded store is not
    // wanted.
    values_.clear();
    const std::string aside = file_.string() + ".damaged";
    std::filesystem::rename(file_, aside);
    LogError("the preferences are damaged ({}); moved them to {} and using the defaults", error.what(), aside);
  }
}

void Preferences::Read(std::string_view text) {
  const Json document = Json::Parse(text);
  if (!document.IsObject()) throw JsonError("not an object");
  // A section that is absent reads as null and so has no members. A key found in several sections
  // takes the last one's value.
  for (const auto& [key, value] : document["ints"].Members()) values_[key] = value.AsInt();
  for (const auto& [key, value] : document["floats"].Members()) values_[key] = static_cast<float>(value.AsDouble());
  for (const auto& [key, value] : document["strings"].Members()) values_[key] = value.AsString();
}

void Preferences::Save() {
  // The mark is cleared before writing, so after a failed write the next attempt waits for another
  // change instead of repeating the error every frame.
  if (!std::exchange(changed_, false) || file_.empty()) return;
  Json ints = Json::Object(), floats = Json::Object(), strings = Json::Object();
  for (const auto& [key, value] : values_) {
    if (const auto* whole = std::get_if<int>(&value)) ints.Set(key, *whole);
    if (const auto* real = std::get_if<float>(&value)) floats.Set(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) strings.Set(key, *text);
  }
  try {
    ReplaceFile(file_, Json::Object({{"ints", ints}, {"floats", floats}, {"strings", strings}}).Dump() + '\n');
  } catch (const std::runtime_error& error) {
    LogError("the preferences were not saved: {}", error.what());
  }
}

template <typename T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  // get_if gives null when the key holds another type, which leads to the fallback just as an
  // absent key does.
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  // A new entry starts as the int 0. Without the check of added, setting a new key to 0 would look
  // like no change and would not be saved.
  const auto [entry, added] = values_.try_emplace(std::string(key));
  changed_ |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::Remove(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Preferences::Clear() {
  changed_ |= !values_.empty();
  values_.clear();
}

}  // namespace tenfold
