#include "host/runtime/markup/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "host/runtime/Service.h"

namespace tenfold {
namespace {

/// Turns offsets into line numbers, for offsets asked in rising order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}

  int LineAt(std::ptrdiff_t offset) {
    for (; counted_ < offset && counted_ < std::ssize(text_); ++counted_) line_ += text_[counted_] == '\n';
    return line_;
  }

 private:
  std::string_view text_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

Element Convert(pugi::xml_node node, const std::string& path, LineCounter& lines) {
  Element element{.tag = node.name(), .where = fmt::format("{}:{}", path, lines.LineAt(node.offset_debug()))};
  for (const pugi::xml_attribute attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
  for (const pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) element.Fail("holds stray text");
    element.children.push_back(Convert(child, path, lines));
  }
  return element;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lowered;
}

/// The element without its children, its variables filled in.
Element Substituted(const Element& source, const Variables& variables) {
  Element element{.tag = source.tag, .attributes = source.attributes, .where = source.where};
  try {
    for (Element::Attribute& attribute : element.attributes) attribute.value = Substitute(attribute.value, variables);
  } catch (const std::invalid_argument& error) {
    source.Fail(error.what());
  }
  return element;
}

std::optional<std::string> Extract(Element& element, std::string_view name) {
  const auto found = std::ranges::find(element.attributes, name, &Element::Attribute::name);
  if (found == element.attributes.end()) return std::nullopt;
  std::string value = std::move(found->value);
  element.attributes.erase(found);
  return value;
}

bool PassesConditions(Element& element) {
  const auto holds = [](const std::string& value) { return !value.empty() && value != "false" && value != "0"; };
  const bool wanted = holds(Extract(element, "if").value_or("true"));
  return !holds(Extract(element, "unless").value_or("")) && wanted;
}

bool HasSlot(const Element& element) { return element.tag == "slot" || std::ranges::any_of(element.children, HasSlot); }

/// The variables of each pass of a <repeat>.
std::vector<Variables> Passes(const Element& repeat, const Variables& outer) {
  Attributes attributes(repeat);
  const std::string list = attributes.Text("each");
  const std::vector<std::string_view> words = Words(list);
  const std::string wordName = attributes.Get<std::string>("as", "it");
  const std::string indexName = attributes.Get<std::string>("index", "i");
  const int from = attributes.Get("from", 0);
  const int count = attributes.Has("each") ? static_cast<int>(words.size()) : attributes.Require<int>("count");
  attributes.RejectUnread();

  std::vector<Variables> passes(std::max(count, 0), outer);
  for (int i = 0; i < count; ++i) {
    passes[i][indexName] = std::to_string(from + i);
    if (!words.empty()) passes[i][wordName] = words[i];
  }
  return passes;
}

}  // namespace

Color ThemeColor(std::string_view name) { return Service<Markup>().NamedColor(name); }

Markup::Markup(const std::filesystem::path& contentRoot) {
  std::vector<std::filesystem::path> paths;
  for (const char* folder : {"layouts", "models", "scenes"}) {
    if (!exists(contentRoot / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentRoot / folder)) {
      if (entry.path().extension() == ".xml") paths.push_back(entry.path());
    }
  }
  std::ranges::sort(paths);
  for (const auto& path : paths) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    AddFile(path.lexically_relative(contentRoot).generic_string(), text.view());
  }
}

void Markup::AddFile(const std::string& path, std::string_view xml) {
  LineCounter lines(xml);
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw MarkupError(fmt::format("{}:{}: {}", path, lines.LineAt(result.offset), result.description()));
  }
  Element root = Convert(document.document_element(), path, lines);
  if (root.tag != "library") {
    files_[path] = std::move(root);
    expanded_.erase(path);
    return;
  }
  for (const Element& definition : root.children) Define(definition, {});
}

void Markup::Define(const Element& definition, const Variables& variables) {
  const auto enter = [&](auto& table, const std::string& name, auto value) {
    if (!table.emplace(name, std::move(value)).second) definition.Fail(fmt::format("\"{}\" is defined twice", name));
  };
  if (definition.tag == "piece") {  // Its defaults may name each other, so they are filled in at each use.
    enter(pieces_, Attributes(definition).Require<std::string>("name"), definition);
    return;
  }

  Element head = Substituted(definition, variables);
  Attributes attributes(head);
  if (definition.tag == "repeat") {
    for (const Variables& pass : Passes(head, variables)) {
      for (const Element& child : definition.children) Define(child, pass);
    }
  } else if (definition.tag == "template") {
    const auto path = attributes.Require<std::string>("path");
    if (definition.children.size() != 1) definition.Fail("needs exactly one child");
    enter(templates_, Lowered(path), TemplateSource{definition.children.front(), variables});
  } else if (definition.tag == "style") {
    const auto name = attributes.Require<std::string>("name");
    Extract(head, "name");
    enter(styles_, name, head);
  } else if (definition.tag == "color") {
    const Provided<Markup> palette(*this);
    enter(colors_, attributes.Require<std::string>("name"), attributes.Require<Color>("value"));
  } else {
    definition.Fail("is not something a library defines");
  }
}

