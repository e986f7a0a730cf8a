/*
 * Holds the table of bundle records and converts it to and from text, five lines to a record.
 * Lookups go by name through a linear search, and setting a name again replaces its record, so
 * names stay unique.
 */
#include "framework/resources/bundles/AssetBundleCatalogs.h"

#include <charconv>

#include "framework/util/StringHelper.h"

namespace Orvin::AssetBundle {
namespace {

template <class T>
T ParseNumber(std::string_view line) {
    line = StringHelper::Trim(line);
    T number{};
    const auto [end, error] = std::from_chars(line.begin(), line.end(), number);
    // The whole trimmed line has to be a number in the range of T: "12x" fails because parsing
    // stops at the x, and "70000" is too large for 16 bits. The last test turns away "inf" and
    // "nan", which from_chars accepts for floats.
    if (error != std::errc() || end != line.end() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no number of a catalog", line));
    }
    return number;
}

}  // namespace

REGISTER_TYPE(AssetBundleHelper, Component);

void AssetBundleCatalogs::Load(std::string_view text) {
    std::vector<std::string> lines = StringHelper::Split(text, '\n');
    // Blank lines are dropped before counting, so they do not shift the fields of a record.
    std::erase(lines, "");

    // Filled on the side and moved over at the end, so a throw halfway leaves the present table
    // untouched.
    AssetBundleCatalogs parsed;
    // Compares the lines left before stepping, so line never passes the end. Twelve lines give two
    // records, and the last two lines are ignored.
    for (auto line = lines.begin(); lines.end() - line >= CATALOG_LINE_NUM; line += CATALOG_LINE_NUM) {
        if (!Files::IsSafeRelativePath(line[0])) {
            throw std::invalid_argument(fmt::format("\"{}\" is no name for a bundle", line[0]));
        }
        parsed.SetCatalog({line[0], static_cast<AssetBundlePackageType>(ParseNumber<std::uint16_t>(line[1])),
                           Hash128::Parse(line[2]), ParseNumber<std::uint32_t>(line[3]), ParseNumber<float>(line[4])});
    }
    *this = std::move(parsed);
}

std::string AssetBundleCatalogs::GetText() const {
    std::string text;
    for (const AssetBundleCatalog& catalog : m_catalogs) {
        // The order of the fields must match the indexes that Load reads.
        text += fmt::format("{0}\n{1}\n{2}\n{3}\n{4}\n", catalog.AssetBundleName, static_cast<int>(catalog.PackageType),
                            catalog.Hash.ToString(), catalog.Crc, catalog.FileSize);
    }
    return text;
}

// The pointer leads into the vector, so it holds only until the table is changed.
const AssetBundleCatalog* AssetBundleCatalogs::GetCatalog(std::string_view name) const {
    const auto found = std::ranges::find(m_catalogs, name, &AssetBundleCatalog::AssetBundleName);
    return found == m_catalogs.end() ? nullptr : &*found;
}

void AssetBundleCatalogs::SetCatalog(AssetBundleCatalog catalog) {
    const auto found = std::ranges::find(m_catalogs, catalog.AssetBundleName, &AssetBundleCatalog::AssetBundleName);
    (found == m_catalogs.end() ? m_catalogs.emplace_back() : *found) = std::move(catalog);
}

bool AssetBundleCatalogs::RemoveCatalog(std::string_view name) {
    return std::erase_if(m_catalogs, [name](const auto& catalog) { return catalog.AssetBundleName == name; }) > 0;
}

std::vector<std::string> AssetBundleCatalogs::GetAllAssetBundleNames() const {
    std::vector<std::string> names;
    std::ranges::transform(m_catalogs, std::back_inserter(names), &AssetBundleCatalog::AssetBundleName);
    return names;
}

std::vector<std::string> AssetBundleCatalogs::GetAssetBundleNames(AssetBundlePackageType packageType) const {
    std::vector<std::string> names = GetAllAssetBundleNames();
    // The names come from this same table, so GetCatalog finds each of them.
    std::erase_if(names, [&](const std::string& name) { return GetCatalog(name)->PackageType != packageType; });
    return names;
}

void AssetBundleCatalogGroup::Add(const AssetBundleCatalog* catalog) {
    if (catalog && std::ranges::count(Catalogs, catalog->AssetBundleName, &AssetBundleCatalog::AssetBundleName) == 0) {
        Catalogs.push_back(*catalog);
        // Added only together with a new record, which keeps the total in step with the list.
        FileSize += catalog->FileSize;
    }
}

std::string AssetBundleHelper::GetGroupName(std::string_view assetBundleName) {
    // "ui/menu/icons" gives "ui/menu". With fewer than two slashes the search ends in npos and the
    // whole name is returned; for "ui" the inner npos + 1 wraps to 0, which simply searches from
    // the start.
    return std::string(assetBundleName.substr(0, assetBundleName.find('/', assetBundleName.find('/') + 1)));
}

}  // namespace Orvin::AssetBundle
