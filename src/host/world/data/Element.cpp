/*
 * Reads an XML file into a tree of elements and gives typed access to their attributes. ReadFile
 * parses with pugixml, and Convert copies each node together with its file and line, so nothing
 * refers to the parser's document afterwards. The accessors build on Text, which notes each
 * attribute it hands out; RejectUnread then refuses those that nobody asked for. Faults go through
 * Fail, which names the place.
 */
#include "host/world/data/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

#include "host/platform/Files.h"
#include "host/platform/Format.h"

namespace tenfold {
namespace {

/// Turns offsets into a file's text into "file:line".
class Places {
 public:
  Places(const std::filesystem::path& file, std::string_view text) : file_(file.string()) {
    for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) lineEnds_.push_back(end);
  }

  std::string Of(std::ptrdiff_t offset) const {
    const auto line = std::ranges::lower_bound(lineEnds_, static_cast<std::size_t>(offset)) - lineEnds_.begin() + 1;
    return fmt::format("{}:{}", file_, line);
  }

 private:
  std::string file_;
  // Offsets of the line ends, rising, as the binary search needs.
  std::vector<std::size_t> lineEnds_;
};

Element Convert(pugi::xml_node node, const Places& places) {
  // Tag and place come first, because Fail below puts them in its message.
  Element element{.tag = node.name(), .where = places.Of(node.offset_debug())};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // pugixml accepts a repeated attribute, so the map has to catch it.
    if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
      element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    }
  }
  // Text between elements is a node too and becomes a child with an empty tag. Comments and bare
  // white space are dropped by pugixml's default settings.
  for (const pugi::xml_node child : node.children()) element.children.push_back(Convert(child, places));
  return element;
}

}  // namespace

std::vector<Element> Element::ReadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = tenfold::ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  // Made before parsing, since a syntax error needs its line as well.
  const Places places(file, *text);
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_string(text->c_str()); !parsed) {
    throw std::runtime_error(fmt::format("{}: {}", places.Of(parsed.offset), parsed.description()));
  }
  // Only the children are returned; the tag and attributes of the root are not looked at.
  return Convert(document.document_element(), places).children;
}

// Never returns. The callers count on this and use their results without a further check.
void Element::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: <{}>: {}", where, tag, problem));
}

// Call it once everything has been read. It catches misspelt names, which would otherwise quietly
// leave a default in force.
void Element::RejectUnread() const {
  for (const auto& [name, value] : attributes) {
    if (!asked.contains(name)) Fail(fmt::format("unknown attribute \"{}\"", name));
  }
}

// The reference points into this element and lasts no longer than its attributes.
const std::string& Element::Text(std::string_view name) const {
  const auto found = attributes.find(name);
  if (found == attributes.end()) Fail(fmt::format("needs \"{}\"", name));
  asked.emplace(name);
  return found->second;
}

std::string Element::Text(std::string_view name, std::string_view otherwise) const {
  return Has(name) ? Text(name) : std::string(otherwise);
}

std::vector<std::string> Element::Words(std::string_view name) const {
  constexpr std::string_view kSeparators = " ,\t\n";
  const std::string& text = Text(name);
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(kSeparators); start != text.npos;) {
    const auto end = text.find_first_of(kSeparators, start);
    // For the last word end is npos, and substr cuts the huge length at the end of the text. The
    // search from npos then finds nothing and ends the loop.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  // So the result has at least one word, which Between relies on for front and back.
  if (words.empty()) Fail(fmt::format("\"{}\" is empty", name));
  return words;
}

// Without the attribute the first choice holds, so the list must not be empty. Callers that cast
// the index to an enum must list the words in its order.
int Element::Choice(std::string_view name, std::initializer_list<std::string_view> choices) const {
  const auto found = std::ranges::find(choices, Text(name, *choices.begin()));
  if (found == choices.end()) Fail(fmt::format("\"{}\" is one of: {}", name, fmt::join(choices, ", ")));
  return static_cast<int>(found - choices.begin());
}

// Takes only the words "false" and "true"; "1" or "yes" fails.
bool Element::Flag(std::string_view name, bool otherwise) const {
  return Has(name) ? Choice(name, {"false", "true"}) == 1 : otherwise;
}

float Element::ParseNumber(std::string_view word) const {
  const std::optional<float> number = TryParse<float>(word);
  if (!number) Fail(fmt::format("\"{}\" is not a number", word));
  return *number;
}

std::vector<float> Element::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(name)) numbers.push_back(ParseNumber(word));
  return numbers;
}

float Element::Number(std::string_view name, float otherwise) const {
  return Has(name) ? ParseNumber(Text(name)) : otherwise;
}

glm::vec3 Element::Vector(std::string_view name, glm::vec3 otherwise) const {
  if (!Has(name)) return otherwise;
  const std::vector<float> numbers = Numbers(name);
  // One number fills all three axes: "2" gives (2, 2, 2).
  if (numbers.size() == 1) return glm::vec3(numbers[0]);
  if (numbers.size() != 3) Fail(fmt::format("\"{}\" takes one number or three", name));
  return {numbers[0], numbers[1], numbers[2]};
}

Range Element::Between(std::string_view name, Range otherwise) const {
  if (!Has(name)) return otherwise;
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() > 2) Fail(fmt::format("\"{}\" takes one number or two", name));
  // A single number is both ends, so "3" gives 3 to 3. Whether the lesser comes first is not
  // checked here.
  return {numbers.front(), numbers.back()};
}

std::vector<glm::vec4> Element::Points(std::string_view name, int dimensions, int fewest) const {
  const std::vector<float> numbers = Numbers(name);
  const int count = static_cast<int>(numbers.size());
  if (count % dimensions != 0 || count < fewest * dimensions) {
    Fail(fmt::format("\"{}\" takes at least {} points of {} numbers each", name, fewest, dimensions));
  }
  std::vector<glm::vec4> points(count / dimensions, glm::vec4(0));
  // In two dimensions "1 2 3 4" becomes (1, 2, 0, 0) and (3, 4, 0, 0). A point has four places, so
  // dimensions must be 1 to 4.
  for (int i = 0; i < count; ++i) points[i / dimensions][i % dimensions] = numbers[i];
  return points;
}

glm::vec3 Element::ParseColor(std::string_view word) const {
  unsigned rgb = 0;
  // The length is tested first, so the characters looked at exist. Parsing must reach the end,
  // which refuses "#12345g".
  if (word.size() != 7 || word[0] != '#' || std::from_chars(&word[1], word.end(), rgb, 16).ptr != word.end()) {
    Fail(fmt::format("\"{}\" is not a colour", word));
  }
  // "#ff8000" splits into 255, 128 and 0, which gives about (1, 0.5, 0).
  return glm::vec3(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.f;
}

glm::vec3 Element::Color(std::string_view name, glm::vec3 otherwise) const {
  return Has(name) ? ParseColor(Text(name)) : otherwise;
}

// A missing name is reported at the element that uses it, since that is where the mistake can be
// found.
const Element& Lookup(const Definitions& definitions, std::string_view name, const Element& user) {
  const auto found = definitions.find(name);
  if (found == definitions.end()) user.Fail(fmt::format("\"{}\" is not defined", name));
  return found->second;
}

}  // namespace tenfold
