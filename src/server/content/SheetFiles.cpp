/*
 * Prepares every downloadable sheet and its checksum in the constructor, after which Find and
 * CheckSums just look them up. Changed files in the content folder therefore show only in a newly
 * built object.
 */
#include "server/content/SheetFiles.h"

#include <set>

#include "common/CryptUtil.h"
#include "common/Text.h"

namespace tenfold::server {
namespace {

// A directory is listed in no particular order. The set sorts the paths, which keeps the joined
// text and its checksum the same from start to start.
std::set<std::filesystem::path> CsvFiles(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".csv") files.insert(entry.path());
  }
  return files;
}

std::string JoinUnderOneHeader(const std::filesystem::path& folder) {
  std::string header;
  std::string rows;
  for (const auto& file : CsvFiles(folder)) {
    const std::string text = ReadWholeFile(file);
    const auto lines = SplitTextLines(text);
    if (lines.empty()) continue;
    if (header.empty()) header = lines.front();
    // Rows are joined by position, so a file with other columns would put its cells under the
    // wrong names.
    if (lines.front() != header) throw std::runtime_error(file.string() + ": the header is not " + header);
    for (size_t i = 1; i < lines.size(); ++i) rows.append(lines[i]).push_back('\n');
  }
  return header + '\n' + rows;
}

}  // namespace

SheetFiles::SheetFiles(const std::filesystem::path& contentFolder, std::string_view passPhrase) {
  for (const auto& file : CsvFiles(contentFolder / "sheets")) {
    files_[file.stem().string()] = CryptUtil::EncryptLines(ReadWholeFile(file), passPhrase);
  }
  files_["Language"] = JoinUnderOneHeader(contentFolder / "text/Language");
  // Runs last to include "Language", and sums the bytes that Find returns, ciphered where they
  // are.
  for (const auto& [name, bytes] : files_)
    checkSums_.push_back({{"CSV", name}, {"CheckSum", CryptUtil::Md5Hex(bytes)}});
}

const std::string* SheetFiles::Find(std::string_view name) const {
  const auto file = files_.find(name);
  return file == files_.end() ? nullptr : &file->second;
}

}  // namespace tenfold::server
