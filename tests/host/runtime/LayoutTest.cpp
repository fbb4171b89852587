/*
 * Loads small pieces of markup and checks the objects they build. The first test follows one
 * layout from pieces, repeats and styles to bound fields and a tap handler. The second loads
 * faulty elements and checks that each error gives its place and its cause.
 */
#include <gmock/gmock.h>

#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "support/TestHost.h"

namespace tenfold {
namespace {

// Receives what the markup binds: labels are gathered under one field name, and a tap calls Pick
// with the number written in the layout.
struct Form final : Component {
  void Bind(Binder& layout) override {
    layout.Field("labels", labels);
    layout.Handler("Pick", &Form::Pick);
  }
  void Pick(int number) { picked = number; }

  List<Ref<Label>> labels;
  // No repeat in the test uses -1, so it shows that no tap has arrived.
  int picked = -1;
};

// Makes the class known to the markup by this name, so it has to exist before a layout uses it.
const LayoutClass<Form> kForm("Form");

using LayoutTest = TestHost;

TEST_F(LayoutTest, PiecesRepeatsAndStylesExpandAndBind) {
  Service<Markup>().AddFile("layouts/Test.xml", R"xml(<library>
    <style name="loud" style="body" font="40"/>
    <piece name="choice" number="0" width="${100 + number}">
      <area size="$width 50" tap="Pick($number)"><slot/></area>
    </piece></library>)xml");
  // i runs over 1, 2 and 3, which puts the choices at y 100, 200 and 300.
  Load(R"xml(<object class="Form"><repeat count="3" from="1">
    <choice number="$i" y="${i*100}"><label bind="labels" style="loud" text="No. $i"/></choice></repeat></object>)xml");

  const Form& form = Named("Form").Get<Form>();
  ASSERT_EQ(form.labels.Count(), 3);
  EXPECT_EQ(form.labels[2]->Text(), "No. 3");
  // The size comes from loud, which sets no colour itself, so cream has to come through the style
  // it builds on.
  EXPECT_EQ(form.labels[2]->style.size, 40);
  EXPECT_EQ(form.labels[2]->color, ThemeColor("cream"));
  // The second choice is 102 wide and reaches x = 51. With the default number it would end at 50
  // and miss this tap, so the width must use the number passed in.
  Tap({50.5f, 200});
  EXPECT_EQ(form.picked, 2);
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLine) {
  // Form needs labels without gaps from index 0, so a label bound only to labels[1] is as wrong as
  // none at all.
  const std::pair<const char*, const char*> faults[] = {
      {"<lable/>", "not a known tag"},
      {"<label colour='red'/>", "no attribute colour"},
      {"<label color='mauve'/>", "unknown colour"},
      {"<label style='fancy'/>", "unknown style"},
      {"<label x='left'/>", "not a number"},
      {"<label x='$gap'/>", "unknown variable"},
      {"<sprite sprite='Nothing'/>", "unknown sprite"},
      {"<area tap='Click'/>", "unknown handler"},
      {"<label bind='caption'/>", "unknown field"},
      {"<object class='Form'/>", "leaves Form::labels[0] unbound"},
      {"<object class='Form'><label bind='labels[1]'/></object>", "leaves Form::labels[0] unbound"},
      {"<object class='Form'><area bind='labels'/></object>", "another type"},
      {"<slider><label/></slider>", "takes no children"},
      {"<label>", "mismatch"},
  };
  for (const auto& [element, message] : faults) {
    const auto load = [this, xml = std::string("\n\n") + element] { Load(xml); };
    EXPECT_THAT(load, testing::ThrowsMessage<MarkupError>(
                          testing::AllOf(testing::StartsWith("scenes/Test.xml:3"), testing::HasSubstr(message))));
  }
}

}  // namespace
}  // namespace tenfold
