#pragma once

#include "engine/render/Texture2D.h"
#include "platform/sdk/trace/DemoUtil.h"

namespace Marlo::Hesk::Demo::DemoUtil {

using Image = std::shared_ptr<Texture2D>;

/// The digits of a text, in order.
std::string PickNum(const HeskText& text);
bool FileExists(const std::string& path);

/// A text or a file that is no PNG or JPEG gives a blank texture.
Image Base64ToTexture(const HeskText& base64);
/// Throws when the file cannot be read.
Image LoadImage(const std::string& path);
void SaveImage(const Texture2D& texture, const std::string& path);
/// Loads a path once for the run. None when there is no such file.
Image GetImage(const HeskText& path);
/// Saves the picture when a path is given. After a failure, and for an address that is not http(s), nothing is saved
/// and `action` gets none.
Routine DownLoadImage(std::string url, std::string savePath, Callback<void(const Image&)> action);

}  // namespace Marlo::Hesk::Demo::DemoUtil
