#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/Color.h"
#include "host/runtime/markup/Element.h"
#include "host/runtime/markup/Variables.h"

namespace tenfold {

/// All XML below the content's scenes, layouts and models folders, expanded on first use. A file whose root is
/// <library> defines colours, styles, pieces and templates for every other file; docs/layouts.md has the syntax.
class Markup {
 public:
  Markup() = default;
  explicit Markup(const std::filesystem::path& contentRoot);

  /// Adds a file under a path such as "scenes/Stage.xml".
  void AddFile(const std::string& path, std::string_view xml);

  const Element& Document(const std::string& path);
  /// The root of the template at a path such as "Prefab/hero/hero3" (case is ignored), or null.
  const Element* Template(std::string_view path);
  Color NamedColor(std::string_view name) const;

 private:
  /// What an element is expanded within: variables, and the children given to the piece around it.
  struct Scope {
    Variables variables;
    const std::vector<Element>* slotted = nullptr;
  };
  struct TemplateSource {
    Element source;
    Variables variables;
  };

  void Define(const Element& definition, const Variables& variables);
  Element ExpandRoot(const Element& source, const Scope& scope);
  void Expand(const Element& source, const Scope& scope, std::vector<Element>& into);
  void ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& into);
  void ExpandInclude(const Element& include, std::vector<Element>& into);
  void ExpandPiece(const Element& piece, Element use, std::vector<Element>& into);
  void ApplyStyles(Element& element) const;

  template <class T>
  using Table = std::map<std::string, T, std::less<>>;
  Table<Element> files_;
  Table<Element> pieces_;
  Table<Element> styles_;
  Table<Color> colors_;
  Table<TemplateSource> templates_;
  Table<Element> expanded_;
};

}  // namespace tenfold
