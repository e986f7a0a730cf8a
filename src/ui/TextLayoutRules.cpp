// What `marlo-bake check` asks of the texts as they are laid out in their boxes.

#include <cwctype>
#include <functional>
#include <map>

#include "engine/assets/ContentCheck.h"
#include "engine/canvas/Text.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Template.h"
#include "framework/csv/CsvReader.h"
#include "services/language/LanguageComponents.h"
#include "services/language/LanguageSetting.h"
#include "services/settings/SettingManager.h"
#include "ui/notebook/ItemSetting.h"

namespace Marlo {
namespace {

/// The canvas at the screen proportions that the game is played at, 16:9 and 19.5:9.
constexpr Vec2 CANVASES[] = {{1920, 1080}, {2340, 1080}};

using KeyTest = std::function<bool(const std::string& key)>;

/// Texts that code puts into a box.
struct FilledBox {
    std::string_view Template;
    std::string_view Path;  ///< Below the template's root; empty for the root.
    KeyTest Shows;
};

KeyTest StartsWithOneOf(std::initializer_list<std::string_view> prefixes) {
    return [starts = std::vector(prefixes)](const std::string& key) {
        return std::ranges::any_of(starts, [&](std::string_view start) { return key.starts_with(start); });
    };
}

/// A line that is spoken, or shown for a time, as those of a puzzle in the notebook.
bool IsVoiced(const std::string& key) {
    auto& languages = Languages::LanguageManager::I();
    return !languages.GetVoiceKey(key).empty() || languages.GetOSTime(key) > 0;
}

/// An item's description, where a tap on the item shows it.
KeyTest IsDescriptionShownAs(UI::ItemClickType type) {
    return [type](const std::string& key) {
        return std::ranges::any_of(SettingManager::I().ItemInfos(), [&](const UI::ItemInfo& item) {
            return item.ClickType == type && key == Languages::LanguageManager::GetItemDescKey(item.Key);
        });
    };
}

bool IsItemTitle(const std::string& key) { return key.starts_with("Item/") && key.ends_with("/Title"); }

/// Every spoken line, the item card, the quote and the dialog.
const std::vector<FilledBox>& FilledBoxes() {
    static const std::vector<FilledBox> boxes{
        {"UI/Overlays/Line", "", StartsWithOneOf({"NPC/", "Puzzle/", "Painting/", "Story/", "Memory/", "Hint/"})},
        {"UI/Overlays/Line", "", IsVoiced},
        {"UI/Overlays/Line", "", IsDescriptionShownAs(UI::ItemClickType::OS)},
        {"UI/Notebook/ItemPage", "Description/Texts/Words", IsDescriptionShownAs(UI::ItemClickType::DescPage)},
        {"UI/Notebook/ItemPage", "Description/Texts/Title", IsItemTitle},
        {"UI/Notebook/ItemPage", "Card/Texts/Title", IsItemTitle},
        {"UI/Ingame", "Quote", StartsWithOneOf({"Quote/"})},
        {"UI/Overlays/Dialog", "Box/Message", StartsWithOneOf({"Dialog/", "Outgame/Dialog/", "Ending/SkipQuestion"})},
    };
    return boxes;
}

bool IsIdeograph(char32_t code) { return (code >= 0x3400 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff); }

/// A text of more than one line whose last one holds a single ideograph and punctuation, as "道。".
bool EndsWithLoneIdeograph(const std::vector<std::string>& lines) {
    if (lines.size() < 2) {
        return false;
    }
    const std::u32string last = Utf8::Decode(lines.back());
    const auto isPunctuation = [](char32_t code) { return !IsIdeograph(code) && !std::iswalnum(code); };
    return std::ranges::count_if(last, IsIdeograph) == 1 &&
           std::ranges::all_of(last, [&](char32_t code) { return IsIdeograph(code) || isPunctuation(code); });
}

/// The box's size on a canvas of that size, were the template's root laid on the whole canvas.
Vec2 SizeOn(const Transform& box, Vec2 canvas) {
    const Vec2 parent = box.Parent() ? SizeOn(*box.Parent(), canvas) : canvas;
    return parent * (box.AnchorMax() - box.AnchorMin()) + box.SizeDelta();
}

class LoneIdeographCheck {
public:
    explicit LoneIdeographCheck(ContentCheck& check) : m_check(check) {}

    void Run() {
        for (const Languages::LanguageInfo& info : SettingManager::I().LanguageSetting().Infos) {
            const auto type = Resources::Load<Languages::LanguageTypeSetting>(info.Path);
            if (type && type->Message && type->Font) {
                ReadTexts(*type->Message);
                m_font = type->Font;
                m_language = info.Key;
                CheckBoxes();
            }
        }
    }

private:
    void ReadTexts(const TextAsset& table) {
        m_texts.clear();
        std::optional<CsvReader::Fault> fault;
        for (const CsvReader::Row& row : CsvReader::ReadChecked(table.Text(), fault)) {
            if (row.size() > 1) {
                m_texts.emplace(row[0], row[1]);
            }
        }
    }

    void CheckBoxes() {
        for (const std::string& file : Resources::ListFiles("")) {
            if (file.ends_with(".template.json")) {
                CheckTemplate(file.substr(0, file.size() - std::string_view(".template.json").size()));
            }
        }
        for (const FilledBox& box : FilledBoxes()) {
            const auto source = Resources::Load<Template>(std::string(box.Template));
            const SceneObject* object = !source            ? nullptr
                                        : box.Path.empty() ? &source->Prototype()
                                                           : source->Prototype().Find(box.Path);
            const Text* text = object ? object->GetComponent<Text>() : nullptr;
            if (!text) {
                m_check.Report(fmt::format("{}.template.json", box.Template), fmt::format("has no text {}", box.Path));
                continue;
            }
            for (const auto& [key, shown] : m_texts) {
                if (box.Shows(key)) {
                    CheckText(box.Template, *text, key);
                }
            }
        }
    }

    void CheckTemplate(const std::string& path) {
        const auto source = Resources::Load<Template>(path);
        for (const auto* changer :
             source ? source->Prototype().GetComponentsInChildren<Languages::LanguageTextChanger>(Inactive::Include)
                    : std::vector<Languages::LanguageTextChanger*>()) {
            if (const Text* text = changer->GetComponent<Text>(); text && m_texts.contains(changer->Key)) {
                CheckText(path, *text, changer->Key);
            }
        }
    }

    /// Lays the text out as the box shows it, on each canvas.
    void CheckText(std::string_view path, const Text& box, const std::string& key) {
        for (const Vec2 canvas : CANVASES) {
            SceneObject measure("Measure");
            Text& text = measure.AddComponent<Text>();
            text.Style = box.Style;
            text.SetFont(m_font);
            measure.GetTransform().SetSizeDelta(SizeOn(box.GetTransform(), canvas));
            text.SetText(m_texts.at(key));
            if (const std::vector<std::string> lines = text.ShownLines(); EndsWithLoneIdeograph(lines)) {
                m_check.Report(fmt::format("{}.template.json", path),
                               fmt::format("{} in {}, on a canvas {} wide, ends on a line of its own: \"{}\"", key,
                                           m_language, canvas.x, lines.back()));
                return;
            }
        }
    }

    ContentCheck& m_check;
    std::map<std::string, std::string> m_texts;
    std::shared_ptr<Font> m_font;
    std::string m_language;
};

void CheckLoneIdeographs(ContentCheck& check) { LoneIdeographCheck(check).Run(); }

}  // namespace

REGISTER_CONTENT_RULE(CheckLoneIdeographs);

}  // namespace Marlo
