#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/world/data/Dice.h"

namespace tenfold {

/// An element of a model file, with readers for the values that such files hold. Whatever is wrong with it is
/// thrown with its file and line.
struct Entry {
  /// The elements inside the file's root; none for a library of templates.
  static std::vector<Entry> ReadFile(const std::filesystem::path& file);

  [[noreturn]] void Fail(std::string_view problem) const;
  /// Fails on an attribute that nothing has asked for, which is most likely misspelt.
  void RejectUnread() const;

  bool Has(std::string_view name) const { return attributes.contains(name); }
  const std::string& Text(std::string_view name) const;
  std::string Text(std::string_view name, std::string_view otherwise) const;
  std::vector<std::string> Words(std::string_view name) const;
  /// The position of the attribute's word among the choices; the first if it is left out.
  int Choice(std::string_view name, std::initializer_list<std::string_view> choices) const;
  bool Flag(std::string_view name, bool otherwise = false) const;
  std::vector<float> Numbers(std::string_view name) const;
  float Number(std::string_view name, float otherwise = 0) const;
  /// One number stands for all three.
  glm::vec3 Vector(std::string_view name, glm::vec3 otherwise = {}) const;
  /// One number stands for both ends.
  Range Between(std::string_view name, Range otherwise = {}) const;
  /// At least `fewest` points of `dimensions` numbers each.
  std::vector<glm::vec4> Points(std::string_view name, int dimensions, int fewest) const;
  /// "#rrggbb".
  glm::vec3 Color(std::string_view name, glm::vec3 otherwise) const;
  glm::vec3 ParseColor(std::string_view word) const;
  float ParseNumber(std::string_view word) const;

  std::string tag, where;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Entry> children;
  mutable std::set<std::string, std::less<>> asked;
};

/// Elements by their name.
using Definitions = std::map<std::string, Entry, std::less<>>;

/// Fails at `user` if there is no such definition.
const Entry& Lookup(const Definitions& definitions, std::string_view name, const Entry& user);

}  // namespace tenfold
