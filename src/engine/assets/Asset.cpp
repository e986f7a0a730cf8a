/*
 * Registers the basic asset types and loads .txt and .csv files as text assets.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/Resources.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadText(const Path& file, const std::string& path) {
    // Adding the extension keeps apart two files that differ in nothing else, such as a.txt and
    // a.csv.
    return std::make_shared<TextAsset>(Files::Read(file).value(), path + file.extension().string());
}

}  // namespace

REGISTER_TYPE(Asset, Object);
REGISTER_TYPE(TextAsset, Asset);
REGISTER_LOADER(TextAsset, ".txt", LoadText);
REGISTER_LOADER(TextAsset, ".csv", LoadText);

std::string Asset::Describe() const { return m_path.empty() ? Object::Describe() : m_path; }

}  // namespace Engine
