/*
 * Checks how a canvas finds the graphic under a point, batches and fades its quads, reuses meshes,
 * fills sliced images and reports faulty assets. The pointer tests build markup with Show and ask
 * NameAt, while the drawing tests go through Listed or read an image's mesh directly. Objects
 * without a position of their own lie centred on Middle, so an offset from Middle is also an
 * offset from their centre.
 */
#include <unistd.h>

#include <fstream>

#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/widgets/CanvasFixture.h"
#include "platform/engine/widgets/CanvasGroup.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/MeshEffect.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Text.h"
#include "platform/engine/widgets/TextFields.h"

namespace Engine {
namespace {

using CanvasTest = CanvasFixture;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// A miss gives a word instead of null, so hits and misses are compared alike.
std::string NameAt(Vec2 point) {
  const Graphic* graphic = TopGraphicAt(point);
  return graphic ? graphic->Object().Name() : "nothing";
}

TEST_F(CanvasTest, SortingOrderComesBeforeTheTree) {
  SceneObject& root = Show(R"(
    <Object name="Popup" size="400"><Canvas order="5"/><Image/></Object>
    <Object name="Hud" size="500"><Image/><Object name="Icon" size="450"><Canvas/><Image/></Object></Object>
    <Object name="Backdrop" size="900"><Canvas order="-1"/><Image/></Object>
    <Object name="Label" size="900"><Text text="takes no pointer"/></Object>)");
  // Switching off each graphic found uncovers the next. Popup wins by its order of 5 though it
  // comes first in the tree, and Backdrop comes last by its -1 though it is later than Hud. Label
  // is the last of all and covers the middle, yet is never found, because a Text takes no pointer.
  for (const char* name : {"Popup", "Icon", "Hud", "Backdrop"}) {
    EXPECT_EQ(NameAt(Middle), name);
    root.Search(name)->SetActive(false);
  }
  EXPECT_EQ(NameAt(Middle), "nothing");
}

TEST_F(CanvasTest, ThePointerFollowsRotationClipsAndFilters) {
  // Sits on View but decides for Bar below it, so a filter must be asked for its descendants too.
  struct LeftHalfOpen : SceneBehaviour, RaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x > Middle.x; }
  };
  SceneObject& root = Show(R"(
    <Object name="View" size="600"><Clip/><Object name="Bar" size="900 100" rotate="0 0 90"><Image/></Object></Object>
    <Object name="Shrunk" size="900" scale="0"><Image/></Object>
    <Object size="900"><CanvasGroup takesPointer="false"/><Object name="Ghost" size="900"><Image/></Object></Object>)");
  // The quarter turn makes Bar 100 wide and 900 high, reaching 450 up, but the clip ends 300 from
  // the middle: 290 up hits and 310 misses. 290 to the right is inside the clip but beyond Bar's
  // 50, and would hit only if the rotation were ignored. Shrunk and Ghost lie over the same points
  // and must not answer, one for its zero scale, the other for its group.
  EXPECT_EQ(NameAt(Middle + Vec2(0, 290)), "Bar");
  EXPECT_EQ(NameAt(Middle + Vec2(0, 310)), "nothing");
  EXPECT_EQ(NameAt(Middle + Vec2(290, 0)), "nothing");

  auto& filter = root.Find("View")->Add<LeftHalfOpen>();
  EXPECT_EQ(NameAt(Middle + Vec2(10, 0)), "Bar");
  EXPECT_EQ(NameAt(Middle - Vec2(10, 0)), "nothing");
  // A disabled filter has no say, so the left half answers again.
  filter.SetEnabled(false);
  EXPECT_EQ(NameAt(Middle - Vec2(10, 0)), "Bar");
}

