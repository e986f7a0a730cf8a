/*
 * Checks packing and unpacking with gzip: the content that comes back, the size limit, and what a
 * failure leaves behind. The file functions report a failure to unpack by a log line and leave the
 * target as it was, while the in-memory one throws.
 */
#include "engine/system/Gzip.h"
#include "services/files/ZipCompresser.h"
#include "support/EngineTest.h"

namespace Marlo::Utilities {
namespace {

using namespace Engine;
using testing::HasSubstr;

class ZipCompresserTest : public EngineTest {
protected:
    const Path m_plain = TempFolder() / "plain";
    // Blanks, a hash and a percent sign would trip code that took the path for a format text or a
    // web address.
    const Path m_packed = TempFolder() / "odd name #1 100%.gzip";
    const Path m_target = TempFolder() / "target";
};

TEST_F(ZipCompresserTest, UnpackingReplacesTheWholeTarget) {
    // Each content is shorter than the one before, so a target written over but not cut would keep
    // an old tail.
    for (const std::size_t size : {10000, 8192, 0}) {
        const std::string content(size, 'x');
        Files::Replace(m_plain, content);
        ZipCompresser::CompressToFile(m_packed, m_plain);
        ZipCompresser::DecompressToFile(m_packed, m_target);
        EXPECT_EQ(Files::Read(m_target), content);
    }
}

TEST_F(ZipCompresserTest, UnpackingStopsAtTheSizeLimit) {
    const std::string packed = Gzip::Compress(std::string(100'000, 'x'));
    EXPECT_EQ(Gzip::Decompress(packed, 100'000).size(), 100'000u);
    EXPECT_THROW(Gzip::Decompress(packed, 99'999), std::runtime_error);
}

TEST_F(ZipCompresserTest, AFailureIsLoggedAndLeavesTheTargetAlone) {
    const auto expectFailure = [&](const Path& source) {
        const std::size_t linesBefore = LogLines().size();
        ZipCompresser::DecompressToFile(source, m_target);
        ASSERT_EQ(LogLines().size(), linesBefore + 1);
        EXPECT_THAT(LogLines().back(), HasSubstr(source.string()));
        EXPECT_EQ(Files::Read(m_target), "old");
    };
    Files::Replace(m_target, "old");
    expectFailure(TempFolder() / "missing");

    const std::string packed = Gzip::Compress("new content");
    // The last byte belongs to the gzip trailer, so the whole content can be unpacked before the
    // fault shows. The target must therefore not change until the end is checked.
    Files::Replace(m_packed, packed.substr(0, packed.size() - 1));
    expectFailure(m_packed);

    ZipCompresser::CompressToFile(m_target, TempFolder() / "missing");
    EXPECT_EQ(Files::Read(m_target), "old");
}

}  // namespace
}  // namespace Marlo::Utilities
