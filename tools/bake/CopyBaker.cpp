#include "bake/CopyBaker.h"

#include "bake/FileIo.h"
#include "bake/picture/Style.h"

namespace Bake {

bool CopyBaker::Accepts(const Source& source) const { return !Style::Owns(source); }

std::vector<Job> CopyBaker::Plan(const Source& source) const {
    const std::string bytes = ReadFile(source.file);
    return {{.outputs = {source.name},
             .inputs = bytes,
             .run = [bytes, name = source.name](const Path& folder) { WriteFile(folder / name, bytes); },
             .isWorthCaching = false}};
}

}  // namespace Bake
