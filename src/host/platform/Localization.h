#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tenfold {

// Every text that a player sees, by key and language. It is fed with CSV whose header names the languages
// ("Key,Korean,English"); a quoted cell may hold commas, line breaks and doubled quotes, and \n is a line break.
class Localization {
 public:
  // Forgets all texts first; the chosen language stays.
  void Load(std::string_view csv);
  void Merge(std::string_view csv);

  void SetLanguage(std::string name) { language_ = std::move(name); }
  const std::string& Language() const { return language_; }

  // The chosen language's text; where that is empty, the first language's; for an unknown key, the key.
  std::string Get(std::string_view key) const;
  bool Has(std::string_view key) const { return texts_.contains(key); }

  // The unknown keys asked for since the last call: each is a raw id that a player may have seen.
  std::set<std::string> TakeMisses() { return std::exchange(misses_, {}); }

 private:
  size_t ColumnOf(const std::string& language) const;

  mutable std::set<std::string> misses_;
  std::string language_;
  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>, std::less<>> texts_;  // One text for each of languages_.
};

}  // namespace tenfold
