/*
 * Checks how text is broken into lines, measured, drawn and kept in glyph atlases, and how a font
 * picks a face for a character. The layout tests read shown lines and preferred sizes directly,
 * while the drawing tests step a frame and compare screen captures. Several atlas tests follow a
 * page through weak or shared pointers, so who holds the page at each point decides their outcome.
 * The Chinese characters are as wide as the font size, and many expected numbers rest on that.
 */
#include "CanvasTest.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/core/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class TextTest : public CanvasTest {
protected:
    /// Makes the box just as wide as `sample`, and then shows `text` in it.
    Lines Wrapped(std::string text, std::string sample) {
        // The sample has to be measured before the real text replaces it, because PreferredWidth
        // speaks of the text that is set at the time. The height of 400 leaves room for several
        // lines at size 40.
        m_text.SetText(std::move(sample));
        m_text.GetTransform().SetSize({m_text.PreferredWidth(), 400});
        m_text.SetText(std::move(text));
        return m_text.ShownLines();
    }

    // Steps a frame and captures the screen. Some tests pass a predicate that is true for any
    // pixel and ignore the count, since they want the drawing alone.
    int CountPixels(const std::function<bool(Color32)>& matches) {
        Step();
        return static_cast<int>(std::ranges::count_if(Screen::Capture().Pixels, matches));
    }

    // The fixture is built anew for each test, so changes to this text's style do not carry over
    // to the next one.
    Text& m_text = Put<Text>(R"({"size": [600, 200], "Text": {"fontSize": 40}})");
};

TEST_F(TextTest, LinesBreakBetweenWordsAndKeepPunctuationWithItsWord) {
    EXPECT_EQ(Wrapped("the tide comes in", "comes in"), (Lines{"the tide", "comes in"}));
    EXPECT_EQ(Wrapped("a\n\nb", "wide"), (Lines{"a", "", "b"}));
    EXPECT_EQ(Wrapped("salt-white", "white-"), (Lines{"salt-", "white"}));
    // A word wider than the box has no place to break, so it is cut where the width runs out.
    EXPECT_EQ(Wrapped("mmmmm", "mmm"), (Lines{"mmm", "mm"}));
    EXPECT_EQ(Wrapped("潮水涨了又退", "四个汉字"), (Lines{"潮水涨了", "又退"}));
    // Four characters would fit, but the full stop may not begin a line, so the character before
    // it moves down too.
    EXPECT_EQ(Wrapped("潮水涨了。好", "四个汉字"), (Lines{"潮水涨", "了。好"}));
    // The opening bracket would fit as the fourth character, but it may not end a line and goes
    // down with the word it opens.
    EXPECT_EQ(Wrapped("她说道「好」", "四个汉字"), (Lines{"她说道", "「好」"}));
    // A Latin word stays whole among Chinese characters: its first letter would fit on the first
    // line, yet the break falls before it.
    EXPECT_EQ(Wrapped("守塔人Zodi的", "四个汉字"), (Lines{"守塔人", "Zodi的"}));
}

TEST_F(TextTest, TagsAreReadAndAnythingElseIsShown) {
    // Tags may overlap instead of nesting. A closing tag without an opening one, a bad colour, a
    // negative size and a lone bracket stay visible as they were written. The last case ends
    // inside a three-byte character, and each of its two stray bytes becomes a replacement
    // character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<i>b</b>c</i>", "abc"},
        {R"(<color="#33A100ff">on</color><size=20>!</size>)", "on!"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"</b><color=nope><size=-1><", "</b><color=nope><size=-1><"},
        {"cut \xe6\xbd", "cut \ufffd\ufffd"},
    };
    // Without wrapping each case is a single line, which can be compared whole.
    m_text.Style.Wrap = false;
    for (const auto& [source, shown] : cases) {
        m_text.SetText(source);
        EXPECT_EQ(m_text.ShownLines(), Lines{shown});
    }
    m_text.Style.RichText = false;
    m_text.SetText("<b>");
    EXPECT_EQ(m_text.ShownLines(), Lines{"<b>"});
}

