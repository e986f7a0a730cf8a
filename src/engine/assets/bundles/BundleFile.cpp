/*
 * Packs a bundle into one string and unpacks it again. Encode writes the index and contents first
 * and then puts a heading with their checksum on top; Decode takes the same parts off the front of
 * a view and gives up at the first that does not fit.
 */
#include "engine/assets/bundles/BundleFile.h"

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/system/Checksums.h"

namespace Engine {
namespace {

std::string HeadingFor(std::string_view body) { return fmt::format("MARLO BUNDLE 1 {:08x}", Crc32(body)); }

// With no newline left, the line is all that remains, and the min keeps the removal within the
// view.
std::string_view TakeLine(std::string_view& bytes) {
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    return line;
}

}  // namespace

std::string BundleFile::Encode() const {
    Json files = Json::Array();
    std::string contents;
    for (const Entry& entry : entries) {
        files.Add(Json::Members{{"path", entry.path}, {"size", entry.bytes.size()}});
        contents += entry.bytes;
    }
    const std::string body = Json(Json::Members{{"name", name}, {"files", files}}).Dump() + '\n' + contents;
    return HeadingFor(body) + '\n' + body;
}

std::optional<BundleFile> BundleFile::Decode(std::string_view bytes) {
    // TakeLine has moved `bytes` past the heading before the checksum is computed, so it covers
    // just the rest.
    if (const std::string_view heading = TakeLine(bytes); heading != HeadingFor(bytes)) {
        return std::nullopt;
    }
    try {
        const Json index = Json::Parse(TakeLine(bytes));
        BundleFile bundle{index["name"].AsString()};
        for (const Json& file : index["files"].AsArray()) {
            const auto size = static_cast<std::size_t>(file["size"].AsInteger());
            // A negative size has become a huge unsigned one by now, so the first test refuses it
            // too.
            if (size > bytes.size() || !Files::IsSafeRelativePath(file["path"].AsString())) {
                return std::nullopt;
            }
            bundle.entries.push_back({file["path"].AsString(), std::string(bytes.substr(0, size))});
            bytes.remove_prefix(size);
        }
        return bundle;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Engine
