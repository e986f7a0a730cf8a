/*
 * Loads a picture's optional settings file over a struct that starts with its defaults, using the
 * JSON names registered here.
 */
#include "engine/render/PictureSettings.h"

#include "engine/assets/Resources.h"

namespace Engine {

void PictureSettings::Reflect(TypeBuilder<PictureSettings>& type) {
    type.Field("pivot", &PictureSettings::Pivot)
        .Field("border", &PictureSettings::Border)
        .Field("pixelsPerUnit", &PictureSettings::PixelsPerUnit)
        .Field("filter", &PictureSettings::Filter)
        .Field("wrap", &PictureSettings::Wrap);
}

PictureSettings PictureSettings::Of(const std::string& resourcePath) {
    PictureSettings settings;
    if (const auto file = Resources::FindFile(resourcePath + FILE_ENDING)) {
        Reader reader(resourcePath + FILE_ENDING);
        // A file that is found but cannot be read is parsed as empty text, not treated as absent.
        reader.At({}, [&] { ReadValue(settings, Json::Parse(Files::Read(*file).value_or("")), reader); });
        if (settings.PixelsPerUnit <= 0) {
            reader.Fail("pixelsPerUnit must be above 0");
        }
    }
    return settings;
}

}  // namespace Engine
