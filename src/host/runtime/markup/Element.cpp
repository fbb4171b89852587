#include "host/runtime/markup/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "host/runtime/Color.h"

namespace tenfold {

std::vector<std::string_view> Words(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
    const std::size_t end = text.find_first_of(kSpace, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpace, end);
  }
  return words;
}

const std::string* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void Element::Set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found != attributes.end()) {
    found->value = std::move(value);
  } else {
    attributes.push_back({std::string(name), std::move(value)});
  }
}

void Element::Fail(std::string_view message) const {
  throw MarkupError(fmt::format("{}: <{}> {}", where, tag, message));
}

const std::string* Attributes::Take(std::string_view name) {
  for (std::size_t i = 0; i < element_.attributes.size(); ++i) {
    if (element_.attributes[i].name != name) continue;
    read_ |= std::uint64_t{1} << i % 64;
    return &element_.attributes[i].value;
  }
  return nullptr;
}

void Attributes::RejectUnread() const {
  for (std::size_t i = 0; i < element_.attributes.size(); ++i) {
    if (!(read_ >> i % 64 & 1)) Fail("has no attribute " + element_.attributes[i].name);
  }
}

bool Attributes::Read(std::string_view name, std::string& value) {
  const std::string* text = Take(name);
  if (text) value = *text;
  return text != nullptr;
}

bool Attributes::Read(std::string_view name, bool& value) {
  const int choice = ChoiceIndex(name, {"false", "true"}, -1);
  if (choice >= 0) value = choice == 1;
  return choice >= 0;
}

bool Attributes::Read(std::string_view name, int& value) {
  float number = 0;
  if (!Read(name, number)) return false;
  if (number != std::trunc(number)) Fail(fmt::format("{} must be a whole number", name));
  value = static_cast<int>(number);
  return true;
}

bool Attributes::Read(std::string_view name, float& value) { return ReadNumbers(name, &value, 1); }
bool Attributes::Read(std::string_view name, glm::vec2& value) { return ReadNumbers(name, &value.x, 2); }
bool Attributes::Read(std::string_view name, glm::vec3& value) { return ReadNumbers(name, &value.x, 3); }

bool Attributes::Read(std::string_view name, glm::vec4& value) {
  const std::string* text = Take(name);
  if (!text || text->empty()) return false;
  try {
    value = ThemeColor(*text);
  } catch (const std::invalid_argument& error) {
    Fail(error.what());
  }
  return true;
}

bool Attributes::Read(std::string_view name, std::vector<float>& values) {
  const std::string* text = Take(name);
  if (!text || text->empty()) return false;
  values.clear();
  for (const std::string_view word : Words(*text)) {
    const auto [end, error] = std::from_chars(word.begin(), word.end(), values.emplace_back());
    if (error != std::errc() || end != word.end()) Fail(fmt::format("{}: \"{}\" is not a number", name, word));
  }
  return true;
}

bool Attributes::ReadNumbers(std::string_view name, float* values, std::size_t count) {
  std::vector<float> numbers;
  if (!Read(name, numbers)) return false;
  if (numbers.size() == 1) numbers.resize(count, float{numbers[0]});
  if (numbers.size() != count) Fail(fmt::format("{} needs {} numbers", name, count));
  std::ranges::copy(numbers, values);
  return true;
}

int Attributes::ChoiceIndex(std::string_view name, std::initializer_list<std::string_view> words, int fallback) {
  const std::string* text = Take(name);
  if (!text || text->empty()) return fallback;
  const auto found = std::ranges::find(words, *text);
  if (found == words.end()) Fail(fmt::format("{} must be one of: {}", name, fmt::join(words, ", ")));
  return static_cast<int>(found - words.begin());
}

}  // namespace tenfold
