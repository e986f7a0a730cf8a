/*
 * Checks that texts, fonts, sprites and voice times follow the chosen language, and that broken
 * tables or missing sprites cost no more than themselves. Tests write tables and pictures as
 * assets, build live components from JSON, and then switch the language through the manager, to
 * which those components listen. Errors are taken from the log as a full list, so an extra one
 * fails the test as well.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "services/language/LanguageManager.h"
#include "services/save/DeviceCacher.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using testing::ElementsAre;

class Localisation : public EngineTest {
protected:
    // The width tells the pictures apart: a sign takes the size of its sprite, so 2 or 3 shows
    // which one is in use.
    void WritePicture(std::string_view file, int width) const {
        const std::vector<std::uint8_t> png = Texture2D(width, 1).EncodeToPng();
        WriteAsset(file, std::string(png.begin(), png.end()));
    }

    static constexpr std::string_view LABEL =
        R"({"Text": {}, "LanguageText": {}, "LanguageTextChanger": {"Key": "Game/Title"}})";
};

TEST_F(Localisation, ASwitchChangesLiveTextFontAndSpriteAndPersists) {
    WritePicture("Chinese.png", 2);
    WritePicture("English.png", 3);
    const Text& text = *Make(LABEL).GetComponent<Text>();
    const SceneObject& sign = Make(R"({"Image": {}, "LanguageSpriteChangerBase": {"DefaultSpritePath": "Chinese",
                                       "Override": [{"Language": "English", "ResourcesSpritePath": "English"}]}})");
    Step();
    const std::shared_ptr<Font> firstFont = text.GetFont();
    EXPECT_EQ(text.GetText(), "潮汐之屋");
    EXPECT_EQ(sign.GetTransform().Size().x, 2);

    LanguageManager::I().ChangeLanguage(SystemLanguage::French);
    EXPECT_EQ(text.GetText(), "The Tide House");
    EXPECT_NE(text.GetFont(), firstFont);
    EXPECT_EQ(sign.GetTransform().Size().x, 3);
    Restart();
    // French was asked for, but what is stored is the language that was used in its place.
    EXPECT_EQ(DeviceCacher::Language(), "English");
}

TEST_F(Localisation, ASpriteMissingInTheNewLanguageStopsNoListenerAfterIt) {
    WritePicture("Chinese.png", 2);
    Make(R"({"Image": {}, "LanguageSpriteChangerBase": {"DefaultSpritePath": "Chinese",
             "Override": [{"Language": "English", "ResourcesSpritePath": "Missing"}]}})");
    // Made after the sign, so that it listens after the one whose sprite fails.
    const Text& text = *Make(LABEL).GetComponent<Text>();
    Step();
    EXPECT_NO_THROW(LanguageManager::I().ChangeLanguage(SystemLanguage::French));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("There is no sprite \"Missing\"")));
    EXPECT_EQ(text.GetText(), "The Tide House");
    EXPECT_EQ(LanguageManager::I().GetMessage("Game/Title"), "The Tide House");
}

TEST_F(Localisation, AnUnknownLanguageFallsBackEvenToAnEmptyTable) {
    // The fallback table is there but has nothing in it, so texts turn blank rather than keeping
    // the old language.
    WriteAsset("Languages/Tables/English.csv", "");
    const Text& text = *Make(LABEL).GetComponent<Text>();
    Step();
    LanguageManager::I().ChangeLanguage("Seagull");
    EXPECT_EQ(LanguageManager::I().Language(), "English");
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(LanguageManager::I().GetMessage("Game/Title"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Languages/Tables/English.csv: the table is empty")) << "named once";
}

TEST_F(Localisation, AShippedTableThatCannotBeReadAsWrittenIsNamedOnceWithItsLineAndReadOn) {
    // The closing quote of the second text is missing, which once made the lines after it that text.
    WriteAsset(
        "Languages/Tables/ChineseSimplified.csv",
        "\"Game/Title\",\"潮汐之屋\"\n\"Game/Hint\",\"轻触\n\"Game/Start\",\"开始\"\n\"Game/Quit\",\"离开，再见\"\n");
    LanguageManager& languages = LanguageManager::I();
    EXPECT_EQ(languages.GetMessage("Game/Title"), "潮汐之屋");
    EXPECT_EQ(languages.GetMessage("Game/Hint"), "轻触");
    EXPECT_EQ(languages.GetMessage("Game/Start"), "开始");
    EXPECT_EQ(languages.GetMessage("Game/Quit"), "离开，再见");
    EXPECT_THAT(TakeErrors(), ElementsAre("Languages/Tables/ChineseSimplified.csv: line 2: a quoted text is never "
                                          "closed, so that text is read to the end of its line"));
}

TEST_F(Localisation, BadRowsAreLoggedAndBadTimesCountAsNone) {
    WriteAsset("Languages/Tables/ChineseSimplified.csv", "a,first\nshort\na,second\n");
    // The quoted 2,5 is a single field and no number, and -1 is no valid time, so b and c both get
    // 0. The voice key of b is kept all the same.
    WriteAsset("Languages/Tables/OS.csv", "a,hum,2.5\nb,hum,\"2,5\"\nc,,-1\n");
    LanguageManager& languages = LanguageManager::I();
    // Of two rows with the same key the first wins, and a row without a comma is passed over.
    EXPECT_EQ(languages.GetMessage("a"), "first");
    EXPECT_THAT(TakeErrors(), ElementsAre("[LanguageManager] 資料有誤: short", "[LanguageManager] Key重複: a"));
    EXPECT_THAT((std::array{languages.GetOSTime("a"), languages.GetOSTime("b"), languages.GetOSTime("c")}),
                ElementsAre(2.5f, 0, 0));
    EXPECT_EQ(languages.GetVoiceKey("b"), "hum");
}

}  // namespace
}  // namespace Marlo
