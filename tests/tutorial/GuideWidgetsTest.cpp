/*
 * Opens the guide's real form over a made-up screen with one button and tests the bubble, the
 * pointer and the shade. The fixture links the form's assets, registers its components and adds
 * its texts before it opens the form, and the tests then reach each part through the one UI_Guide
 * instance. Taps are judged by asking the input pointer which object a screen position would hit.
 */
#include <cmath>
#include <filesystem>

#include "../ui/UiFixture.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/widgets/Button.h"
#include "platform/framework/data/LocalizationStore.h"
#include "tutorial/widgets/UI_Guide.h"

namespace {

using Engine::SceneObject;
using Engine::Vec2;
using Halvora::Guide::UI_Guide;

/// The real guide form, open in its group over a screen with one button.
class GuideWidgetsTest : public UiFixture {
 protected:
  GuideWidgetsTest() {
    namespace fs = std::filesystem;
    // A link in the test's own asset folder makes the prefab path below lead to the form in the
    // source tree.
    fs::create_directory_symlink(fs::path(HALVORA_SOURCE_DIR) / "Assets/GameMain/UI/UI_Guide",
                                 m_Folder / "GameMain/UI/UI_Guide");
    auto& registry = Engine::ComponentRegistry::Current();
    // Templates name their components as text, so these names have to be known before the form is
    // opened.
    registry.Add<UI_Guide>("UI_Guide");
    registry.Add<Halvora::Guide::UIGuidePointer>("UIGuidePointer");
    registry.Add<UIGuideDialog>("UIGuideDialog");
    registry.Add<UIGuideMask>("UIGuideMask");
    auto& texts = Framework::FrameworkComponent::Get<Framework::LocalizationStore>();
    texts.AddRawString("guide.name", "Tam");
    texts.AddRawString("guide.photo", "Then");
    MakeScreen(R"(<Object name="Buy" anchor="0 0" at="300 300" size="200 100"><Image/>
                    <Button/></Object>)");
    Forms().OpenUIForm("Assets/GameMain/UI/UI_Guide/UI_Guide.prefab", "GuideGroup");
    RunFrames(3);
  }

  // The check stands here because a fatal assertion cannot be used in a constructor. Guide()
  // follows the instance without a test of its own and relies on this one.
  void SetUp() override { ASSERT_NE(UI_Guide::inst(), nullptr) << testing::PrintToString(m_Log.Faults()); }

  UI_Guide& Guide() { return *UI_Guide::inst(); }
  SceneObject& Buy() { return *m_World.Root().Search("Buy"); }
};

TEST_F(GuideWidgetsTest, TheBubbleSitsAQuarterOfTheScreenAboveOrBelowTheMiddle) {
  // A height that does not divide evenly: a quarter of 1921 is 480.25, and the bubble is expected
  // at a whole 480.
  m_World.SetScreenSize({1080, 1921});
  UIGuideDialog& dialog = Guide().GetDialog();
  dialog.SetPosition(UIGuideDialog::Position::Top);
  EXPECT_EQ(dialog.Object().AnchoredPosition(), Vec2(0, 480));
  dialog.SetPosition(UIGuideDialog::Position::Bottom);
  EXPECT_EQ(dialog.Object().AnchoredPosition(), Vec2(0, -480));
}

TEST_F(GuideWidgetsTest, OnlyTheLastHideTimerOfTheBubbleCounts) {
  // The first timer would end at 2.0 s and the second, started at 1.0 s, ends at 3.0 s. The bubble
  // must therefore still show at 2.5 s and be gone at 3.2 s.
  UIGuideDialog& dialog = Guide().GetDialog();
  dialog.Show(2.0f, UIGuideDialog::Position::Top);
  m_World.RunFor(1.0f);
  dialog.Show(2.0f, UIGuideDialog::Position::Top);
  m_World.RunFor(1.5f);
  EXPECT_TRUE(dialog.Visible());
  m_World.RunFor(0.7f);
  EXPECT_FALSE(dialog.Visible());

  // The timer of this first call would run out after 1.0 s and close the bubble opened without a
  // time, so the check comes after 1.5 s.
  dialog.Show(1.0f);
  dialog.Hide();
  dialog.Show();
  m_World.RunFor(1.5f);
  EXPECT_TRUE(dialog.Visible()) << "a hidden bubble's timer was cancelled";
}

TEST_F(GuideWidgetsTest, ABubbleNearAnEdgeStaysWholeOnTheScreen) {
  UIGuideDialog& dialog = Guide().GetDialog();
  // One point lies 80 from the right edge and 120 from the top of a 1080 by 1920 screen, the other
  // lies outside the bottom left corner.
  for (const Engine::Vec3 point : {Engine::Vec3(1000, 1800, 0), Engine::Vec3(-50, -50, 0)}) {
    dialog.Show(point, {-100, 0});
    const Engine::Rect rect = dialog.Object().ScreenRect();
    EXPECT_GE(rect.min.x, 0);
    EXPECT_GE(rect.min.y, 0);
    EXPECT_LE(rect.max.x, 1080);
    EXPECT_LE(rect.max.y, 1920);
  }
}

// No turn means up, and positive turns go to the left. The vector (0, -2) points straight down but
// has length 2, so the pointer keeps the -90 of the row before it.
TEST_F(GuideWidgetsTest, ThePointerTurnsOnlyForTheFourDirections) {
  auto& pointer = Guide().GetUIPointer();
  // Each step starts from the turn the one before left; a vector that is no unit direction keeps it.
  const std::pair<Engine::Vec2, float> steps[] = {
      {{1, 0}, -90}, {{0, -2}, -90}, {{0, -1}, 180}, {{0.5f, 0.5f}, 180},
      {{-1, 0}, 90}, {{0, 1}, 0},    {{0, 0}, 0},
  };
  for (const auto& [direction, turn] : steps) {
    pointer.SetDirection(direction);
    const float z = Engine::EulerAngles(pointer.Object().LocalRotation()).z;
    // Half a turn may read as either sign.
    EXPECT_NEAR(turn == 180 ? std::abs(z) : z, turn, 0.01) << direction.x << ", " << direction.y;
  }
}

TEST_F(GuideWidgetsTest, TheShadeLetsFormsBeTappedOnlyThroughItsHolesAndTheRestGoesToTheIsland) {
  UIGuideMask& mask = Guide().GetMask();
  const Vec2 onButton = Buy().ScreenRect().Center();
  const Vec2 elsewhere{800, 1200};
  Engine::Pointer& pointer = Engine::Pointer::Current();
  // Without the shade the button takes the tap, so the null results below come from the shade.
  EXPECT_EQ(pointer.TargetAt(onButton), &Buy());

  mask.Block(true);
  RunFrames(1);
  EXPECT_EQ(pointer.TargetAt(onButton), nullptr) << "blocked, with no island under it";
  EXPECT_EQ(pointer.TargetAt(elsewhere), nullptr);

  mask.SetHoleImage(Buy());
  RunFrames(1);
  EXPECT_EQ(pointer.TargetAt(onButton), &Buy());
  EXPECT_EQ(pointer.TargetAt(elsewhere), nullptr);
  EXPECT_TRUE(m_World.Root().Search("Hole1")->Active()) << "the hole's window shows it";

  // Lifting the shade also drops its holes, so whoever blocks again has to set them anew.
  mask.Block(false);
  EXPECT_TRUE(mask.HoleImages().empty());
  mask.Block(true);
  RunFrames(1);
  EXPECT_EQ(pointer.TargetAt(onButton), nullptr) << "holes do not come back with the shade";
}

}  // namespace
