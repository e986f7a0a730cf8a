#pragma once

#include <string>

#include "services/events/ActionEvent.h"

namespace Marlo::Panoramics {

/// Gives the views the tint and the bloom of a room in a chapter. A room without an entry keeps the last ones.
class PanoramicPostEffect : public Object {
public:
    PanoramicPostEffect();

    void UpdatePostEffectBy(const std::string& panoramic) const;
    void UpdatePostEffectBy(Chapter chapter) const;

private:
    void OnChapterChanged(const ChapterChangeEvent& event) const { UpdatePostEffectBy(event.NextChapter); }
    static void UpdatePostEffect(const std::string& panoramic, Chapter chapter);
};

}  // namespace Marlo::Panoramics
