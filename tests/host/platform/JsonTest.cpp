/*
 * Covers writing, reading and error reports of the JSON type. Reading is lenient about whether a
 * number arrives as a number or a text, but a value that does not fit the asked type raises an
 * error.
 */
#include "host/platform/Json.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tenfold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, WritesPrintableAsciiAndGeneralNumbers) {
  Json document = Json::Object({{"Name", "별\"\\\n\x01\x7f/😀"}, {"Gold", 1.0}, {"Party", std::vector{3, -1}}});
  // Setting Gold again replaces its value but keeps its place ahead of Party. An empty value is
  // written as null.
  document.Set("Gold", 2.5e20).Set("Exp", 1500.0).Set("Third", 1 / 3.0).Set("None", {});
  EXPECT_EQ(document.Dump(), R"({"Name":"\ubcc4\"\\\n\u0001\u007f/\ud83d\ude00","Gold":2.5E+20,"Party":[3,-1],)"
                             R"("Exp":1500,"Third":0.333333333333333,"None":null})");
  EXPECT_EQ(Json::Parse(document.Dump()).Dump(), document.Dump());
  // JSON has no way to write infinity.
  EXPECT_THROW(Json(HUGE_VAL).Dump(), JsonError);
}

TEST(Json, ReadsNumbersAndTextsInEitherForm) {
  // The text in d is 2^53 + 1, which a double cannot hold, so it must not pass through one. The
  // number in f is 2^64 - 1, which rounds to 2^64 as a double.
  const Json reply =
      Json::Parse(R"({"a":"7","b":7.0,"c":"1E+20","d":"9007199254740993","e":null,"f":18446744073709551615})");
  EXPECT_EQ(reply.Int("a"), 7);
  EXPECT_EQ(reply.Int("b"), 7);
  EXPECT_EQ(reply.String("b"), "7");
  EXPECT_EQ(reply.Double("c"), 1e20);
  EXPECT_EQ(reply.Int64("d"), 9007199254740993);
  EXPECT_EQ(reply.Double("f"), 0x1p64);
  // A null member counts as absent, and looking inside an absent one gives an empty value.
  EXPECT_FALSE(reply.Has("e"));
  EXPECT_TRUE(reply["absent"]["deeper"].Items().empty());
}

TEST(Json, NamesTheMemberThatItCannotRead) {
  const Json reply = Json::Parse(R"({"Word":"x","Half":1.5,"Huge":3000000000,"List":[1]})");
  for (const char* key : {"Word", "Half", "Huge", "List", "Absent"}) {
    EXPECT_THAT([&] { reply.Int(key); }, ThrowsMessage<JsonError>(HasSubstr(key)));
  }
  // Unlike a missing member, an index past the end of a list throws.
  EXPECT_THROW(reply["List"][1], JsonError);
  EXPECT_THROW(Json::Parse("{\"a\":"), JsonError);
}

}  // namespace
}  // namespace tenfold
