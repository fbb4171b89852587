/*
 * Checks picture loading and painting twice over: first on small XML and SVG files written to a
 * scratch folder, then on the art that lies beside the executable. Each scratch test writes its
 * files first, builds a Pictures from the folder, looks a picture up by name and reads single
 * pixels of the painted image. The shipped art has no known pixels to compare, so those tests look
 * for properties such as an image that isn't blank.
 */
#include "host/ui/Pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "host/platform/Files.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The folder comes into being with the first Write and goes again in TearDown, so no test sees
// another's files.
class PicturesTest : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before a Pictures is built from the folder.
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((folder_ / file).parent_path());
    std::ofstream(folder_ / file) << text;
  }

  // At gives a pointer to four bytes in the order red, green, blue, alpha. Copying them into ints
  // lets a failed match print numbers.
  static std::vector<int> Pixel(const Image& image, int x, int y) { return {image.At(x, y), image.At(x, y) + 4}; }

  // The process id keeps test processes that run side by side out of each other's folder.
  const std::filesystem::path folder_ = testing::TempDir() + "pictures-" + std::to_string(getpid());
};

TEST_F(PicturesTest, FindsSpritesByExactNameAndTexturesInAnyCase) {
  Write("sprites/kit/Plate.svg",
        R"(<svg width="20" height="10" data-slice="4"><rect width="10" height="10" fill="#00f"/></svg>)");
  Write("textures/all.xml", R"(<pictures><alias name="Plate0" of="Plate"/></pictures>)");
  const Pictures pictures(folder_);

  EXPECT_EQ(pictures.FindSprite("plate"), nullptr);
  EXPECT_EQ(pictures.FindTexture("Plate"), nullptr);
  ASSERT_NE(pictures.FindSprite("Plate"), nullptr);
  EXPECT_EQ(pictures.FindSprite("Plate")->slice, 4);
  ASSERT_NE(pictures.FindTexture("PLATE0"), nullptr);

  // At scale 2 the 20 by 10 picture becomes 40 by 20 and its blue square ends at x = 20. The two
  // pixels read, 18 and 22, lie on either side of that edge.
  const Image image = pictures.Paint(*pictures.FindTexture("plate0"), 2);
  ASSERT_EQ(glm::ivec2(image.width, image.height), glm::ivec2(40, 20));
  EXPECT_THAT(Pixel(image, 18, 18), ElementsAre(0, 0, 255, 255));
  EXPECT_THAT(Pixel(image, 22, 18), ElementsAre(0, 0, 0, 0));
}

TEST_F(PicturesTest, PlacesAndColoursSharedShapesWithPremultipliedAlpha) {
  Write("shapes/all.xml",
        R"(<shapes><shape name="Dot" c="#f00"><circle r="4" fill="{c}"/><content/></shape></shapes>)");
  // Places count from the centre with y downwards: x = -10, y = -10 in a picture of 40 is pixel
  // (10, 10). The nested Dot adds its y to its parent's place, so it lands on (30, 30), and it
  // stays opaque white although its parent is half clear.
  Write("sprites/all.xml", R"(<pictures size="40"><picture name="Dots">
      <Dot x="-10" y="-10" outline="3" ink="#00f"/>
      <Dot x="10" y="-10" c="#00ff0080"><Dot y="20" c="#fff"/></Dot>
    </picture></pictures>)");
  const Pictures pictures(folder_);
  const Image image = pictures.Paint(*pictures.FindSprite("Dots"), 1);

  EXPECT_THAT(Pixel(image, 10, 10), ElementsAre(255, 0, 0, 255));
  // Five pixels from the centre is beyond the radius of 4 but within the outline of 3 around it.
  EXPECT_THAT(Pixel(image, 15, 10), ElementsAre(0, 0, 255, 255));
  EXPECT_THAT(Pixel(image, 30, 30), ElementsAre(255, 255, 255, 255));
  EXPECT_THAT(Pixel(image, 10, 30), ElementsAre(0, 0, 0, 0));
  // Full green at alpha 0x80 is stored as about 128, not 255, because colour is multiplied by
  // alpha.
  EXPECT_NEAR(Pixel(image, 30, 10)[1], 128, 2);
  EXPECT_NEAR(Pixel(image, 30, 10)[3], 128, 2);
}

TEST_F(PicturesTest, NamesTheFileAndLineOfAFault) {
  // Each entry pairs one line of markup with the words its error must contain. The last has no
  // words: the attribute without quotes is the XML parser's to describe, so just the file and line
  // are checked.
  const std::pair<std::string, std::string> kFaults[] = {
      {R"(<picture name="A"><Nothing/></picture>)", "there is no shape <Nothing>"},
      {R"(<picture name="A"><circle fill="{c}"/></picture>)", "there is no parameter {c}"},
      {R"(<picture name="A"><circle fill="#12345"/></picture>)", "\"#12345\" is not a colour"},
      {R"(<picture name="A"><group x="left"/></picture>)", "\"left\" is not a number"},
      {R"(<picture name="A"><emoji>Q</emoji></picture>)", "\"Q\" is no emoji"},
      {R"(<shape name="Loop"><Loop/></shape><picture name="A"><Loop/></picture>)", "a shape uses itself"},
      {R"(<picture name="A"/><picture name="A"/>)", "there is another picture \"A\""},
      {R"(<alias name="A" of="B"/>)", "there is no picture \"B\""},
      {R"(<picture name=A/>)", ""}};
  for (const auto& [line, problem] : kFaults) {
    Write("sprites/bad.xml", "<pictures size=\"8\">\n" + line + "\n</pictures>");
    // Loading, finding and painting share one lambda, so a fault counts whichever of these steps
    // reports it.
    const auto paint = [&] {
      const Pictures pictures(folder_);
      pictures.Paint(*pictures.FindSprite("A"), 1);
    };
    EXPECT_THAT(paint, ThrowsMessage<std::runtime_error>(HasSubstr("bad.xml:2: " + problem))) << line;
  }
}

TEST(GameArt, EveryPicturePaints) {
  constexpr float kThumbnailWidth = 48;
  const Pictures pictures(ExecutableFolder() / "content/art");
  ASSERT_FALSE(pictures.All().empty());
  for (const PictureInfo* picture : pictures.All()) {
    // The scale makes each picture 48 pixels wide. One byte above 0 is enough to show that
    // something was painted.
    EXPECT_GT(std::ranges::max(pictures.Paint(*picture, kThumbnailWidth / picture->size.x).pixels), 0) << picture->name;
    // The slice is cut from both ends of a side, so twice its width must leave a middle: a slice
    // of 4 fits a side of 10, a slice of 5 does not.
    EXPECT_LT(2 * picture->slice, std::min(picture->size.x, picture->size.y)) << picture->name;
  }
}

// The empty party slot's dashed outline, at every size it may be painted: inside the outline, no pixel takes the
// outline's colour.
TEST(GameArt, TheEmptySlotsDashedOutlineStaysAnOutlineAtEverySize) {
  const Pictures pictures(ExecutableFolder() / "content/art");
  const PictureInfo& slot = *pictures.FindSprite("CharacterAdd");
  for (int pixels = 24; pixels <= 400; ++pixels) {
    const Image image = pictures.Paint(slot, static_cast<float>(pixels) / slot.size.x);
    int outlined = 0;
    // The top and bottom fifths are left out, since the outline itself runs across them.
    for (int y = image.height / 5; y < image.height * 4 / 5; ++y) {
      // Multiplying before dividing keeps the whole-number columns right: at 24 pixels wide they
      // are 1, 3 and 20.
      for (const int x : {image.width * 8 / 100, image.width * 15 / 100, image.width * 85 / 100}) {
        outlined += image.At(x, y)[2] > 150;
      }
    }
    EXPECT_EQ(outlined, 0) << pixels << " pixels wide";
  }
}

}  // namespace
}  // namespace tenfold
