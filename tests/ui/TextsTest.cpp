/*
 * Tests rich text with inline icons and links, translated texts and pictures, and letter spacing.
 * Each test builds labels from markup on a screen of its own, sets their content and runs a frame,
 * since overlays and meshes follow the text only then. Rich texts draw icons and tap areas as
 * child objects laid over placeholders and lend those children to each other. Missing sprites,
 * keys or pictures are expected to leave a log entry or a hidden image and nothing worse.
 */
#include "ui/core/richtext/EmojiText.h"

#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/text/Format.h"
#include "ui/UiFixture.h"
#include "ui/core/localization/UILoadSprite.h"
#include "ui/core/localization/UILocalizationSprite.h"
#include "ui/core/localization/UITextSpacing.h"

namespace {

using Engine::SceneObject;

class TextsTest : public UiFixture {
 protected:
  // Returns the first object of the markup and not the screen around it. Tests that place several
  // objects go back up through Parent() to find the others.
  SceneObject& Make(std::string_view xml) { return MakeScreen(xml).Child(0); }

  /// The overlays that lie over a rich text now.
  static std::vector<SceneObject*> Overlays(SceneObject& text) {
    std::vector<SceneObject*> overlays;
    for (const auto& child : text.Children()) {
      // Children that are switched off are not counted, so an overlay that is parked does not pass
      // for one in use.
      if (child->ActiveInTree()) overlays.push_back(child.get());
    }
    return overlays;
  }
};

TEST_F(TextsTest, AnInlineIconBecomesAPlaceholderWithTheSpriteLaidOverIt) {
  SceneObject& label = Make(R"(<Object name="Label" size="800 100"><EmojiText size="30"/></Object>)");
  auto& text = *label.Get<EmojiText>();
  text.SetContent(Framework::Format("{0} <t=1,icon_qian> {1} {2}", 12, "notes", "each"));
  // The tag is replaced as soon as the content is set, while the overlay needs a frame. The format
  // fills in the numbered arguments and leaves the tag alone.
  EXPECT_EQ(text.Content(), "12 <quad Size=30 Width=1.5> notes each");
  ASSERT_EQ(text.Tags().size(), 1u);
  // Tags are keyed by the position of their placeholder: "12 " takes up 0 to 2, so the icon stands
  // at 3.
  EXPECT_EQ(text.Tags().begin()->first, 3);
  m_World.RunFrame();
  const std::vector<SceneObject*> overlays = Overlays(label);
  ASSERT_EQ(overlays.size(), 1u);
  // The placeholder's width of 1.5 times the font size of 30 gives 45, and the overlay is square.
  EXPECT_EQ(overlays[0]->Size(), Engine::Vec2(45, 45));
  EXPECT_EQ(overlays[0]->Get<Engine::Image>()->GetSprite(), UILoadSprite::inst()->GetSprite("icon_qian"));
}

TEST_F(TextsTest, ANewFontSizeParsesTheTextAgainOnTheNextFrame) {
  SceneObject& label = Make(R"(<Object name="Label" size="800 100"><EmojiText size="30"/></Object>)");
  auto& text = *label.Get<EmojiText>();
  text.SetContent("x <t=2,1>");
  m_World.RunFrame();
  Engine::TextStyle style = text.Style();
  style.size = 40;
  text.SetStyle(style);
  // The first frame parses the text again with the new size and the second lays out the overlay,
  // 40 * 1.5 = 60 wide. A check of the overlay after one frame would come too early.
  m_World.RunFrame();
  EXPECT_EQ(text.Content(), "x <quad Size=40 Width=1.5>");
  m_World.RunFrame();
  ASSERT_EQ(Overlays(label).size(), 1u);
  EXPECT_EQ(Overlays(label)[0]->Size(), Engine::Vec2(60, 60)) << "the face grows with the text";
}

TEST_F(TextsTest, MalformedTagsAndPlainTextsShowAsWrittenWithoutOverlays) {
  SceneObject& label = Make(R"(<Object name="Label" size="800 100"><EmojiText size="30"/></Object>)");
  auto& text = *label.Get<EmojiText>();
  // The broken tags are a kind 9, a kind 1 without a name, a letter in place of the kind, a link
  // without its colour, and a tag with nothing in it. Each has to stay in the text letter for
  // letter.
  for (const std::string written : {"no tags at all", "<t=9,icon_qian> <t=1> <t=x,y> <t=4,link>", "<t=>"}) {
    text.SetContent(written);
    m_World.RunFrame();
    EXPECT_EQ(text.Content(), written);
    EXPECT_TRUE(text.Tags().empty()) << written;
    EXPECT_TRUE(Overlays(label).empty()) << written;
  }
}

TEST_F(TextsTest, RichTextsShareParkedOverlaysAndLinksGetATapAreaForEachLine) {
  SceneObject& first = Make(R"(<Object name="First" size="800 100"><EmojiText size="30"/></Object>)");
  SceneObject& second =
      Make(R"(<Object name="Second" size="260 300"><EmojiText size="30" align="left"/></Object>)");
  first.Get<EmojiText>()->SetContent("a <t=1,icon_jintiao> b");
  m_World.RunFrame();
  SceneObject* icon = Overlays(first).at(0);
  // Text without tags gives up its overlay on the next frame, which parks the icon for any other
  // rich text to take.
  first.Get<EmojiText>()->SetContent("plain");
  m_World.RunFrame();
  // The label is only 260 wide, so the link breaks over two lines and needs a tap area on each.
  second.Get<EmojiText>()->SetContent("<t=4,read the whole story here,FF8800> then <t=1,icon_magic>");
  m_World.RunFrame();
  const std::vector<SceneObject*> shown = Overlays(second);
  EXPECT_TRUE(Overlays(first).empty());
  EXPECT_THAT(shown, testing::Contains(icon)) << "the parked icon went to the other text";
  EXPECT_EQ(shown.size(), 3u) << "two lines of link and one icon";
  int taps = 0;
  for (SceneObject* overlay : shown) {
    // Only the link's areas carry a button; the icon has none and is passed over.
    if (auto* button = overlay->Get<Engine::Button>()) {
      button->Clicked.Emit();
      ++taps;
    }
  }
  EXPECT_EQ(taps, 2) << "each line of the link answers a tap";
  EXPECT_TRUE(m_Log.Contains("OnHyperlinkClick:<color=#FF8800>read the whole story here</color>"));
}

TEST_F(TextsTest, MissingSpritesAndKeysAreLoggedAndChangeNothingElse) {
  EXPECT_EQ(UILoadSprite::inst()->GetSprite("no_such_sprite"), nullptr);
  EXPECT_TRUE(m_Log.Contains("no_such_sprite"));

  auto& dictionary = Framework::FrameworkComponent::Get<Framework::LocalizationStore>();
  // The dictionary holds a backslash followed by an n, as a text file would, and the label must
  // show a real line break.
  dictionary.AddRawString("two.lines", "first\\nsecond");
  SceneObject& root = *Make(R"(
    <Object name="Known" size="400 100"><Text text="old"/><UILocalization key="two.lines"/></Object>
    <Object name="Unknown" size="400 100"><Text text="old"/><UILocalization key="no.such.key"/></Object>
    <Object name="Icon" size="400 100"><EmojiText/></Object>)")
                           .Parent();
  EXPECT_EQ(root.Find("Known")->Get<Engine::Text>()->Content(), "first\nsecond");
  // An unknown key leaves the text from the template in place and logs a warning, so the label is
  // not emptied.
  EXPECT_EQ(root.Find("Unknown")->Get<Engine::Text>()->Content(), "old");
  EXPECT_TRUE(m_Log.Contains(Engine::Log::Level::Warning, "key:$no.such.key"));

  root.Find("Icon")->Get<EmojiText>()->SetContent("<t=1,no_such_icon> and <t=3,no_such_button>");
  m_World.RunFrame();
  EXPECT_TRUE(m_Log.Contains("no_such_icon"));
  // The missing sprites are logged, but not as faults.
  EXPECT_TRUE(m_Log.Faults().empty());
}

TEST_F(TextsTest, APictureWithWordsComesFromTheAtlasOfTheLanguageOrStaysHidden) {
  auto& dictionary = Framework::FrameworkComponent::Get<Framework::LocalizationStore>();
  for (const auto language : {Framework::Language::English, Framework::Language::ChineseSimplified}) {
    // The language is set before the screen is built, because the pictures pick their atlas by it.
    dictionary.SetLanguage(language);
    SceneObject& screen = *Make(R"(
      <Object name="New" size="240 72"><Image/><UILocalizationSprite imageName="img_new"/></Object>
      <Object name="Missing" size="240 72"><Image/><UILocalizationSprite imageName="img_none"/></Object>)")
                               .Parent();
    const Engine::Image& shown = *screen.Find("New")->Get<Engine::Image>();
    EXPECT_FALSE(shown.Enabled()) << "hidden until its atlas has loaded";
    // The atlas arrives during these frames. Until then the image is off, so no empty or wrong
    // picture shows, and one whose name is not in the atlas stays off for good.
    RunFrames(2);
    const std::string atlas = language == Framework::Language::English ? "en" : "cn";
    EXPECT_EQ(shown.GetSprite(),
              Engine::SpriteAtlas::Load("Assets/GameMain/UITextures/Localization/LocalizationSpriteAtlas_" +
                                        atlas + ".spriteatlas")
                  .Find("img_new"));
    EXPECT_TRUE(shown.Enabled());
    EXPECT_FALSE(screen.Find("Missing")->Get<Engine::Image>()->Enabled());
    screen.Destroy();
  }
}

TEST_F(TextsTest, LetterSpacingKeepsEachLineWhereItsAlignmentHoldsIt) {
  struct Case {
    const char* align;
    const char* text;
    std::vector<float> shifts;  // of each character's left edge, in units of spacing
  };
  // With a spacing of 2, "abc" on the left moves by 0, 2 and 4. On the right, each line of
  // "ab\ncd" moves by -2 and 0, so its last letter stays put, while the single line "ab" moves by
  // -4 and -2.
  for (const Case& test : {Case{"left", "abc", {0, 1, 2}}, Case{"right", "ab\ncd", {-1, 0, 0, -1, 0}},
                           Case{"right", "ab", {-2, -1}}}) {
    std::string written = test.text;
    // A plain line break inside an XML attribute is read as a space, so it is written as a
    // character reference.
    if (const size_t at = written.find('\n'); at != std::string::npos) written.replace(at, 1, "&#10;");
    SceneObject& label = Make(Framework::Format(
        R"(<Object name="L" size="600 200"><Text text="{0}" align="{1}"/></Object>)", written, test.align));
    auto& text = *label.Get<Engine::Text>();
    std::vector<float> before;
    // The edges are noted before the spacing is added, as the mesh is built anew afterwards and
    // the old positions are lost.
    for (const Engine::Quad& quad : text.Mesh().quads) before.push_back(quad.corners[0].position.x);
    label.Add<UITextSpacing>().Spacing = 2;
    m_World.RunFrame();
    const auto& after = text.Mesh().quads;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < test.shifts.size(); ++i) {
      // Quads and characters run in step, with the line break taking up a place of its own. It is
      // skipped because it has no visible edge to compare, but it still counts in the index.
      if (std::string_view(test.text)[i] == '\n') continue;
      EXPECT_FLOAT_EQ(after[i].corners[0].position.x - before[i], 2 * test.shifts[i])
          << test.text << " " << i;
    }
    // Removes the whole screen that Make built around the label, so that the next case starts
    // without it.
    label.Parent()->Destroy();
    m_World.RunFrame();
  }
}

}  // namespace
