#pragma once

#include <filesystem>
#include <map>

#include "server/protocol/Json.h"

namespace tenfold::server {

/// The sheets as the game downloads them: each file of sheets/ ciphered line by line, and "Language", which is the
/// files of text/Language joined under one header and stays plain.
class SheetFiles {
 public:
  SheetFiles(const std::filesystem::path& contentFolder, std::string_view passPhrase);

  const std::string* Find(std::string_view name) const;
  const Json& CheckSums() const { return checkSums_; }

 private:
  std::map<std::string, std::string, std::less<>> files_;
  Json checkSums_ = Json::array();
};

}  // namespace tenfold::server
