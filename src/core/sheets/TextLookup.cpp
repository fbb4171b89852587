/*
 * Looks up texts in the Localization service and keeps the list of forbidden words. System
 * messages and the word list come from built-in resources, the language sheet from the caller.
 * Numbered texts and system messages share one service.
 */
#include "core/sheets/TextLookup.h"

#include <algorithm>

#include "common/SheetReader.h"
#include "host/platform/Format.h"
#include "host/platform/Localization.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/Service.h"

namespace tenfold {
namespace {

std::string BuiltInText(std::string_view path) {
  std::optional<std::string> text = Service<ResourceStore>().Text(path);
  // A missing resource throws instead of passing as an empty text.
  if (!text) throw std::runtime_error(Format("the built-in text {0} is missing", path));
  return std::move(*text);
}

}  // namespace

// The key is the bare number, "17" for 17, while a system message uses "S-17", so the two cannot
// clash.
std::string TextOf(int textId) { return Service<Localization>().Get(std::to_string(textId)); }

std::string TextLookup::GetLanguage(const TextRequest& _Num) {
  const std::vector<double>& entries = _Num.entries;
  // The first entry is the text id; an empty request throws here.
  const std::string text = TextOf(ToInt(entries.at(0)));
  switch (entries.size()) {
    case 2:
      return Format(text, TextOf(ToInt(entries[1])));
    case 3:
      return Format(text, entries[1], entries[2]);
    case 4:
      return Format(text, entries[1], entries[2], entries[3]);
    // A single entry, or more than four, returns the text with its placeholders unfilled.
    default:
      return text;
  }
}

std::string TextLookup::GetSystemMsg(int _Num) { return Service<Localization>().Get(Format("S-{0}", _Num)); }

void TextLookup::LoadSystemMsg() {
  Service<Localization>().Load(BuiltInText("CSV/SystemMsg"));
  SystemMsgLoad = true;
}

void TextLookup::LoadLanguage(std::string_view _CSV) {
  Service<Localization>().Merge(_CSV);
  LanguageLoad = true;
}

void TextLookup::LoadWord() {
  _WordTable.clear();
  for (const SheetRow& row : SheetReader("Word", BuiltInText("CSV/Word"))) _WordTable.push_back(row.Text(0));
}

// Compares whole words exactly, case included; until LoadWord has run, every word passes.
bool TextLookup::CheckWord(std::string_view _Word) const { return std::ranges::count(_WordTable, _Word) == 0; }

}  // namespace tenfold
