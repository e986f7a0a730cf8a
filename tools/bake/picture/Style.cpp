/*
 * Builds self-contained SVG documents out of pieces of markup. The constructor gathers the shared
 * stylesheets and symbols once, and Compose only reads them. Compose first adjusts the markup's
 * lines, then lets Definitions collect what it refers to, checks the classes of both, and at last
 * relights the whole document. References and classes are found by searching the text, so they
 * must be written in the exact forms that Between is given.
 */
#include "bake/picture/Style.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "bake/FileIo.h"
#include "bake/picture/Light.h"

namespace Bake {

namespace {

constexpr std::string_view STYLE_FOLDER = "Style/";
constexpr double INK_WIDTH = 3;          ///< As in the stylesheet.
constexpr double LINE_STEADINESS = 0.6;  ///< At 0 a line scales with its shape; at 1 it keeps its width.

/// Every stretch of `text` that lies between `opening` and `closing`.
std::vector<std::string> Between(const std::string& text, std::string_view opening, char closing) {
    std::vector<std::string> found;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        // Without a closing character the stretch runs to the end of the text.
        found.push_back(text.substr(at, text.find(closing, at) - at));
    }
    return found;
}

// Finds `href="#id"`, also behind a prefix as in `xlink:href`, and `url(#id)` without quotes.
std::vector<std::string> ReferencesIn(const std::string& markup) {
    std::vector<std::string> ids = Between(markup, "href=\"#", '"');
    const std::vector<std::string> urls = Between(markup, "url(#", ')');
    ids.insert(ids.end(), urls.begin(), urls.end());
    return ids;
}

bool DefinesClass(const std::string& css, const std::string& name) {
    const std::string selector = "." + name;
    for (size_t at = css.find(selector); at != std::string::npos; at = css.find(selector, at + 1)) {
        const unsigned char next = css[at + selector.size()];
        // The name must end here, or "ink" would pass for defined where there is only `.inked` or
        // `.ink-thin`. At the end of the text the next character reads as a null, which counts as
        // an end.
        if (!std::isalnum(next) && next != '-') {
            return true;
        }
    }
    return false;
}

/// Lets the ink line of a scaled `<use>` follow only a little of the scale, as it would from one pen.
std::string WithSteadyLines(std::string markup) {
    constexpr std::string_view USE = "<use ";
    constexpr std::string_view SCALE = "scale(";
    for (size_t at = markup.find(USE); at != std::string::npos; at = markup.find(USE, at + 1)) {
        const std::string tag = markup.substr(at, markup.find('>', at) - at);
        const size_t scaleAt = tag.find(SCALE);
        if (scaleAt == std::string::npos || tag.find("stroke-width") != std::string::npos) {
            continue;
        }
        // Only the first factor counts, and its sign, which mirrors, does not. A scale that is
        // zero or unreadable gives 0 here and leaves the tag alone, as the width is divided by it.
        const double scale = std::abs(std::strtod(tag.c_str() + scaleAt + SCALE.size(), nullptr));
        if (scale > 0) {
            // At scale 4 the width is 3 / 4^0.6, about 1.31, which the scale then draws as about
            // 5.2: between the steady 3 and the fully scaled 12.
            const double width = INK_WIDTH / std::pow(scale, LINE_STEADINESS);
            markup.insert(at + USE.size(), fmt::format(R"(stroke-width="{:.2f}" )", width));
        }
    }
    return markup;
}

/// The root's attributes that its shapes inherit, such as a stroke width.
std::string InheritedAttributes(const SvgElement& root) {
    // A piece is drawn under a new root, so without these it would lose what the source's root
    // passed on. The prefixes also take in such names as `fill-opacity` and `stroke-width`.
    std::string text;
    for (const auto& [name, value] : root.attributes) {
        if (name == "class" || name == "color" || name.starts_with("fill") || name.starts_with("stroke") ||
            name == "font-size" || name == "text-anchor" || name == "shape-rendering") {
            text += fmt::format(R"( {}="{}")", name, value);
        }
    }
    return text;
}

}  // namespace

Style::Style(const Path& contentFolder) {
    for (const Path& file : ListFiles(contentFolder / STYLE_FOLDER)) {
        try {
            if (file.extension() == ".css") {
                m_css += ReadFile(file);
            } else if (file.extension() == ".svg") {
                SvgFile library = SvgFile::Read(file);
                m_symbols.merge(library.byId);
                // A merge leaves behind the entries whose ids are already taken, so whatever
                // remains is a duplicate.
                if (!library.byId.empty()) {
                    throw std::runtime_error("another file has the id \"" + library.byId.begin()->first + "\" too");
                }
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}{}: {}", STYLE_FOLDER, file.filename().string(), error.what()));
        }
    }
}

bool Style::Owns(const Source& source) { return source.name.starts_with(STYLE_FOLDER); }

Drawing Style::Compose(const SvgFile& file, const std::string& markup, Look look) const {
    const std::string body =
        fmt::format(R"(<g id="_drawing"{}>{}</g>)", InheritedAttributes(file.root), WithSteadyLines(markup));
    // Comes after the body is complete, because it follows the body's references. Only the body
    // got steady lines; a `<use>` inside a definition keeps its own.
    const std::string definitions = Definitions(file, body);
    CheckClasses(file, definitions + body);
    const bool isInked = look == Look::Gouache || look == Look::Grain;
    const Box& box = file.viewBox;
    // The file's css goes in as it stands, since it still has its `<style>` tags. It follows the
    // shared stylesheet, so of two equally specific rules the file's wins.
    std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(viewBox="{} {} {} {}" overflow="visible" class="{}">)"
        "<style><![CDATA[{}]]></style>{}<defs>{}</defs>{}</svg>",
        box.left, box.top, box.width, box.height, isInked ? "inked" : "", m_css, file.css, definitions, body);
    return {Relight(std::move(document), file.root.Attribute("data-light")), box};
}

std::string Style::Definitions(const SvgFile& file, const std::string& markup) const {
    std::string definitions;
    std::vector<std::string> wanted = ReferencesIn(markup);
    const std::vector<std::string> ownIds = Between(markup, " id=\"", '"');
    // Ids that the markup itself defines count as present, so they are not defined a second time.
    std::set<std::string> present(ownIds.begin(), ownIds.end());
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // An id is marked before its own references are queued, so symbols that refer to each
        // other in a circle do not loop for ever.
        if (!present.insert(id).second) {
            continue;
        }
        // The file's own ids win over the symbols, even for a reference made from within a symbol.
        const auto& library = file.byId.contains(id) ? file.byId : m_symbols;
        const auto found = library.find(id);
        if (found == library.end()) {
            throw std::runtime_error("neither this file nor the style folder has the id \"" + id + "\"");
        }
        definitions += found->second;
        std::ranges::move(ReferencesIn(found->second), std::back_inserter(wanted));
    }
    return definitions;
}

void Style::CheckClasses(const SvgFile& file, const std::string& markup) const {
    std::set<std::string> names;
    for (const std::string& list : Between(markup, " class=\"", '"')) {
        std::istringstream words(list);
        for (std::string name; words >> name;) {
            names.insert(name);
        }
    }
    for (const std::string& name : names) {
        if (!DefinesClass(m_css, name) && !DefinesClass(file.css, name)) {
            throw std::runtime_error("no stylesheet has the class \"" + name + "\"");
        }
    }
}

}  // namespace Bake