// No frame is stepped between a change and the next measurement, so the sizes must follow the
// text, the box and the style straight away.
TEST_F(TextTest, PreferredSizesAreRightAsSoonAsAnythingIsSet) {
    m_text.SetText("潮水涨了");
    const float oneLine = m_text.PreferredHeight();
    EXPECT_FLOAT_EQ(m_text.PreferredWidth(), 160);

    m_text.GetTransform().SetSize({100, 10});
    // In a width of 100 two characters of 40 fit to a line, so four need two lines. At size 20,
    // below, the four take 80 and fit on one line of half the height.
    EXPECT_FLOAT_EQ(m_text.PreferredHeight(), 2 * oneLine);
    m_text.Style.FontSize = 20;
    EXPECT_FLOAT_EQ(m_text.PreferredHeight(), oneLine / 2);
    m_text.SetText("潮<size=60>水</size>");
    // The tag changes one character: 20 + 60 = 80.
    EXPECT_FLOAT_EQ(m_text.PreferredWidth(), 80);
    m_text.SetText(" ");
    // A space counts with its full advance even when nothing follows it.
    EXPECT_FLOAT_EQ(m_text.PreferredWidth(), m_text.GetFont()->Advance(U' ', 20));
}

TEST_F(TextTest, BestFitShrinksAndTruncationCuts) {
    m_text.GetTransform().SetSize({100, 40});
    m_text.SetText("潮水涨了");
    m_text.Style.Truncate = true;
    // Two characters of 40 fit into the width of 100, and the second line has no room in a height
    // of 40, so it is dropped.
    EXPECT_EQ(m_text.ShownLines(), Lines{"潮水"});

    m_text.Style.BestFit = true;
    // Four characters on one line allow 100 / 4 = 25. Anything larger needs a second line, for
    // which a height of 40 is too low.
    EXPECT_EQ(m_text.ShownFontSize(), 25);
    EXPECT_EQ(m_text.ShownLines(), Lines{"潮水涨了"});
}

TEST_F(TextTest, ALinkIsFoundOnEachOfItsLinesAndNowhereElse) {
    // Four characters of 40 fill a line of 160, and the two lines share the height of 96. The link
    // therefore covers the last two characters of the upper line and the first two of the lower
    // one.
    m_text.GetTransform().SetSize({160, 96});
    m_text.SetText(R"(请读<link="terms">用户协议</link>。)");
    m_text.Style.Align = Alignment::TopLeft;

    // The lines are centred at 24 above and below the middle, and the characters at -60, -20, 20
    // and 60. The two points that miss hit the character just before the link and the full stop
    // just after it.
    EXPECT_EQ(m_text.FindLink(MIDDLE + Vec2(20, 24), nullptr), "terms");
    EXPECT_EQ(m_text.FindLink(MIDDLE + Vec2(-60, -24), nullptr), "terms");
    EXPECT_EQ(m_text.FindLink(MIDDLE + Vec2(-20, 24), nullptr), std::nullopt);
    EXPECT_EQ(m_text.FindLink(MIDDLE + Vec2(20, -24), nullptr), std::nullopt);
}

TEST_F(TextTest, TaggedColoursAndOutlinesAreDrawnAndFadeWithTheText) {
    m_text.SetText("<color=#00ff00>Tide 潮</color>");
    m_text.Style.OutlineWidth = 3;
    m_text.Style.OutlineColor = {1, 0, 0, 1};
    EXPECT_GT(CountPixels([](Color32 pixel) { return pixel.g > 240; }), 200);
    EXPECT_GT(CountPixels([](Color32 pixel) { return pixel.r > 240; }), 200);

    // At a quarter of the opacity a full channel comes to about 64, well under 128, for the fill
    // and the outline alike.
    m_text.SetAlpha(0.25f);
    EXPECT_EQ(CountPixels([](Color32 pixel) { return pixel.g > 128 || pixel.r > 128; }), 0);
}

TEST_F(TextTest, GlyphsSurviveAnAtlasThatFillsUp) {
    m_text.SetText("潮水");
    Step();
    const Picture before = Screen::Capture();

    // 400 consecutive characters, each a different glyph, at a large size.
    std::u32string flood(400, U'一');
    std::iota(flood.begin(), flood.end(), U'一');
    // Far off the screen, so that the flood reaches the atlas without changing the picture
    // compared below.
    Text& other = Put<Text>(R"({"position": [0, 9000], "size": [600, 200], "Text": {"fontSize": 90}})");
    other.SetText(Utf8::Encode(flood));
    Step();
    EXPECT_TRUE(Screen::Capture().Pixels == before.Pixels);

    // The second text takes over the words, the style and the place of the first, which is
    // switched off, so the ink counted comes from glyphs looked up after the flood.
    other.SetText("潮水");
    other.Style = m_text.Style;
    other.GetTransform().SetAnchoredPosition({0, 0});
    m_text.SetEnabled(false);
    const auto isInk = [](Color32 pixel) { return pixel.r > 128; };
    EXPECT_NEAR(CountPixels(isInk), std::ranges::count_if(before.Pixels, isInk), 5);
}

