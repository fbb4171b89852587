#include <gmock/gmock.h>

#include "battle/BattleFixture.h"
#include "battle/effects/EffectMgr.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Markup.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/Panel.h"
#include "host/ui/Sprite.h"
#include "host/world/Camera.h"
#include "playtest/Sight.h"

namespace tenfold {
namespace {

using FloatingTextTest = BattleFixture;

/// The letters of every number and word that floats in the world, where they are on the canvas.
std::vector<std::pair<std::string, Rect>> FloatingTexts() {
  std::vector<std::pair<std::string, Rect>> texts;
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    auto* label = dynamic_cast<Label*>(placed.widget);
    if (!placed.pinned || !label || label->Text().empty() || placed.opacity <= 0) continue;
    texts.emplace_back(label->Text(), label->Layout().extent.Transformed(placed.transform));
  }
  return texts;
}

// A flurry of blows on one fighter, and heals on another that stands close, all at one moment.
TEST_F(FloatingTextTest, TextsOfOneMomentDoNotCoverEachOther) {
  Enter();
  WaitForFight();
  EffectMgr& effects = *EffectMgr::Instance();
  const struct {
    const Object& target;
    DamageText kind;
    std::string text;
  } kTexts[] = {
      {Enemy(0).Owner(), DamageText::OnEnemy, "9,999"},      {Enemy(0).Owner(), DamageText::CriticalOnEnemy, "12.5A"},
      {Enemy(0).Owner(), DamageText::OnEnemy, "1"},          {Enemy(0).Owner(), DamageText::Miss, "MISS"},
      {Enemy(0).Owner(), DamageText::OnEnemy, "845"},        {Hero(0).Owner(), DamageText::Heal, "+54.93A"},
      {Hero(0).Owner(), DamageText::OnHero, "3.38A"},        {Hero(0).Owner(), DamageText::Heal, "+54.93A"},
      {Hero(1).Owner(), DamageText::CriticalOnHero, "7.1A"},
  };
  for (const auto& [target, kind, text] : kTexts) effects.CreateDamageEffect(target, kind, text, TextPlace::Overhead);

  for (const double moment : {0.2, 0.25}) {  // once they have popped, and again as they rise
    Wait(moment);
    const auto texts = FloatingTexts();
    ASSERT_GE(texts.size(), std::size(kTexts));
    for (std::size_t one = 0; one < texts.size(); ++one) {
      for (std::size_t other = one + 1; other < texts.size(); ++other) {
        EXPECT_TRUE(texts[one].second.Grown(-2).Intersection(texts[other].second).IsEmpty())
            << '"' << texts[one].first << "\" covers \"" << texts[other].first << "\" after " << moment << " s";
      }
    }
  }
}

// A panel of the screen right above a fighter: its numbers take the lanes beside it, not the ones under the panel.
TEST_F(FloatingTextTest, TextsKeepOffThePicturesOfTheScreen) {
  constexpr float kCameraDrift = 8;
  Enter();
  WaitForFight();
  const Object& target = Enemy(0).Owner();
  const auto seen = Camera::Current()->ToScreen(target.WorldPosition() + glm::vec3(0, 0.35f, 0));
  ASSERT_TRUE(seen);
  Object& cover = Service<Runtime>().KeptRoot().AddChild("Cover");
  cover.Add<Panel>().SetDepth(10);
  Object& picture = cover.AddChild("Picture");
  picture.SetPosition({seen->position + glm::vec2(0, 80), 0});
  auto& sprite = picture.Add<Sprite>();
  sprite.SetSprite("White");
  sprite.SetSize({40, 200});
  const Rect covered = sprite.CanvasBounds();
  Frame();

  for (const char* text : {"9,999", "845", "12.5A"}) {
    EffectMgr::Instance()->CreateDamageEffect(target, DamageText::OnEnemy, text, TextPlace::Overhead);
  }
  Wait(0.2);  // once they have popped; the camera follows the party, which carries them a little way
  for (const auto& [text, area] : FloatingTexts()) {
    EXPECT_TRUE(area.Intersection(covered.Grown(-kCameraDrift)).IsEmpty()) << '"' << text << "\" lies under the panel";
  }
}

// Drawn, with the fight standing still: a number half faded that is not about to go, and one cut by the foot of a panel
// of the screen.
TEST_F(FloatingTextTest, TheTourSeesNumbersThatAreFaintOrAgainstThePanels) {
  Enter();
  WaitForFight();
  GameClock().SetScale(0);
  Service<Markup>().AddFile("layouts/Numbers.xml", R"(<library>
      <template path="Numbers"><object>
        <pin name="Faded"><label font="27" weight="heavy" color="cream" outline="3" outlineColor="ink" opacity="0.3"
                                 text="1234"/></pin>
        <pin name="Pressed"><label font="27" weight="heavy" color="cream" outline="3" outlineColor="ink"
                                   text="5678"/></pin>
      </object></template>
      <template path="Shelf"><panel depth="10"><sprite name="Shelf" sprite="Panel" size="300 60"/></panel></template>
    </library>)");
  Object& numbers = *Service<Runtime>().Instantiate("Numbers", &Service<Runtime>().SceneRoot());
  numbers.FindNamed("Faded")->SetWorldPosition(Enemy(0).Owner().WorldPosition() + glm::vec3(0, 0.35f, 0));
  numbers.FindNamed("Pressed")->SetWorldPosition(Hero(0).Owner().WorldPosition() + glm::vec3(0, 0.35f, 0));
  Frame();
  const Widget& pressed = *numbers.FindNamed("Pressed")->FindBelow<Label>();
  const std::optional<Rect> below = Service<Canvas>().BoundsOf(pressed);
  ASSERT_TRUE(below);
  Object& shelf = Service<Runtime>().Instantiate("Shelf", &Service<Runtime>().KeptRoot())->Child(0);
  shelf.SetPosition({below->Centre().x, below->Centre().y + 30, 0});  // its foot across the letters
  Frame();

  std::vector<std::string> faults;
  sight::Look(*this, faults);
  using testing::ContainsRegex;
  EXPECT_THAT(faults,
              testing::IsSupersetOf({ContainsRegex("\"1234\" reads faintly"),
                                     ContainsRegex("\"5678\", which follows the world, comes within .*Shelf")}));
}

}  // namespace
}  // namespace tenfold
