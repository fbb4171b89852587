#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tenfold {

// The device's typed key-value store. A key holds one value; asked for as another type, it gives the fallback.
class Preferences {
 public:
  // In memory only.
  Preferences() = default;
  // A damaged file is renamed to NAME.damaged, and the store starts empty.
  explicit Preferences(std::filesystem::path file);
  ~Preferences() { Save(); }
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Remove(std::string_view key);
  void Clear();

  // Replaces the file atomically. Free when nothing changed, so it may be called every frame. A failure is logged.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Read(std::string_view text);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace tenfold