TEST_F(TextTest, AnAtlasKeepsNoCopyInMainMemoryAndIsLetGoOnceNoTextShowsItYetTheTextLooksTheSameAfter) {
    // Large letters grow their font's atlas, and once the puzzle that showed them has gone nothing shows them.
    std::u32string flood(200, U'一');
    std::iota(flood.begin(), flood.end(), U'一');
    constexpr std::string_view WORD = R"({"size": [600, 200], "Text": {"fontSize": 40}})";
    Text& letters = Put<Text>(R"({"size": [1900, 1000], "Text": {"fontSize": 90}})");
    letters.SetText(Utf8::Encode(flood));
    Text* word = &Put<Text>(WORD);
    word->SetText("潮水");
    CountPixels([](Color32) { return true; });  // Glyphs go into the atlas when their text is drawn.
    // A weak pointer watches the page without keeping it alive. A shared one held here would make
    // the later check for its end fail.
    const std::weak_ptr<Texture2D> grown = letters.GetFont()->Atlas().CurrentTexture();
    EXPECT_FALSE(grown.lock()->HoldsPixels());  // The glyphs went straight to the device.
    letters.Owner().Destroy();
    Resources::ReleaseUnused();
    CountPixels([](Color32) { return true; });
    // The small word still shows glyphs from this page, so releasing what is unused must leave it.
    EXPECT_FALSE(grown.expired());
    const Picture before = Screen::Capture();

    word->Owner().Destroy();
    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(grown.expired());

    word = &Put<Text>(WORD);
    word->SetText("潮水");
    Step();
    EXPECT_TRUE(Screen::Capture().Pixels == before.Pixels);
}

// Draws the words on a blank page, then again on a page painted red beforehand. Red that leaked in
// through filtering or around an outline would make the two pictures differ.
TEST_F(TextTest, AnAtlasPageIsNeverClearedAndWhatLiesAroundItsGlyphsNeverShows) {
    constexpr std::string_view WORDS = R"({"size": [600, 200], "Text": {"fontSize": 40, "outlineWidth": 2}})";
    Text* words = &Put<Text>(WORDS);
    words->SetText("Tide 潮水 <b>ebb</b>");
    m_text.SetEnabled(false);
    Step();
    const Picture onABlankPage = Screen::Capture();

    // The page comes back once it has been let go, and everything on it but the spot for underlines turns red.
    const std::weak_ptr<Texture2D> left = words->GetFont()->Atlas().CurrentTexture();
    words->Owner().Destroy();
    Resources::ReleaseUnused();
    Step();
    // Has to hold before the next line, which takes a shared pointer to the current page and so
    // keeps that one alive.
    ASSERT_TRUE(left.expired());
    const std::shared_ptr<Texture2D> page = m_text.GetFont()->Atlas().CurrentTexture();
    const Color red(1, 0, 0, 1);
    const int width = page->Width();
    const int height = page->Height();
    // The two rectangles cover the page except for the 8 by 8 corner at the origin: everything
    // right of x = 8, then the strip left of it from y = 8 on.
    page->Gpu().Clear(red, {8, 0, width - 8, height});
    page->Gpu().Clear(red, {0, 8, 8, height - 8});

    words = &Put<Text>(WORDS);
    words->SetText("Tide 潮水 <b>ebb</b>");
    Step();
    EXPECT_TRUE(Screen::Capture().Pixels == onABlankPage.Pixels);
    // The far corner is still red, so adding the glyphs neither cleared the page nor replaced it
    // with a blank one.
    EXPECT_EQ(page->GetPixels32({width - 1, height - 1, 1, 1}).front(), Color32::From(red));
}