Color Markup::NamedColor(std::string_view name) const {
  if (const auto found = colors_.find(name); found != colors_.end()) return found->second;
  std::uint32_t bits = 0;
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9) ||
      std::from_chars(name.begin() + 1, name.end(), bits, 16).ptr != name.end()) {
    throw std::invalid_argument(fmt::format("names the unknown colour \"{}\"", name));
  }
  if (name.size() == 7) bits = bits << 8 | 0xff;
  return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

const Element& Markup::Document(const std::string& path) {
  if (const auto found = expanded_.find(path); found != expanded_.end()) return found->second;
  const auto file = files_.find(path);
  if (file == files_.end()) throw MarkupError(path + ": no such file");
  return expanded_.emplace(path, ExpandRoot(file->second, {})).first->second;
}

const Element* Markup::Template(std::string_view path) {
  const std::string key = Lowered(path);
  if (const auto found = expanded_.find(key); found != expanded_.end()) return &found->second;
  const auto found = templates_.find(key);
  if (found == templates_.end()) return nullptr;
  return &expanded_.emplace(key, ExpandRoot(found->second.source, {found->second.variables})).first->second;
}

Element Markup::ExpandRoot(const Element& source, const Scope& scope) {
  std::vector<Element> roots;
  Expand(source, scope, roots);
  if (roots.size() != 1) source.Fail("must come to exactly one element");
  return std::move(roots.front());
}

void Markup::ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& into) {
  for (const Element& child : source.children) Expand(child, scope, into);
}

void Markup::Expand(const Element& source, const Scope& scope, std::vector<Element>& into) {
  Element element = Substituted(source, scope.variables);
  if (!PassesConditions(element)) return;

  if (element.tag == "repeat") {
    for (Variables& pass : Passes(element, scope.variables)) {
      ExpandChildren(source, {std::move(pass), scope.slotted}, into);
    }
  } else if (element.tag == "include") {
    ExpandInclude(element, into);
  } else if (element.tag == "slot") {
    if (!scope.slotted) element.Fail("stands outside a piece");
    const std::string name = Attributes(element).Text("name");
    for (Element child : *scope.slotted) {
      if (Extract(child, "slot").value_or("") == name) into.push_back(std::move(child));
    }
  } else {
    ApplyStyles(element);
    ExpandChildren(source, scope, element.children);
    if (const auto piece = pieces_.find(element.tag); piece != pieces_.end()) {
      ExpandPiece(piece->second, std::move(element), into);
    } else {
      into.push_back(std::move(element));
    }
  }
}

void Markup::ExpandInclude(const Element& include, std::vector<Element>& into) {
  Attributes attributes(include);
  const std::string file = attributes.Text("file");
  const std::string folder = attributes.Text("folder") + "/";
  attributes.RejectUnread();

  bool found = false;
  for (const auto& [path, root] : files_) {
    if (path != file && !path.starts_with(folder)) continue;
    Expand(root, {}, into);
    found = true;
  }
  if (!found) include.Fail("finds no file");
}

void Markup::ExpandPiece(const Element& piece, Element use, std::vector<Element>& into) {
  Scope scope{.slotted = &use.children};
  for (const auto& [name, fallback] : piece.attributes) {
    if (name == "name") continue;
    std::optional<std::string> given = Extract(use, name);
    try {
      scope.variables[name] = given ? std::move(*given) : Substitute(fallback, scope.variables);
    } catch (const std::invalid_argument& error) {
      piece.Fail(error.what());
    }
  }

  if (!use.children.empty() && !HasSlot(piece)) use.Fail("is a piece that takes no children");
  const std::size_t first = into.size();
  ExpandChildren(piece, scope, into);
  if (into.size() == first) return;

  // Attributes that are not the piece's parameters belong to its first element.
  Element& root = into[first];
  root.where = use.where;
  for (auto& [name, value] : use.attributes) {
    const std::string* own = name == "bind" || name == "class" ? root.Find(name) : nullptr;
    root.Set(name, own ? *own + " " + value : std::move(value));
  }
}

void Markup::ApplyStyles(Element& element) const {
  while (const std::optional<std::string> names = Extract(element, "style")) {  // A style may name its own base.
    const std::vector<std::string_view> words = Words(*names);
    for (auto name = words.rbegin(); name != words.rend(); ++name) {
      const auto style = styles_.find(*name);
      if (style == styles_.end()) element.Fail(fmt::format("names the unknown style \"{}\"", *name));
      for (const auto& attribute : style->second.attributes) {
        if (!element.Find(attribute.name)) element.attributes.push_back(attribute);
      }
    }
  }
}

}  // namespace tenfold
