/*
 * Checks where row, column and grid layouts put their children, and how parents that fit their
 * content follow a change. ShowBox builds the same children under a given layout, and Corner reads
 * where each ended up.
 */
#include "../input/PointerFixture.h"
#include "platform/engine/widgets/Text.h"

namespace Engine {
namespace {

class LayoutTest : public PointerFixture {
 protected:
  /// Three children in a box of 400 by 400 whose lower left corner is the screen's.
  void ShowBox(const std::string& layout) {
    // Hidden must take up no room, and the odd pivot and anchor of B must not shift its place.
    Show(R"(<Object name="Box" anchor="0 0" pivot="0 0" size="400 400">)" + layout + R"(
      <Object name="A" size="100 50"/>
      <Object name="Hidden" size="70 70" active="false"/>
      <Object name="B" size="50 100" pivot="1 0" anchor="0 1"/>
      <Object name="C" size="100 50"/>
    </Object>)");
  }

  Vec2 Corner(std::string_view name) { return Named(name).ScreenRect().min; }
};

TEST_F(LayoutTest, PlacesTheActiveChildren) {
  // The first row is 100 + 50 + 100 wide plus two gaps of 10, so 270. Half of the 130 left over
  // puts A at 65, then B at 175 and C at 235. Padding runs left, bottom, right, top: the second
  // row fits to 1 + 250 + 3 = 254. Two grid cells of 195 and a gap of 10 just fill 400, and a cell
  // wider than the box still gets a column.
  const struct {
    const char* layout;
    Vec2 box, a, b, c;
  } cases[] = {
      {R"(<RowLayout spacing="10"/>)", {400, 400}, {65, 175}, {175, 150}, {235, 175}},
      {R"(<RowLayout align="0 0" padding="1 2 3 4" fit="true"/>)", {254, 400}, {1, 2}, {101, 2}, {151, 2}},
      {R"(<ColumnLayout padding="20"/>)", {400, 400}, {150, 330}, {175, 230}, {150, 180}},
      {R"(<ColumnLayout spacing="10" align="1 1" fit="true"/>)", {400, 220}, {300, 170}, {350, 60}, {300, 0}},
      {R"(<GridLayout cell="195 80" spacing="10 20" fit="true"/>)", {400, 180}, {0, 100}, {205, 100}, {0, 0}},
      {R"(<GridLayout cell="100" columns="1"/>)", {400, 400}, {150, 300}, {150, 200}, {150, 100}},
      {R"(<GridLayout cell="500 100" align="0 0"/>)", {400, 400}, {0, 200}, {0, 100}, {0, 0}},
  };
  for (const auto& [layout, box, a, b, c] : cases) {
    SCOPED_TRACE(layout);
    ShowBox(layout);
    EXPECT_THAT(Named("Box").Size(), IsAt(box.x, box.y));
    EXPECT_THAT(Corner("A"), IsAt(a.x, a.y));
    EXPECT_THAT(Corner("B"), IsAt(b.x, b.y));
    EXPECT_THAT(Corner("C"), IsAt(c.x, c.y));
    // Named looks objects up by name, so this Box has to be gone before the next case shows
    // another.
    Named("Screen").Destroy();
    world.RunFrame();
  }
}

TEST_F(LayoutTest, NestedLayoutsFollowAChangeWithinOneFrame) {
  Show(R"(
    <Object name="List"><ColumnLayout padding="5" fit="true"/>
      <Object><GridLayout cell="100" columns="1" spacing="10" fit="true"/>
        <Object name="First"/><Object name="Second"/>
      </Object>
    </Object>)");
  // The one card left gives 100 plus twice the padding of 5, and no card leaves the padding alone.
  // A single frame has to carry the change through both levels.
  for (const auto& [card, height] : {std::pair("First", 110), {"Second", 10}}) {
    Named(card).SetActive(false);
    world.RunFrame();
    EXPECT_FLOAT_EQ(Named("List").Size().y, height);
  }
}

TEST_F(LayoutTest, ARowGrowsWithItsFittedText) {
  Show(R"(
    <Object name="Price"><RowLayout fit="true"/>
      <Object size="40 40"/><Object name="Label"><Text text="12"/><FitGraphic/></Object>
    </Object>)");
  const float narrow = Named("Price").Size().x;
  EXPECT_GT(narrow, 40);
  Named("Label").Get<Text>()->SetContent("12,000");
  world.RunFrame();
  EXPECT_GT(Named("Price").Size().x, narrow);
}

}  // namespace
}  // namespace Engine
