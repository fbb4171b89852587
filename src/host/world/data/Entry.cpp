/*
 * Turns markup files into entries, the form in which the model library keeps its definitions, and
 * reads their attributes as text, numbers, ranges, points and colours. ReadFile lets Markup parse
 * the file and copies the result with Convert. An entry records which attributes have been read,
 * so a reader can finish with RejectUnread. Problems are thrown as MarkupError with the place of
 * the entry.
 */
#include "host/world/data/Entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "host/platform/Files.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Markup.h"

namespace tenfold {
namespace {

// Copies the whole subtree, places included, so that entries outlive the Markup they came from.
Entry Convert(const Element& element) {
  Entry entry{.tag = element.tag, .where = element.where};
  for (const auto& [name, value] : element.attributes) {
    if (!entry.attributes.emplace(name, value).second) entry.Fail(fmt::format("\"{}\" is given twice", name));
  }
  for (const Element& child : element.children) entry.children.push_back(Convert(child));
  return entry;
}

}  // namespace

std::vector<Entry> Entry::ReadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = tenfold::ReadFile(file);
  if (!text) throw MarkupError(fmt::format("{}: cannot be read", file.string()));
  // A file with this text anywhere, even in a comment, yields no entries and is not parsed.
  if (text->find("<library") != text->npos) return {};
  Markup markup;
  markup.AddFile(file.string(), *text);
  // Document is asked for by the same name that AddFile was given. The outermost element only
  // wraps the definitions and is left out.
  return Convert(markup.Document(file.string())).children;
}

void Entry::Fail(std::string_view problem) const {
  // Throws in every case, so code after a call to it may take the tested condition as met.
  throw MarkupError(fmt::format("{}: <{}>: {}", where, tag, problem));
}

void Entry::RejectUnread() const {
  for (const auto& [name, value] : attributes) {
    if (!asked.contains(name)) Fail(fmt::format("unknown attribute \"{}\"", name));
  }
}

const std::string& Entry::Text(std::string_view name) const {
  const auto found = attributes.find(name);
  if (found == attributes.end()) Fail(fmt::format("needs \"{}\"", name));
  // The mark stays with the entry. One that is read again, as when several effects use it, has its
  // earlier marks still set.
  asked.emplace(name);
  return found->second;
}

std::string Entry::Text(std::string_view name, std::string_view otherwise) const {
  // The fallback is returned as a copy, so this form gives a string and not a reference.
  return Has(name) ? Text(name) : std::string(otherwise);
}

// Blanks and commas separate alike, and several in a row count as one: "0, 0.25  0" gives three
// words.
std::vector<std::string> Entry::Words(std::string_view name) const {
  constexpr std::string_view kSeparators = " ,\t\n";
  const std::string& text = Text(name);
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(kSeparators); start != text.npos;) {
    const auto end = text.find_first_of(kSeparators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  // An attribute that is present but blank is a fault; it does not count as absent.
  if (words.empty()) Fail(fmt::format("\"{}\" is empty", name));
  return words;
}

int Entry::Choice(std::string_view name, std::initializer_list<std::string_view> choices) const {
  // The fallback goes through the same search as a given word, and is found at index 0.
  const auto found = std::ranges::find(choices, Text(name, *choices.begin()));
  if (found == choices.end()) Fail(fmt::format("\"{}\" is one of: {}", name, fmt::join(choices, ", ")));
  return static_cast<int>(found - choices.begin());
}

bool Entry::Flag(std::string_view name, bool otherwise) const {
  // The index of "true" is 1, so the order of the two words matters.
  return Has(name) ? Choice(name, {"false", "true"}) == 1 : otherwise;
}

float Entry::ParseNumber(std::string_view word) const {
  const std::optional<float> number = TryParse<float>(word);
  if (!number) Fail(fmt::format("\"{}\" is not a number", word));
  return *number;
}

std::vector<float> Entry::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(name)) numbers.push_back(ParseNumber(word));
  return numbers;
}

float Entry::Number(std::string_view name, float otherwise) const {
  // The fallback serves only when the attribute is absent. A malformed number fails.
  return Has(name) ? ParseNumber(Text(name)) : otherwise;
}

glm::vec3 Entry::Vector(std::string_view name, glm::vec3 otherwise) const {
  if (!Has(name)) return otherwise;
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() == 1) return glm::vec3(numbers[0]);
  // Two numbers are refused, as it would be unclear which axis is missing.
  if (numbers.size() != 3) Fail(fmt::format("\"{}\" takes one number or three", name));
  return {numbers[0], numbers[1], numbers[2]};
}

// "0.5 2" gives 0.5 to 2, and "2" gives exactly 2. The order is kept as written, so a reader that
// needs the lesser first must check it.
Range Entry::Between(std::string_view name, Range otherwise) const {
  if (!Has(name)) return otherwise;
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() > 2) Fail(fmt::format("\"{}\" takes one number or two", name));
  return {numbers.front(), numbers.back()};
}

std::vector<glm::vec4> Entry::Points(std::string_view name, int dimensions, int fewest) const {
  const std::vector<float> numbers = Numbers(name);
  const int count = static_cast<int>(numbers.size());
  // With 2 dimensions and at least 3 points, 6 or 8 numbers pass, while 4 are too few and 7 leave
  // half a point.
  if (count % dimensions != 0 || count < fewest * dimensions) {
    Fail(fmt::format("\"{}\" takes at least {} points of {} numbers each", name, fewest, dimensions));
  }
  // Starts from zeros, so the places beyond the given dimensions are 0.
  std::vector<glm::vec4> points(count / dimensions, glm::vec4(0));
  for (int i = 0; i < count; ++i) points[i / dimensions][i % dimensions] = numbers[i];
  return points;
}

glm::vec3 Entry::ParseColor(std::string_view word) const {
  unsigned rgb = 0;
  // Takes exactly a # and six hexadecimal digits; short forms and names fail.
  if (word.size() != 7 || word[0] != '#' || std::from_chars(&word[1], word.end(), rgb, 16).ptr != word.end()) {
    Fail(fmt::format("\"{}\" is not a colour", word));
  }
  // Each pair of digits becomes a share of 255, so "#0000ff" gives (0, 0, 1).
  return glm::vec3(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.f;
}

glm::vec3 Entry::Color(std::string_view name, glm::vec3 otherwise) const {
  return Has(name) ? ParseColor(Text(name)) : otherwise;
}

// The user is passed along only for the message. The reference returned stays good as long as its
// definition does.
const Entry& Lookup(const Definitions& definitions, std::string_view name, const Entry& user) {
  const auto found = definitions.find(name);
  if (found == definitions.end()) user.Fail(fmt::format("\"{}\" is not defined", name));
  return found->second;
}

}  // namespace tenfold
