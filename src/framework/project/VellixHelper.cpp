#include "framework/project/VellixHelper.h"

#include "engine/render/Texture2D.h"
#include "engine/system/Screen.h"

namespace Orvin::VellixHelper {

std::shared_ptr<Texture2D> CreateTexture(Color color) {
    constexpr int SIZE = 60;
    auto texture = std::make_shared<Texture2D>(SIZE, SIZE);
    texture->Fill(Color32::From(color));
    return texture;
}

Routine Screenshot(Path path, Action callback) {
    co_await EndOfFrame();
    const std::vector<std::uint8_t> png = Screen::Capture().EncodePng();
    Files::Replace(path, std::string(png.begin(), png.end()));
    callback();
}

std::vector<Path> GetFiles(const Path& folder, std::string_view extName) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string& path = entry.path().native();
        if (entry.is_regular_file() && path.find(extName) != std::string::npos && !path.ends_with(".meta")) {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::vector<Path> GetTemplateFiles(const Path& folder) { return GetFiles(folder, ".template.json"); }

std::vector<std::shared_ptr<Template>> LoadTemplates(const Path& root, std::string_view prefix) {
    std::vector<Path> files = GetTemplateFiles(root);
    std::ranges::sort(files);
    std::vector<std::shared_ptr<Template>> templates;
    for (const Path& file : files) {
        if (file.native().find(prefix) != std::string::npos) {
            templates.push_back(std::make_shared<Template>(Json::Parse(Files::Read(file).value_or("")), file));
        }
    }
    return templates;
}

}  // namespace Orvin::VellixHelper
