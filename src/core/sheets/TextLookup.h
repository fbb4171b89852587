#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sheets/TextRequest.h"

namespace tenfold {

/// Every text a player sees, by number, in the current language; and the words a player's name may not be.
class TextLookup {
 public:
  /// One further entry is a text id whose text fills {0}; two or three are numbers that fill {0}, {1} and {2}.
  static std::string GetLanguage(const TextRequest& _Num);
  /// The few built-in texts that are needed before the sheets have arrived.
  static std::string GetSystemMsg(int _Num);

  void LoadSystemMsg();
  void LoadLanguage(std::string_view _CSV);
  void LoadWord();
  bool GetSystemMsgLoad() const { return SystemMsgLoad; }
  bool GetLanguageLoad() const { return LanguageLoad; }

  /// True when the word may be used.
  bool CheckWord(std::string_view _Word) const;

  bool SystemMsgLoad = false;
  bool LanguageLoad = false;

 private:
  std::vector<std::string> _WordTable;
};

/// The plain text of an id, as the sheets' name and description getters return it.
std::string TextOf(int textId);

}  // namespace tenfold
