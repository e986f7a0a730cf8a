/*
 * Turns a tagged source into a flat list of characters that carry their whole look. Parse walks
 * the source from the front and offers what stands between angle brackets to a TagReader, which
 * keeps a stack of open tags; a character takes its style from that stack as it is read. Link
 * values go to a list of their own, and characters hold indices into it. Plain leaves tags in as
 * text and gives default looks.
 */
#include "engine/canvas/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

constexpr float LARGEST_TAG_SIZE = 1000.0f;

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

constexpr std::array<NamedColor, 11> NAMED_COLORS{{{"black", "#000000"},
                                                   {"white", "#ffffff"},
                                                   {"grey", "#808080"},
                                                   {"red", "#ff0000"},
                                                   {"green", "#008000"},
                                                   {"blue", "#0000ff"},
                                                   {"yellow", "#ffff00"},
                                                   {"cyan", "#00ffff"},
                                                   {"magenta", "#ff00ff"},
                                                   {"orange", "#ffa500"},
                                                   {"purple", "#800080"}}};

// The number must take up the whole text, so "12px" gives none.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

// A text that is no known name goes to Color::Parse as it stands.
std::optional<Color> ParseColor(std::string_view text) {
    const auto named = std::ranges::find(NAMED_COLORS, text, &NamedColor::name);
    return Color::Parse(named != NAMED_COLORS.end() ? named->hex : text);
}

std::string_view Unquote(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// Follows the tags that are open while a text is read.
class TagReader {
public:
    TagReader(float fontSize, std::vector<std::string>& links) : m_fontSize(fontSize), m_links(links) {}

    /// Applies what stands between the angle brackets; false when that is no tag.
    bool Read(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        // Splits at the first equals sign, so a link's value may hold more of them.
        const std::size_t equals = tag.find('=');
        const bool hasValue = equals != std::string_view::npos;
        return Open(tag.substr(0, equals), hasValue ? Unquote(tag.substr(equals + 1)) : "");
    }

    StyledCharacter Style(char32_t code) const {
        StyledCharacter character{.code = code};
        // Runs from the outermost tag to the innermost, so the inner colour, size or link wins,
        // while bold, italic and underline add up.
        for (const OpenTag& tag : m_open) {
            character.bold |= tag.name == "b";
            character.italic |= tag.name == "i";
            character.underline |= tag.name == "u";
            character.color = tag.color ? tag.color : character.color;
            character.sizeScale = tag.sizeScale.value_or(character.sizeScale);
            character.link = tag.link.value_or(character.link);
        }
        return character;
    }

private:
    struct OpenTag {
        // Points into the source given to Parse, which must outlive the reader.
        std::string_view name;
        std::optional<Color> color{};
        std::optional<float> sizeScale{};
        std::optional<int> link{};
    };

    bool Open(std::string_view name, std::string_view value) {
        OpenTag tag{.name = name};
        if (name == "color") {
            tag.color = ParseColor(value);
        } else if (name == "size") {
            if (const auto size = ParseNumber(value); size && *size > 0 && *size <= LARGEST_TAG_SIZE) {
                // A size of 30 in a text of size 20 gives 1.5; nested sizes replace each other
                // rather than multiply.
                tag.sizeScale = *size / m_fontSize;
            }
        } else if (name == "link" && !value.empty()) {
            tag.link = static_cast<int>(m_links.size());
            m_links.emplace_back(value);
        }
        // A switch takes no value: "b=1" opens nothing and stays text.
        const bool isSwitch = value.empty() && (name == "b" || name == "i" || name == "u");
        if (!isSwitch && !tag.color && !tag.sizeScale && !tag.link) {
            return false;
        }
        m_open.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        // Tags may overlap: closing b while a later i is open takes out b alone and leaves i.
        const auto innermost = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &OpenTag::name);
        if (innermost == m_open.rend()) {
            return false;
        }
        // base() points one past a reverse iterator's element, so the step comes first to erase
        // the match itself.
        m_open.erase(std::next(innermost).base());
        return true;
    }

    float m_fontSize;
    std::vector<std::string>& m_links;
    std::vector<OpenTag> m_open;
};

}  // namespace

RichText RichText::Parse(std::string_view source, float fontSize) {
    RichText text;
    TagReader tags(fontSize, text.links);
    while (!source.empty()) {
        // An opening bracket with no closing one after it is ordinary text.
        const std::size_t tagEnd = source.front() == '<' ? source.find('>') : std::string_view::npos;
        // When the tag is refused, only its opening bracket becomes a character and reading goes
        // on right behind it, so a real tag further in is still found.
        if (tagEnd != std::string_view::npos && tags.Read(source.substr(1, tagEnd - 1))) {
            source.remove_prefix(tagEnd + 1);
        } else {
            text.characters.push_back(tags.Style(Utf8::TakeFirst(source)));
        }
    }
    return text;
}

RichText RichText::Plain(std::string_view source) {
    RichText text;
    while (!source.empty()) {
        text.characters.push_back({.code = Utf8::TakeFirst(source)});
    }
    return text;
}

}  // namespace Engine
