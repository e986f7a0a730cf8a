// A bundle's file. The fuzzer's bytes are what follows the heading, which is made to fit them, so that they get past
// its checksum; the bytes as they are are tried too.

#include <fmt/core.h>

#include "engine/assets/bundles/BundleFile.h"
#include "engine/system/Checksums.h"
#include "fuzz/Fuzzing.h"

namespace Fuzzing {

using Engine::BundleFile;

std::vector<std::string> Seeds() {
    const std::string bytes = BundleFile{"ui/menu.zh", {{"Menu.json", "{}"}, {"Art/Sea.png", "\x89PNG"}}}.Encode();
    return {bytes.substr(bytes.find('\n') + 1)};
}

void Test(std::string_view bytes) {
    BundleFile::Decode(bytes);
    const std::optional<BundleFile> bundle =
        BundleFile::Decode(fmt::format("MARLO BUNDLE 1 {:08x}\n", Engine::Crc32(bytes)) + std::string(bytes));
    if (!bundle) {
        return;
    }
    const std::optional<BundleFile> again = BundleFile::Decode(bundle->Encode());
    if (!again || again->name != bundle->name || again->entries.size() != bundle->entries.size()) {
        Fail("a bundle changes when it is written and read again");
    }
}

}  // namespace Fuzzing
