#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "core/sheets/TextLookup.h"
#include "core/types/DateTime.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

// An amount without its sign, as hundredths of a power of a thousand: 12,345 is 1234 hundredths of the first.
struct Shortened {
  std::int64_t hundredths;
  int groups;
};

// Cuts the decimal digits rather than the binary value, in which 1.15 is a hair less than it looks.
Shortened Shorten(double magnitude) {
  const std::string scientific = fmt::format("{:.14e}", magnitude);  // "1.23450000000000e+04"
  const std::size_t mark = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(mark + 1));
  const std::string digits = scientific[0] + scientific.substr(2, mark - 2);

  const int groups = std::max(exponent, 0) / 3;
  const int kept = exponent - 3 * groups + 3;
  return {kept > 0 ? std::stoll(digits.substr(0, kept)) : 0, groups};
}

std::string WriteAmount(double amount, bool round) {
  if (!std::isfinite(amount)) return ToText(amount);
  const auto [hundredths, groups] = Shorten(std::abs(amount));
  const double shown = static_cast<double>(amount < 0 ? -hundredths : hundredths) / 100;
  if (groups > 0) return ToText(shown) + SystemMgr::GetCode(groups, "");
  return round ? ToText(shown, "0") : ToText(shown);
}

}  // namespace

double SystemMgr::GetTimestamp() { return Service<WallClock>().Now(); }

// Labels ask for the same amount several times a second. The cache knows the amount only, so an amount asked for
// again gets its last text, rounded or not.
std::string SystemMgr::GetDoubleString(double _Input, bool _Round) {
  if (_Input == 0) return "0";
  if (_Input != _DoubleInput) {
    _DoubleInput = _Input;
    _DoubleString = WriteAmount(_Input, _Round);
  }
  return _DoubleString;
}

std::string SystemMgr::GetCode(int _Length, std::string _String) {
  constexpr int kLetters = 26;
  const int n = _Length - 1;
  if (n >= kLetters) _String += GetCode(n / kLetters, _String);
  return _String + static_cast<char>('A' + n % kLetters);
}

std::string SystemMgr::GetDateTime(double _Stamp, int _Cnt) {
  struct Unit {
    int seconds;
    int text;
    const char* gap;
  };
  constexpr int kDaysText = 486;
  constexpr int kHoursText = 487;
  constexpr int kMinutesText = 488;
  constexpr int kSecondsText = 575;
  constexpr Unit kDays{86400, kDaysText, " "};
  constexpr Unit kUnits[] = {kDays, {3600, kHoursText, " "}, {60, kMinutesText, " "}, {1, kSecondsText, ""}};

  std::int64_t left = ToInt64(std::round(_Stamp * 1000)) / 1000;
  if (left >= kDays.seconds) _Cnt = std::max(_Cnt, 1);  // days are always told
  std::string text;
  for (const Unit& unit : kUnits) {
    if (_Cnt <= 0 || left < unit.seconds) continue;
    text += Format("{0}{1}{2}", left / unit.seconds, TextOf(unit.text), unit.gap);
    left %= unit.seconds;
    --_Cnt;
  }
  return text;
}

std::string SystemMgr::GetDate() {
  const DateTime today = DateTime::Today();
  return Format("{0:D2}{1:D2}", today.month, today.day);
}

Color SystemMgr::GetItemFrameColor(int _Grade) {
  switch (_Grade) {
    case -1:
      return {0.54f, 0.40f, 0.27f, 1};
    case 1:
      return {0.33f, 0.53f, 0.17f, 1};
    case 2:
      return {0.18f, 0.51f, 0.87f, 1};
    case 3:
      return {0.51f, 0.13f, 0.71f, 1};
    case 4:
      return {0.96f, 0.78f, 0.15f, 1};
    default:
      return kWhite;
  }
}

}  // namespace tenfold