TEST_F(CanvasTest, OnlyClipsAndRenderTexturesBreakABatch) {
  SceneObject& root = Show(R"(
    <Object size="200"><Image sprite="Test.spriteatlas:panel"/><Text text="Buy" outline="3"/></Object>
    <Object size="200"><Image/></Object>
    <Object size="300"><Clip/>
      <Object size="100"><Image/></Object><Object size="100" at="0 400"><Image/></Object>
    </Object>
    <Object name="Preview" size="100"><RawImage/></Object>)");
  ASSERT_EQ(Listed().Batches().size(), 2u);
  // The sliced panel gives 9 quads, the three letters of "Buy" an outline and a face each, and the
  // plain image 1. All 16 share a batch although sprites and text are mixed.
  EXPECT_EQ(m_List.Batches()[0].count, 9 + 2 * 3 + 1);
  // Only the first image in the clip is left. The second is centred 400 up, far outside a clip
  // that reaches 150, and the RawImage adds nothing until it has a texture.
  EXPECT_EQ(m_List.Batches()[1].count, 1);

  root.GetBelow<RawImage>()->SetTexture(std::make_shared<RenderTexture>(8, 8));
  EXPECT_EQ(Listed().Batches().size(), 3u);
}

TEST_F(CanvasTest, GroupsFadeOutlinesAndColourRunsButTintsLeaveTheirHue) {
  Show(R"(<Object><CanvasGroup alpha="0.5"/><Object size="200"><CanvasGroup alpha="0.5"/>
    <Text text="a&lt;color=#00ff00>b&lt;/color>" color="#ff0000" outline="2" outlineColor="#0000ff"/>
    </Object></Object>)");
  std::vector<Color> tints;
  for (const DrawList::Item& item : Listed().Items()) tints.push_back(item.tint);
  // Both outlines come before both faces, so no outline covers a neighbouring letter. The two
  // groups leave 0.5 * 0.5 = 0.25 for the faces, and an outline is faded by that twice: 0.25 *
  // 0.25 = 0.0625. The colour run turns the face of b green, while its outline stays blue. The
  // characters of the tags list no items.
  EXPECT_EQ(tints,
            (std::vector<Color>{{0, 0, 1, 0.0625f}, {0, 0, 1, 0.0625f}, {1, 0, 0, 0.25f}, {0, 1, 0, 0.25f}}));
}

TEST_F(CanvasTest, AMeshIsBuiltAgainOnlyAfterAChange) {
  struct Counter : MeshEffect {
    void ModifyMesh(QuadMesh&) override { ++builds; }
    int builds = 0;
  };
  Text& text = *Show(R"(<Object size="200"><Text text="12"/></Object>)").GetBelow<Text>();
  // The mesh is built once before the counter exists, so the first build counted below shows that
  // adding an effect is itself a change.
  Listed();
  const Counter& counter = text.Object().Add<Counter>();
  // The comma lists first and reads the counter afterwards.
  const auto builds = [&] { return Listed(), counter.builds; };
  EXPECT_EQ(builds(), 1);

  // Equal content, a tint, a move and a scale all leave the mesh as it is. Only different content
  // or a new size alters where the quads lie.
  text.SetContent("12");
  text.SetTint({1, 0, 0, 0.5f});
  text.Object().SetAnchoredPosition({5, 5});
  text.Object().SetLocalScale(Vec3(2));
  EXPECT_EQ(builds(), 1);
  text.SetContent("13");
  EXPECT_EQ(builds(), 2);
  text.Object().SetSize({300, 200});
  EXPECT_EQ(builds(), 3);
}