TEST_F(TextTest, AFullAtlasGoesOnWithAHalfPageThatGrowsWithEveryGlyphWhereItWasAndDrawnAlike) {
    GlyphAtlas& atlas = m_text.GetFont()->Atlas();
    // Texture coordinates are fractions of the page and change when it grows, so they are turned
    // into texels first. The result pairs the glyph's corner with its pixels, and comparing two
    // results checks both place and content.
    const auto texelsOf = [&](const GlyphAtlas::Entry& entry) {
        const std::shared_ptr<Texture2D>& page = atlas.CurrentTexture();
        const IVec2 corner(entry.uv.Min() * page->Size());
        const IVec2 extent = IVec2(entry.uv.Max() * page->Size()) - corner;
        return std::pair(corner, page->GetPixels32({corner.x, corner.y, extent.x, extent.y}));
    };
    // Runs on across both fillings, so each lookup asks for a glyph that the earlier ones have not
    // asked for.
    char32_t next = U'一';
    const auto fillUntilThePageChanges = [&] {
        // The loop holds the old page by a shared pointer, so a new texture cannot turn up at the
        // same address and pass for the old one.
        for (const auto page = atlas.CurrentTexture(); atlas.CurrentTexture() == page;) {
            atlas.Find(m_text.GetFont()->FindGlyph(next++, false, false), 90, 0);
        }
        return IVec2(atlas.CurrentTexture()->Width(), atlas.CurrentTexture()->Height());
    };

    // The first change of page leads to one of half the height, and the second grows it to 2048 by
    // 2048. The glyph found in between must keep its corner and its texels.
    EXPECT_EQ(fillUntilThePageChanges(), IVec2(2048, 1024));
    m_text.SetText("潮水");
    Step();
    const Picture drawn = Screen::Capture();
    const FontGlyph tide = m_text.GetFont()->FindGlyph(U'潮', false, false);
    const auto onTheHalfPage = texelsOf(atlas.Find(tide, 90, 0));

    EXPECT_EQ(fillUntilThePageChanges(), IVec2(2048, 2048));
    EXPECT_TRUE(texelsOf(atlas.Find(tide, 90, 0)) == onTheHalfPage);
    m_text.SetText("潮");
    m_text.ShownLines();  // The text is laid out, and its glyphs found, afresh.
    m_text.SetText("潮水");
    Step();
    EXPECT_TRUE(Screen::Capture().Pixels == drawn.Pixels);
}

TEST_F(TextTest, ATextPreparedAheadShowsWithoutMakingAGlyphAndLooksAsIfItWereNot) {
    constexpr std::string_view STYLE = R"({"size": [600, 200], "Text": {"fontSize": 40, "outlineWidth": 2}})";
    Text& line = Put<Text>(STYLE);
    m_text.SetEnabled(false);
    line.Prepare("Shore");  // Not drawn yet, so at no scale: nothing to keep.
    line.SetText("Tide");
    CountPixels([](Color32) { return true; });

    line.Prepare("Shore 潮汐");
    // Read after Prepare, which may upload glyphs, and before the text is set, so the check below
    // covers just the showing of the line.
    const std::int64_t uploaded = GpuTexture::AllUploadedPixels();
    line.SetText("Shore 潮汐");
    const auto isInk = [](Color32 pixel) { return pixel.r > 128; };
    const int prepared = CountPixels(isInk);
    EXPECT_EQ(GpuTexture::AllUploadedPixels(), uploaded);
    const Picture shown = Screen::Capture();

    line.SetEnabled(false);
    // A fresh text in the same style, for which Prepare was not called, gives the picture to
    // compare with.
    Put<Text>(STYLE).SetText("Shore 潮汐");
    // Guards against two empty pictures passing as alike.
    EXPECT_GT(prepared, 200);
    CountPixels(isInk);
    EXPECT_TRUE(Screen::Capture().Pixels == shown.Pixels);
}

TEST_F(TextTest, NewGlyphsGoUpWithoutMakingALayerThatChangesInPartBeDrawnWhole) {
    // The camera draws the canvas into a texture of its own, which a RawImage then shows. The
    // background fills that layer, so drawing it whole costs at least 1280 * 720 = 921,600 pixels,
    // while a change of the line should touch little more than its own area.
    SceneObject& rig = Make(R"({"children": [
        {"name": "Eye", "Camera": {"orthographic": true, "orthographicSize": 360}},
        {"name": "Hud", "Canvas": {"mode": "Camera", "camera": "Eye"}, "children": [
            {"name": "Back", "stretch": true, "Image": {"color": "#246"}},
            {"name": "Line", "size": [600, 100], "Text": {"fontSize": 40}}]}]})");
    const auto layer = std::make_shared<RenderTexture>(1280, 720);
    rig.GetComponentInChildren<Camera>()->TargetTexture = layer;
    Put<RawImage>(R"({"stretch": true, "RawImage": {}})").SetTexture(layer);
    Text& line = *rig.GetComponentInChildren<Text>();
    Screen::SetDrawing(true);
    // Returns the pixels drawn into the layer for one change of text, as the difference of a
    // running counter.
    const auto drawnFor = [&](std::string text) {
        line.SetText(std::move(text));
        const std::int64_t before = layer->Gpu().DrawnPixels();
        Step();
        return layer->Gpu().DrawnPixels() - before;
    };
    // These calls put the glyphs of both words into the atlas and get the first full drawing out
    // of the way, so the next measurement is of known glyphs alone.
    drawnFor("潮水");
    drawnFor("涨退");
    drawnFor("潮水");

    const std::int64_t known = drawnFor("涨退");
    EXPECT_LT(known, layer->Area().PixelCount() / 4);
    // The second character is new here. Known glyphs cost under a quarter of the layer, so twice
    // that stays under half of it, and a whole redraw would fail.
    EXPECT_LT(drawnFor("潮汐"), 2 * known) << "new glyphs in the middle of the layer's pass";
}

