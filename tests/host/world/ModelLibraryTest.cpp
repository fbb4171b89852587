/*
 * Reads models, rigs, effects and scenery from XML and checks the shapes and meshes made from
 * them. The fixture's tests put their own markup into one scratch file and read it through a fresh
 * library, while the shipped ones go through everything the real library names. Geometry is judged
 * by properties that hold for any correct result, such as normals that point outwards or corners
 * that are numbers.
 */
#include "host/world/ModelLibrary.h"

#include <gmock/gmock.h>

#include "host/platform/Files.h"
#include "host/world/data/EffectData.h"
#include "host/world/data/Mesh.h"
#include "host/world/data/ModelData.h"
#include "host/world/data/SceneryMesh.h"
#include "support/ScratchFolder.h"

namespace tenfold {
namespace {

using Kind = ModelLibrary::Kind;

// Each Read replaces both the file and the library, so a test can try many texts one after
// another.
class ModelLibraryTest : public testing::Test {
 protected:
  /// The text is on line 2 of its file.
  const ModelData& Read(const std::string& text) {
    // The opening line gives each text a colour named skin and a rig named r. The rig's armR is
    // mirrored, which also makes a bone armL.
    ReplaceFile(folder.Path() / "m.xml", R"(<models><palette skin="#ff0000"/><rig name="r"><bone name="root"/>)"
                                         R"(<bone name="armR" parent="root" at="5 0 0" mirror="true"/></rig>)"
                                         "\n" +
                                             text + "</models>");
    // The old library is destroyed here, so a model from an earlier Read must not be used after
    // the next one. The text has to define a model M, or this call fails.
    return library.emplace(folder.Path()).GetModel("M");
  }

  ScratchFolder folder;
  // Empty until the first Read, because the file must be written before a library is built from
  // the folder.
  std::optional<ModelLibrary> library;
};

TEST_F(ModelLibraryTest, AFaultNamesItsFileAndLine) {
  const auto model = [](const std::string& inside) { return R"(<model name="M" rig="r">)" + inside + "</model>"; };
  const std::pair<std::string, std::string> faults[] = {
      {model(R"(<ball color="skin" sise="3"/>)"), "sise"},
      {model(R"(<ball color="skim"/>)"), "not a colour"},
      {model(R"(<ball color="skin" at="1 2"/>)"), "one number or three"},
      {model(R"(<ball color="skin" bone="tail"/>)"), "no bone"},
      {model(R"(<tube color="skin" path="0 0 0 1"/>)"), "at least 2 points"},
      {model(R"(<use parts="Hat"/>)"), "not defined"},
      {model(R"(<clip name="Idle" length="1"><key t="2" root="1"/></clip>)"), "between 0 and 1"},
      {R"(<part name="P" parts="P"/>)" + model(R"(<use parts="P"/>)"), "contains itself"},
      {R"(<rig name="x" base="x"/><model name="M" rig="x"/>)", "its own base"},
      {model("") + model(""), "already defined"}};
  for (const auto& [text, problem] : faults) {
    EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<std::runtime_error>(
                                         AllOf(testing::HasSubstr("m.xml:2"), testing::HasSubstr(problem))))
        << text;
  }
}

// Fork as a whole hangs on armR, so its ball is mirrored within that bone and both copies stay on
// armR. The model's own ball names its bone itself, so its copy changes over to armL. Fork's two
// shapes come first, which gives the order expected below.
TEST_F(ModelLibraryTest, AMirrorChangesSidesOnlyOutsideABone) {
  const ModelData& model = Read(R"(<part name="Fork" bone="armR"><ball at="1 0 0" mirror="true" color="skin"/></part>
      <model name="M" rig="r" parts="Fork"><ball bone="armR" mirror="true" color="skin"/></model>)");
  std::vector<std::string> bones;
  for (const Shape& shape : model.shapes) bones.push_back(model.rig.bones[shape.bone].name);
  EXPECT_THAT(bones, testing::ElementsAre("armR", "armR", "armR", "armL"));
}

// Each solid surrounds the origin, so at a vertex on its surface an outward normal and the
// position point the same way and their product is above 0. Mirroring reverses the winding of
// triangles, which is why each solid is built with its mirrored copy.
TEST_F(ModelLibraryTest, SolidsFaceOutwardsMirroredOrNot) {
  for (const std::string solid : {R"(ball size="9")", R"(box size="9")", R"(lathe profile="0 -4, 4 0, 0 4")",
                                  R"(tube path="0 -4 0 2, 0 4 0 2")", R"(plate points="-4 -4, 0 4, 4 -4")"}) {
    const ModelData& model = Read(R"(<model name="M" rig="r"><)" + solid + R"( mirror="true" color="skin"/></model>)");
    // Built without outlines, so that only the solids' own vertices are tested.
    for (const Mesh::Vertex& vertex : BuildMesh(model.shapes, 1, Outlines::kWithout).vertices) {
      ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0) << solid;
    }
  }
}