TEST_F(CanvasTest, FillsCoverTheirShareOfASlicedImage) {
  using enum Image::Fill;
  Image& image =
      *Show(R"(<Object size="400 200"><Image sprite="Test.spriteatlas:panel"/></Object>)").GetBelow<Image>();
  // Bounds are measured from the image's centre, with y upwards. Rightward by 0.0625 covers 25 of
  // the 400 units, from -200 to -175. The turning fills start at the top and follow the box's
  // proportions: an eighth clockwise is the triangle between the centre, the top middle and the
  // upper right corner, 200 * 100 / 2 = 10,000 or an eighth of 80,000.
  const struct {
    Image::Fill fill;
    float amount;
    Rect bounds;
  } cases[] = {
      {Rightward, 0.0625f, {{-200, -100}, {-175, 100}}}, {Leftward, 0.75f, {{-100, -100}, {200, 100}}},
      {Upward, 0.5f, {{-200, -100}, {200, 0}}},          {Downward, 0.25f, {{-200, 50}, {200, 100}}},
      {Clockwise, 0.125f, {{0, 0}, {200, 100}}},         {Anticlockwise, 0.5f, {{-200, -100}, {0, 100}}}};
  for (const auto& [fill, amount, bounds] : cases) {
    SCOPED_TRACE(static_cast<int>(fill));
    image.SetFill(fill);
    image.SetFillAmount(amount);
    float area = 0;
    for (const Quad& quad : image.Mesh().quads) {
      const auto& [a, b, c, d] = quad.corners;
      // Half the cross product of the diagonals is a quad's area, whichever way its corners run,
      // and it still holds when two corners coincide.
      area += glm::length(glm::cross(Vec3(c.position - a.position, 0), Vec3(d.position - b.position, 0))) / 2;
      for (const QuadCorner& corner : quad.corners) {
        // Clamping leaves a corner inside the bounds where it is, so the distance tells how far it
        // sticks out.
        EXPECT_LT(glm::distance(corner.position, glm::clamp(corner.position, bounds.min, bounds.max)), 0.01f);
      }
    }
    EXPECT_NEAR(area, amount * 400 * 200, 1);
    image.SetFillAmount(0);
    EXPECT_TRUE(image.Mesh().quads.empty());
  }
}

TEST_F(CanvasTest, UnknownSpritesAndKeysAreLoadErrorsWithTheirLine) {
  // Knows a single key. An empty optional is what turns the misspelt key below into a load error.
  m_World.Service<TextKeys>().lookup = [](std::string_view key) {
    return key == "Hello" ? std::optional<std::string>("Good day") : std::nullopt;
  };
  EXPECT_EQ(Show("<Text key='Hello'/>").Get<Text>()->Content(), "Good day");

  for (const auto& [component, culprit] :
       {std::pair{"\n<Text key='Helo'/>", "'Helo'"},
        {"\n<Image sprite='Test.spriteatlas:dsic'/>", "'dsic'"},
        {"\n<Image sprite='Lost.spriteatlas:disc'/>", "Lost.spriteatlas"}}) {
    EXPECT_THAT([&] { Show(component); },
                testing::ThrowsMessage<AssetError>(AllOf(StartsWith("Form.prefab:2:"), HasSubstr(culprit))));
  }
}

TEST_F(CanvasTest, AFaultyAtlasNamesItsOwnLine) {
  // The process id keeps test runs at the same time out of each other's files.
  const std::filesystem::path folder = testing::TempDir() + "halvora-atlas-" + std::to_string(getpid());
  std::filesystem::create_directories(folder / "more");
  Assets::Current().SetFolder(folder);
  std::ofstream(folder / "a.svg") << "<svg width='8' height='8'/>";
  std::ofstream(folder / "more/a.svg") << "<svg width='9' height='9'/>";
  std::ofstream(folder / "sizeless.svg") << "<svg/>";
  std::ofstream(folder / "torn.svg") << "<svg>\n<g></svg>";

  // The fault in torn.svg is on its own second line, so the message must name that place as well
  // as the atlas line. In the last entry both files are called a.svg, and the folder does not tell
  // their sprites apart.
  for (const auto& [entry, reason] : {std::pair{"<Folder path='lost'/>", "lost"},
                                      {"<Sprite path='lost.svg'/>", "lost.svg"},
                                      {"<Sprite path='torn.svg'/>", "torn.svg:2"},
                                      {"<Sprite path='sizeless.svg'/>", "units a side"},
                                      {"<Sprite path='a.svg' border='5'/>", "border"},
                                      {"<Sprite path='a.svg'/><Folder path='more'/>", "another sprite"}}) {
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the atlas is loaded.
    std::ofstream(folder / "Bad.spriteatlas") << "<SpriteAtlas>\n" << entry << "</SpriteAtlas>";
    EXPECT_THAT(
        [] { SpriteAtlas::Load("Bad.spriteatlas"); },
        testing::ThrowsMessage<AssetError>(AllOf(StartsWith("Bad.spriteatlas:2:"), HasSubstr(reason))));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine
