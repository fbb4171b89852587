#include "common/NameRules.h"

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tenfold {
namespace {

constexpr std::string_view kDefaultNamePrefix = "Wayfarer";
// A braille cell with no dots: a symbol by its category, and drawn as nothing.
constexpr UChar32 kBrailleBlank = 0x2800;

// The code points of well-formed UTF-8, or none.
std::optional<std::u32string> Decode(std::string_view utf8) {
  std::u32string letters;
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int32_t>(utf8.size());
  if (std::cmp_not_equal(length, utf8.size())) return std::nullopt;
  for (int32_t i = 0; i < length;) {
    UChar32 letter = 0;
    U8_NEXT(bytes, i, length, letter);
    if (letter < 0) return std::nullopt;
    letters.push_back(static_cast<char32_t>(letter));
  }
  return letters;
}

bool IsMark(UChar32 letter) { return (U_GET_GC_MASK(letter) & U_GC_M_MASK) != 0; }

bool IsBlank(UChar32 letter) { return u_isUWhiteSpace(letter) || IsMark(letter); }

bool DrawsNothingOrIsNoLetter(UChar32 letter) {
  constexpr uint32_t kRefused =
      U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CN_MASK | U_GC_CO_MASK | U_GC_CS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
  return (U_GET_GC_MASK(letter) & kRefused) != 0 || u_hasBinaryProperty(letter, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         letter == kBrailleBlank;
}

void Check(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) throw std::runtime_error(fmt::format("{}: {}", what, u_errorName(status)));
}

// What a name looks like, for comparing it with another: two names that a reader could take for each other have the
// same key. The skeletons of confusable letters tell capitals apart (a capital I looks like a small L, its small
// letter does not), so a key is made of the name as written and of its small letters, and two names look alike when
// either matches.
class Likeness {
 public:
  static constexpr int kWays = 2;

  Likeness() {
    UErrorCode status = U_ZERO_ERROR;
    normalise_[0] = icu::Normalizer2::getNFKCInstance(status);
    normalise_[1] = icu::Normalizer2::getNFKCCasefoldInstance(status);
    fold_ = normalise_[1];
    Check(status, "the normalisation of names");
    checker_.reset(uspoof_open(&status));
    Check(status, "the confusable letters of names");
    for (int way = 0; way < kWays; ++way) {
      prefix_[way] = Key(icu::UnicodeString::fromUTF8(kDefaultNamePrefix), way);
      for (int digit = 0; digit < 10; ++digit) {
        digits_[way][digit] = Key(icu::UnicodeString(static_cast<UChar32>('0' + digit)), way);
      }
    }
  }

  // Past the spaces round it, normalised, with its decimal digits as digits 0 to 9, by the skeleton of its letters,
  // without marks and in small letters.
  icu::UnicodeString Key(const icu::UnicodeString& name, int way) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString normal = normalise_[way]->normalize(name, status);
    Check(status, "normalising a name");
    icu::UnicodeString plain;
    ForEach(Trimmed(normal), [&plain](UChar32 letter) {
      plain.append(u_charType(letter) == U_DECIMAL_DIGIT_NUMBER ? UChar32{'0' + u_charDigitValue(letter)} : letter);
    });
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(checker_.get(), 0, plain, skeleton, &status);
    Check(status, "the skeleton of a name");
    icu::UnicodeString unmarked;
    ForEach(skeleton, [&unmarked](UChar32 letter) {
      if (!IsMark(letter)) unmarked.append(letter);
    });
    icu::UnicodeString key = fold_->normalize(unmarked, status);
    Check(status, "case folding a skeleton");
    return key;
  }

  // Whether `key` is the prefix's key followed by the keys of one or more digits.
  bool IsDefaultName(const icu::UnicodeString& key, int way) const {
    const icu::UnicodeString& prefix = prefix_[way];
    if (!key.startsWith(prefix) || key.length() == prefix.length()) return false;
    // The positions of the rest that a run of digits reaches.
    std::vector<bool> reached(key.length() + 1, false);
    reached[prefix.length()] = true;
    for (int32_t at = prefix.length(); at < key.length(); ++at) {
      if (!reached[at]) continue;
      for (const icu::UnicodeString& digit : digits_[way]) {
        if (at + digit.length() <= key.length() && key.compare(at, digit.length(), digit) == 0) {
          reached[at + digit.length()] = true;
        }
      }
    }
    return reached.back();
  }

 private:
  template <typename Visit>
  static void ForEach(const icu::UnicodeString& text, Visit visit) {
    for (int32_t i = 0; i < text.length();) {
      const UChar32 letter = text.char32At(i);
      i += U16_LENGTH(letter);
      visit(letter);
    }
  }

  static icu::UnicodeString Trimmed(const icu::UnicodeString& text) {
    int32_t begin = 0, end = text.length();
    while (begin < end && u_isUWhiteSpace(text.char32At(begin))) begin += U16_LENGTH(text.char32At(begin));
    while (end > begin && u_isUWhiteSpace(text.char32At(end - 1))) end -= U16_LENGTH(text.char32At(end - 1));
    return text.tempSubStringBetween(begin, end);
  }

  struct Close {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
  };

  std::array<const icu::Normalizer2*, kWays> normalise_{};
  const icu::Normalizer2* fold_ = nullptr;
  std::unique_ptr<USpoofChecker, Close> checker_;
  std::array<icu::UnicodeString, kWays> prefix_;
  std::array<std::array<icu::UnicodeString, 10>, kWays> digits_;
};

const Likeness& Likenesses() {
  static const Likeness likeness;
  return likeness;
}

}  // namespace

std::string DefaultName(int account) { return fmt::format("{}{}", kDefaultNamePrefix, account); }

std::string NameFault(std::string_view name, int longest) {
  const std::optional<std::u32string> letters = Decode(name);
  if (!letters) return "is not UTF-8";
  if (std::ranges::all_of(*letters, IsBlank)) return "has no letter";
  if (std::ssize(*letters) > longest) return fmt::format("has more than {} letters", longest);
  if (std::ranges::any_of(*letters, DrawsNothingOrIsNoLetter)) {
    return "has a control character, an unassigned one or one that draws nothing, such as a filler or a direction "
           "mark";
  }
  return "";
}

bool LooksLikeAnotherAccountsDefaultName(std::string_view name, int account) {
  if (!Decode(name)) return false;
  const Likeness& likeness = Likenesses();
  const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(name);
  const icu::UnicodeString own = icu::UnicodeString::fromUTF8(DefaultName(account));
  for (int way = 0; way < Likeness::kWays; ++way) {
    const icu::UnicodeString key = likeness.Key(typed, way);
    if (likeness.IsDefaultName(key, way) && key != likeness.Key(own, way)) return true;
  }
  return false;
}

std::string WithoutControls(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
  std::string kept;
  kept.reserve(text.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 letter = 0;
    U8_NEXT(bytes, i, length, letter);
    if (letter < 0 || u_charType(letter) == U_CONTROL_CHAR || u_hasBinaryProperty(letter, UCHAR_BIDI_CONTROL)) continue;
    kept.append(text.substr(start, i - start));
  }
  return kept;
}

}  // namespace tenfold
