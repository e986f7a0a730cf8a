#pragma once

#include "bake/Baker.h"
#include "bake/picture/Drawing.h"

namespace Bake {

/// What all drawings share: the stylesheet `Style/Palette.css`, and the symbols in the `Style/` folder's SVG files.
class Style {
public:
    /// Throws, naming the file, when one is broken or two give a symbol the same id.
    explicit Style(const Path& contentFolder);

    /// True for the style folder's files, which are not shipped.
    static bool Owns(const Source& source);

    /// Makes a drawing of some markup from `file`. Ids are looked up in that file and then among the symbols; only
    /// what is used goes in, so a change to a symbol re-bakes only its users. Throws for an unknown id or class.
    /// Shapes get the ink line unless the look is `Clean` or `Map`.
    Drawing Compose(const SvgFile& file, const std::string& markup, Look look) const;

private:
    std::string Definitions(const SvgFile& file, const std::string& markup) const;
    void CheckClasses(const SvgFile& file, const std::string& markup) const;

    std::string m_css;
    std::map<std::string, std::string> m_symbols;
};

}  // namespace Bake
