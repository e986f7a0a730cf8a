#pragma once

#include "engine/assets/bundles/Hash128.h"
#include "framework/Orvin.h"

namespace Orvin::AssetBundle {

/// The stage at which a bundle is downloaded. A download of one stage takes the earlier ones too.
enum class AssetBundlePackageType { Initial, FirstDownload, Remain };
REFLECT_ENUM(AssetBundlePackageType, Initial, FirstDownload, Remain)

struct AssetBundleCatalog {
    std::string AssetBundleName;  ///< Also its path below a bundle folder; a variant follows a dot.
    AssetBundlePackageType PackageType = AssetBundlePackageType::Initial;
    Hash128 Hash;
    std::uint32_t Crc = 0;
    float FileSize = 0;  ///< In any one unit; it orders downloads and weighs progress.
};

/// The bundles of one source, in the order in which they were first set. As text, each is five lines.
class AssetBundleCatalogs {
public:
    static constexpr int CATALOG_LINE_NUM = 5;

    /// Replaces the table. Throws `std::invalid_argument`, and changes nothing, for a number that does not parse or a
    /// name that would lead out of a folder.
    void Load(std::string_view text);
    std::string GetText() const;

    int Count() const { return static_cast<int>(m_catalogs.size()); }
    const AssetBundleCatalog* GetCatalog(std::string_view name) const;
    bool Contains(std::string_view name) const { return GetCatalog(name) != nullptr; }
    void SetCatalog(AssetBundleCatalog catalog);
    bool RemoveCatalog(std::string_view name);
    void Clear() { m_catalogs.clear(); }

    std::vector<std::string> GetAllAssetBundleNames() const;
    /// Of that stage alone.
    std::vector<std::string> GetAssetBundleNames(AssetBundlePackageType packageType) const;

    auto begin() const { return m_catalogs.begin(); }
    auto end() const { return m_catalogs.end(); }

private:
    std::vector<AssetBundleCatalog> m_catalogs;
};

/// Records that the packaging settings add or remove together.
struct AssetBundleCatalogGroup {
    std::string GroupName;
    std::vector<AssetBundleCatalog> Catalogs;
    bool IsCollapsed = true;
    float FileSize = 0;

    /// Ignores none, and a name that is there already.
    void Add(const AssetBundleCatalog* catalog);
};

class AssetBundleHelper : public Component {
public:
    /// The name up to its second slash.
    static std::string GetGroupName(std::string_view assetBundleName);
};

}  // namespace Orvin::AssetBundle
