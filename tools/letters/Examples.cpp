#include "letters/Examples.h"

#include <algorithm>
#include <array>

#include "letters/Handwriter.h"
#include "recognition/LetterReading.h"

namespace Letters {
namespace {

using namespace std::string_view_literals;

/// Those that look most like A, a, C or K come up more than once.
constexpr auto OTHER_LETTERS = "BBDDDEEEFFGGGGHHHIJLLMMNNOOOPPQQQRRRRSTUUVWXXYZZbdefghmnrt"sv;
constexpr auto RUN_LETTERS = "AAAACCCCKKKKaaBDEFGHILMNOPRSTUVXZ"sv;
constexpr std::array AC_SPELLINGS{"AC"sv, "AC"sv, "AC"sv, "Ac"sv, "ac"sv};
constexpr std::array ACK_SPELLINGS{"ACK"sv, "ACK"sv, "ACK"sv, "Ack"sv, "ack"sv};

// In page pixels, for the longer side of a letter. The crop's pad and the pen do not scale with the writing, so small
// writing looks quite different from large.
constexpr float SMALLEST_LETTER = 110;
constexpr float LARGEST_LETTER = 460;
constexpr float PEN_WIDTH_SPREAD = 0.15f;

enum class Kind { A, SmallA, C, K, AC, ACK, OtherLetter, OtherRun, Scribble };

/// The series goes round this list.
constexpr std::array MIX{Kind::A,           Kind::A,           Kind::SmallA,      Kind::SmallA,      Kind::C,
                         Kind::C,           Kind::K,           Kind::K,           Kind::AC,          Kind::ACK,
                         Kind::OtherLetter, Kind::OtherLetter, Kind::OtherLetter, Kind::OtherLetter, Kind::OtherLetter,
                         Kind::OtherLetter, Kind::OtherLetter, Kind::OtherRun,    Kind::OtherRun,    Kind::Scribble};

/// Two or three letters that spell neither AC nor ACK.
std::string OtherRun(Handwriter& writer) {
    std::string run(writer.Chance(0.5f) ? 2 : 3, ' ');
    do {
        std::ranges::generate(run, [&] { return writer.OneOf(RUN_LETTERS); });
    } while (run == "AC" || run == "aC" || run == "ACK" || run == "aCK");
    return run;
}

Example Write(Handwriter& writer, Kind kind) {
    switch (kind) {
        case Kind::A:
            return {"A", writer.Write("A")};
        case Kind::SmallA:
            return {"_A", writer.Write("a")};
        case Kind::C:
            return {"C", writer.Write("C")};
        case Kind::K:
            return {"K", writer.Write("K")};
        case Kind::AC:
            return {"AC", writer.Write(writer.OneOf(AC_SPELLINGS))};
        case Kind::ACK:
            return {"ACK", writer.Write(writer.OneOf(ACK_SPELLINGS))};
        case Kind::OtherLetter:
            return {"", writer.Write(std::string(1, writer.OneOf(OTHER_LETTERS)))};
        case Kind::OtherRun:
            return {"", writer.Write(OtherRun(writer))};
        case Kind::Scribble:
            break;
    }
    return {"", writer.Scribble()};
}

}  // namespace

Example MakeExample(std::uint32_t seed, std::uint32_t index) {
    Handwriter writer(seed, index);
    const Kind kind = MIX[index % MIX.size()];
    Example example = Write(writer, kind);

    const bool isRun = kind == Kind::AC || kind == Kind::ACK || kind == Kind::OtherRun;
    const Point size = BoundsOf(example.drawing).Size();
    const float smallest = kind == Kind::Scribble ? 0 : SMALLEST_LETTER;
    const float scale = writer.Between(smallest, LARGEST_LETTER) / (isRun ? size.y : std::max(size.x, size.y));
    Transform(example.drawing, [scale](Point point) { return point * scale; });
    example.penWidth = ImageRecognition::SIGNATURE_PEN_WIDTH * (1 + writer.Between(-1, 1) * PEN_WIDTH_SPREAD);
    return example;
}

}  // namespace Letters
