#pragma once

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

/// A fault in a scene, layout or template; its message begins with the file and line.
struct MarkupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An XML element after its styles, pieces, repeats, includes and variables have been expanded.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string where;  // "layouts/Quit.xml:12"

  const std::string* Find(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  [[noreturn]] void Fail(std::string_view message) const;
};

/// Reads an element's attributes and remembers which, so that a misspelt one can be reported.
class Attributes {
 public:
  explicit Attributes(const Element& element) : element_(element) {}

  const Element& Source() const { return element_; }
  bool Has(std::string_view name) const { return element_.Find(name) != nullptr; }
  [[noreturn]] void Fail(std::string_view message) const { element_.Fail(message); }
  /// Fails on the first attribute that nothing has read.
  void RejectUnread() const;

  // Each leaves the value alone and returns false when the attribute is missing or, but for a string, empty.
  // Vectors are numbers with spaces between; one number stands for all. A vec4 is a colour.
  bool Read(std::string_view name, std::string& value);
  bool Read(std::string_view name, bool& value);
  bool Read(std::string_view name, int& value);
  bool Read(std::string_view name, float& value);
  bool Read(std::string_view name, glm::vec2& value);
  bool Read(std::string_view name, glm::vec3& value);
  bool Read(std::string_view name, glm::vec4& value);
  bool Read(std::string_view name, std::vector<float>& values);

  template <class T>
  T Get(std::string_view name, T fallback) {
    Read(name, fallback);
    return fallback;
  }
  std::string Text(std::string_view name) { return Get(name, std::string()); }

  template <class T>
  T Require(std::string_view name) {
    T value{};
    if (!Read(name, value)) Fail("needs the attribute " + std::string(name));
    return value;
  }

  /// The enumerator whose position is that of the attribute's value among the words.
  template <class Enum>
  Enum Choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) {
    return static_cast<Enum>(ChoiceIndex(name, words, static_cast<int>(fallback)));
  }

 private:
  const std::string* Take(std::string_view name);
  bool ReadNumbers(std::string_view name, float* values, std::size_t count);
  int ChoiceIndex(std::string_view name, std::initializer_list<std::string_view> words, int fallback);

  const Element& element_;
  std::uint64_t read_ = 0;
};

/// The parts of a text between spaces.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace tenfold
