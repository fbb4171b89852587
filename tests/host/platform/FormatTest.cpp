/*
 * Pins down the text helpers by example: filling patterns with numbers and texts, parsing whole
 * texts back into numbers, and rounding to integers. The exact digits matter, since each result is
 * compared as a full string or value.
 */
#include "host/platform/Format.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

TEST(Format, WritesNumbersInEveryStyle) {
  // Doubles show up to 15 significant digits and floats 7, so 0.1 + 0.2 gives 0.3. Exponents start
  // at 1e15 for doubles and below 1e-5. Patterns round halves away from zero by the decimal
  // digits: 2.675 is stored slightly below its written value but still gives 2.68. A result that
  // rounds to zero loses its minus sign, as -0.4 does.
  const struct {
    const char* pattern;
    FormatArgument number;
    const char* expected;
  } cases[] = {
      {"{0}", 0, "0"},
      {"{0}", -0.0, "0"},
      {"{0}", 1500.0, "1500"},
      {"{0}", 0.1 + 0.2, "0.3"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", 1 / 3.0f, "0.3333333"},
      {"{0}", 16777216.0f, "1.677722E+07"},
      {"{0}", 999999999999999.0, "999999999999999"},
      {"{0}", 1e15, "1E+15"},
      {"{0}", -2.5e120, "-2.5E+120"},
      {"{0}", 1e-5, "0.00001"},
      {"{0}", 1.5e-6, "1.5E-06"},
      {"{0}", INT64_MIN, "-9223372036854775808"},
      {"{0:0}", 2.5, "3"},
      {"{0:0}", -0.5, "-1"},
      {"{0:0}", -0.4, "0"},
      {"{0:0}", 0.06, "0"},
      {"{0:00}", 0, "00"},
      {"{0:00}", 123, "123"},
      {"{0:000}", 7, "007"},
      {"{0:0.##}", 2.675, "2.68"},
      {"{0:0.##}", 9.999f, "10"},
      {"{0:0.##}", 0.005, "0.01"},
      {"{0:0.0#}", 3, "3.0"},
      {"{0:n0}", 999999.5, "1,000,000"},
      {"{0:n0}", -123456, "-123,456"},
      {"{0:n0}", 0, "0"},
      {"{0:#,###}", 0, ""},
      {"{0:#,###}", 1200, "1,200"},
      {"{0:D2}", -5, "-05"},
      {"{0:f1}", 1234.25, "1234.3"},
      {"{0:n0}", std::nan(""), "NaN"},
  };
  for (const auto& [pattern, number, expected] : cases) EXPECT_EQ(Format(pattern, number), expected) << pattern;
}

TEST(Format, FillsByPositionAndNeverReadsAnArgumentAsAPattern) {
  // Doubled braces stand for one brace, so the middle becomes { then the text {1} then }. That
  // inserted {1} must stay as it is, and n0 has no effect on a text.
  EXPECT_EQ(Format("{1}{{{0:n0}}}{1}", "{1}", std::string("별")), "별{{1}}별");
  for (const char* broken : {"{1}", "{", "{0", "{x}", "{-1}", "{0:q}"}) {
    EXPECT_THROW(Format(broken, 1), std::invalid_argument) << broken;
  }
}

TEST(Format, ParsesWholeTextsOnly) {
  EXPECT_EQ(ParseInt(" +42\r\n"), 42);
  EXPECT_EQ(ParseDouble("2.5E+20"), 2.5e20);
  // Space around a number is accepted, but nothing else may follow it. The last text is one above
  // the largest int.
  for (const char* bad : {"", " ", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf", "1e999"}) EXPECT_THROW(ParseDouble(bad), std::invalid_argument) << bad;
}

TEST(Format, RoundsHalvesToEvenAndSaturates) {
  // Halves go to the even neighbour here, unlike the pattern {0:0}, which turns 2.5 into 3.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  EXPECT_EQ(ToInt(-1.9), -1);
  EXPECT_EQ(ToInt(-1e30), INT32_MIN);
  // 2^63 is one above INT64_MAX. A plain cast of such a value, or of NaN, would be undefined.
  EXPECT_EQ(ToInt64(0x1p63), INT64_MAX);
  EXPECT_EQ(ToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace tenfold
