#pragma once

#include <map>
#include <string>
#include <string_view>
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

 private:
  size_t ColumnOf(const std::string& language) const;

  std::string language_;
  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>, std::less<>> texts_;  // One text for each of languages_.
};

}  // namespace tenfold
