#include "sdkdemo/kit/DemoImages.h"

#include <map>

#include "engine/system/Base64.h"
#include "engine/system/WebRequest.h"
#include "sdkdemo/kit/TestRows.h"

namespace Marlo::Hesk::Demo::DemoUtil {

namespace {

struct ImageCache {
    std::map<std::string, Image> _imageCache;
};

Image Blank() { return std::make_shared<Texture2D>(TestMetrics::IMAGE_H(), TestMetrics::IMAGE_H()); }

/// None unless the bytes are a picture.
Image Decode(const std::string& bytes) {
    const Image image = Blank();
    return image->LoadImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end())) ? image : nullptr;
}

Image DecodeOrBlank(const std::string& bytes) {
    const Image image = Decode(bytes);
    return image ? image : Blank();
}

}  // namespace

std::string PickNum(const HeskText& text) {
    std::string digits = OrEmpty(text);
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    return digits;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

Image Base64ToTexture(const HeskText& base64) {
    try {
        return DecodeOrBlank(Base64::Decode(OrEmpty(base64)));
    } catch (const std::invalid_argument&) {
        return Blank();
    }
}

Image LoadImage(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        throw std::runtime_error("Cannot read " + path);
    }
    return DecodeOrBlank(*bytes);
}

void SaveImage(const Texture2D& texture, const std::string& path) {
    const std::vector<std::uint8_t> png = texture.EncodeToPng();
    Files::Replace(path, std::string(png.begin(), png.end()));
}

Image GetImage(const HeskText& path) {
    auto& cache = Runtime::Service<ImageCache>()._imageCache;
    const std::string file = OrEmpty(path);
    if (!cache.contains(file) && FileExists(file)) {
        cache.emplace(file, LoadImage(file));
    }
    return cache.contains(file) ? cache.at(file) : nullptr;
}

Routine DownLoadImage(std::string url, std::string savePath, Callback<void(const Image&)> action) {
    Image image;
    if (HeskUtil::IsHttpUrl(url)) {
        const auto request = WebRequest::Get(url);
        co_await request;
        image = request->Succeeded() ? Decode(request->Body()) : nullptr;
    }
    if (action && image && !savePath.empty()) {
        SaveImage(*image, savePath);
    }
    action(image);
}

}  // namespace Marlo::Hesk::Demo::DemoUtil