TEST(ShippedModelsTest, EveryModelBuildsAndEveryFighterHasItsClips) {
  ModelLibrary& library = ModelLibrary::Shipped();
  for (const std::string& name : library.Names(Kind::kModel)) {
    const ModelData& model = library.GetModel(name);
    for (const Mesh::Vertex& vertex : BuildMesh(model.shapes, 1, Outlines::kWith).vertices) {
      // A corner that is not a number would spread through whatever is computed from it, so one is
      // enough to stop the test.
      ASSERT_FALSE(glm::any(glm::isnan(vertex.position))) << name;
    }
    // The clips are asked only of models whose names begin with Hero.
    if (!name.starts_with("Hero")) continue;
    for (const char* clip : {"Idle", "Ready", "Walk", "Attack", "Skill1", "Skill2", "Dead"}) {
      EXPECT_TRUE(model.rig.clips.contains(clip)) << name << " lacks " << clip;
    }
  }
}

// The road runs from (-5, 0) to (5, 0) with a round clearing at each end. Beside 3 0 gives (-2, 0)
// and (8, 0), and the first lies on the road and is dropped. Beside 0 3 gives (-5, 3) and (5, 3),
// both clear of the road's radius of 1, so three spots remain.
TEST_F(ModelLibraryTest, LandmarksStandBesideEveryRoundClearingButNeverOnARoad) {
  Read(R"(<model name="M" rig="r"><ball color="skin"/></model>
          <scenery name="S" ground="#ffffff" size="20">
            <clearing along="-5 0, 5 0" radius="1"/><clearing at="-5 0, 5 0" radius="2"/>
            <props beside="3 0" clear="0 9" shadow="1"><ball color="skin"/></props>
            <props beside="0 3" clear="0 9" shadow="1"><ball color="skin"/></props>
          </scenery>)");
  std::vector<glm::vec2> spots;
  for (const SceneryMesh::Tile& tile : SceneryMesh(library->GetScenery("S")).tiles) {
    // Each prop has a shadow, and the shadow's centre tells where the prop was put.
    for (const SceneryMesh::Shadow& shadow : tile.shadows) spots.push_back(shadow.centre);
  }
  EXPECT_THAT(spots, testing::UnorderedElementsAre(glm::vec2(8, 0), glm::vec2(-5, 3), glm::vec2(5, 3)));
}

// An effect without emitters or scenery without triangles would load without complaint and show
// nothing, so both are checked for content.
TEST(ShippedModelsTest, EveryEffectAndSceneryBuilds) {
  ModelLibrary& library = ModelLibrary::Shipped();
  for (const std::string& name : library.Names(Kind::kEffect)) {
    EXPECT_FALSE(library.GetEffect(name).emitters.empty()) << name;
  }
  for (const std::string& name : library.Names(Kind::kScenery)) {
    EXPECT_FALSE(SceneryMesh(library.GetScenery(name)).mesh.indices.empty()) << name;
  }
}

}  // namespace
}  // namespace tenfold
