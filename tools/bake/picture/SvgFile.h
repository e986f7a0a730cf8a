#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Bake {

/// A rectangle in an SVG's own units, y down.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// An element of an SVG file, with its markup as text.
struct SvgElement {
    std::string tag;
    std::string markup;
    std::map<std::string, std::string> attributes;

    /// Empty when the element does not have it.
    std::string Attribute(const std::string& name) const;

    /// The attribute as a list of exactly `count` numbers. Throws otherwise.
    std::vector<double> Numbers(const std::string& name, size_t count) const;
    double Number(const std::string& name, double fallback) const;
    Box BoxAttribute(const std::string& name) const;
};

/// An SVG source taken apart, so that its pieces can be drawn on their own.
struct SvgFile {
    /// Throws, with the line, when the file is not well-formed or has no size.
    static SvgFile Read(const std::filesystem::path& file);

    SvgElement root;  ///< Attributes only.
    Box viewBox;
    std::vector<SvgElement> children;         ///< What the root draws, back to front.
    std::string css;                          ///< The file's own style elements.
    std::map<std::string, std::string> byId;  ///< The markup of every element that has an id.

    /// The markup of all the children.
    std::string Body() const;
};

}  // namespace Bake
