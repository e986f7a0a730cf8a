#pragma once

#include <sstream>

#include "bake/StandardBakers.h"
#include "bake/picture/Style.h"
#include "support/EngineTest.h"

namespace Bake {

/// Bakes sources of the test's own into the folder where the engine looks for assets first.
class BakeTest : public Engine::EngineTest {
protected:
    BakeTest() {
        WriteSource("Style/Palette.css", ".red { fill: #ff0000 } .green { fill: #00ff00 } .blue { fill: #0000ff }");
    }

    void WriteSource(const std::string& name, std::string_view text) const {
        Engine::Files::Replace(m_folders.content / name, text);
    }

    BakeReport RunBake() const {
        const Style style(m_folders.content);
        std::ostringstream progress;
        return BakeAll(m_folders, StandardBakers(m_folders.content, style), progress);
    }

    const BakeFolders m_folders{TempFolder() / "content", Engine::Runtime::Options().assetFolders.front(),
                                TempFolder() / "cache"};
};

}  // namespace Bake