TEST_F(TextTest, AFaceReadsItsGlyphNamesOnlyOnceADigitIsAskedOfItAndThenOnceForAll) {
    // The Chinese face has some fifty thousand glyphs; the book face's digits serve every text before it is asked.
    const std::int64_t before = FontFace::NamesRead();
    const FontFace chinese("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    const FontFace book("/usr/share/fonts/truetype/vollkorn/Vollkorn-Regular.ttf");
    EXPECT_NE(chinese.GlyphOf(U'潮'), FontFace::MISSING_GLYPH);
    EXPECT_NE(book.GlyphOf(U'T'), FontFace::MISSING_GLYPH);
    EXPECT_EQ(FontFace::NamesRead(), before);

    const unsigned zero = book.GlyphOf(U'0');
    const std::int64_t read = FontFace::NamesRead() - before;
    EXPECT_GT(read, 0);
    EXPECT_NE(book.GlyphOf(U'9'), zero);
    EXPECT_EQ(book.GlyphOf(U'0'), zero);
    // The first digit read the names, and the two later lookups added nothing to the count.
    EXPECT_EQ(FontFace::NamesRead() - before, read);
}

TEST_F(TextTest, AFontMakesItsFirstAtlasPageAsItLoadsSoThatTheFrameOfItsFirstTextNeedNot) {
    WriteAsset("Tide.json", R"({"type": "Font", "typefaces": [{"regular": "vollkorn/Vollkorn-Regular.ttf"}]})");
    const std::shared_ptr<Font> font = Resources::Load<Font>("Tide");
    ASSERT_TRUE(font->Atlas().HasTexture());
    // False means that nothing was left to send: loading the font has already put the page on the
    // device.
    EXPECT_FALSE(font->Atlas().CurrentTexture()->SendToDevice()) << "the page is not on the device yet";
}

TEST_F(TextTest, ALaterFaceGivesWhatItAsksForFirstAndOtherwiseOnlyWhatTheFacesBeforeItLack) {
    WriteAsset("Mixed.json", R"({"type": "Font", "typefaces": [
        {"regular": "vollkorn/Vollkorn-Regular.ttf"}, {"regular": "wqy/wqy-microhei.ttc", "first": "“”"}]})");
    const std::shared_ptr<Font> font = Resources::Load<Font>("Mixed");
    const FontFace* book = font->FindGlyph(U'A', false, false).Face;
    const FontFace* chinese = font->FindGlyph(U'潮', false, false).Face;
    // Were both characters served by one face, the comparisons below would prove nothing.
    ASSERT_NE(book, chinese);
    EXPECT_EQ(font->FindGlyph(U'“', false, false).Face, chinese);
    EXPECT_EQ(font->FindGlyph(U'”', true, false).Face, chinese);
    // The digit is not among the marks the second face asks for, so the order of the faces
    // decides.
    EXPECT_EQ(font->FindGlyph(U'1', false, false).Face, book);
    EXPECT_EQ(font->FindGlyph(U'‘', false, false).Face, book) << "a mark that it does not ask for";
}

TEST_F(TextTest, AFontWithAMissingFileIsAContentError) {
    WriteAsset("Broken.json", R"({"type": "Font", "typefaces": [{"regular": "Nowhere.ttf"}]})");
    EXPECT_THAT([] { Resources::Load<Font>("Broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Nowhere.ttf")));
}

}  // namespace
}  // namespace Engine
