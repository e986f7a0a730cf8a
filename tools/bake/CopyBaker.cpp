/*
 * Turns a source into one job that carries the file's bytes and writes them under the source's own
 * name; the bytes are also its inputs, so an edit changes the hash.
 */
#include "bake/CopyBaker.h"

#include "bake/FileIo.h"
#include "bake/picture/Style.h"

namespace Bake {

Job CopyJob(const std::string& output, const std::string& bytes) {
    return {.outputs = {output},
            .inputs = bytes,
            .run = [=](const Path& folder) { WriteFile(folder / output, bytes); },
            .isWorthCaching = false};
}

bool CopyBaker::Accepts(const Source& source) const { return !Style::Owns(source); }

std::vector<Job> CopyBaker::Plan(const Source& source) const { return {CopyJob(source.name, ReadFile(source.file))}; }

}  // namespace Bake
