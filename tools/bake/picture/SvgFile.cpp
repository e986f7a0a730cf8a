/*
 * Parses an SVG with libxml2 and copies out what the bakers need as plain strings, so the parsed
 * tree can be freed when Read returns. Read describes the root, settles the size, indexes each id
 * below the root and then sorts the root's children into styles, definitions and things to draw.
 * Definitions are not listed as children, but they can still be found through the index.
 */
#include "bake/picture/SvgFile.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "bake/FileIo.h"

namespace Bake {

namespace {

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Dumps the node without reformatting, so white space in text stays as it was. Namespaces declared
// on the root are not repeated here; whoever embeds the markup has to declare them.
std::string MarkupOf(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), &xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return Text(xmlBufferContent(buffer.get()));
}

SvgElement Describe(const xmlNode* node) {
    SvgElement element;
    element.tag = Text(node->name);
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        // The name comes without its prefix, so `xlink:href` is stored as `href`. An attribute
        // with an empty value has no child node.
        element.attributes[Text(attribute->name)] = attribute->children ? Text(attribute->children->content) : "";
    }
    return element;
}

void IndexIds(xmlNode* parent, std::map<std::string, std::string>& byId) {
    for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
        const std::string id = Describe(node).Attribute("id");
        if (!id.empty() && !byId.emplace(id, MarkupOf(node)).second) {
            throw std::runtime_error(fmt::format("line {}: the id \"{}\" is used twice", node->line, id));
        }
        // Goes down to every depth, so a nested element is stored both on its own and within its
        // parent's markup.
        IndexIds(node, byId);
    }
}

bool IsDefinition(const std::string& tag) {
    constexpr std::string_view TAGS[] = {"defs",   "symbol", "clipPath", "mask",           "pattern",
                                         "filter", "title",  "desc",     "linearGradient", "radialGradient"};
    return std::ranges::find(TAGS, tag) != std::end(TAGS);
}

}  // namespace

// Absent and empty look the same here; ask `attributes` itself where the difference matters.
std::string SvgElement::Attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

std::vector<double> SvgElement::Numbers(const std::string& name, size_t count) const {
    std::string text = Attribute(name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    // Reading stops at the first thing that is not a number, and then the end has not been
    // reached: "12px" fails although it yields one number, while "0,0 100 50" passes as four.
    if (numbers.size() != count || !stream.eof()) {
        throw std::runtime_error(
            fmt::format("<{}> needs {} plain number(s) in {}, not \"{}\"", tag, count, name, text));
    }
    return numbers;
}

double SvgElement::Number(const std::string& name, double fallback) const {
    // The fallback is for a missing attribute only; one that is present but malformed throws.
    return attributes.contains(name) ? Numbers(name, 1).front() : fallback;
}

Box SvgElement::BoxAttribute(const std::string& name) const {
    const std::vector<double> numbers = Numbers(name, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

SvgFile SvgFile::Read(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        const std::string message = error && error->message ? error->message : "the file is empty\n";
        throw std::runtime_error(
            fmt::format("line {}: {}", error ? error->line : 1, message.substr(0, message.find('\n'))));
    }

    xmlNode* rootNode = xmlDocGetRootElement(document.get());
    SvgFile svg;
    svg.root = Describe(rootNode);
    // Without a viewBox the width and height must be plain numbers. A missing one counts as 0 and
    // is refused below.
    svg.viewBox = svg.root.attributes.contains("viewBox")
                      ? svg.root.BoxAttribute("viewBox")
                      : Box{0, 0, svg.root.Number("width", 0), svg.root.Number("height", 0)};
    if (svg.root.tag != "svg" || svg.viewBox.width <= 0 || svg.viewBox.height <= 0) {
        throw std::runtime_error("the root must be an <svg> with a viewBox");
    }
    IndexIds(rootNode, svg.byId);
    for (xmlNode* node = xmlFirstElementChild(rootNode); node; node = xmlNextElementSibling(node)) {
        SvgElement child = Describe(node);
        child.markup = MarkupOf(node);
        if (child.tag == "style") {
            // Keeps the `<style>` tags. Only styles directly under the root are gathered.
            svg.css += child.markup;
        } else if (!IsDefinition(child.tag)) {
            svg.children.push_back(std::move(child));
        }
    }
    return svg;
}

std::string SvgFile::Body() const {
    std::string body;
    for (const SvgElement& child : children) {
        body += child.markup;
    }
    return body;
}

}  // namespace Bake
