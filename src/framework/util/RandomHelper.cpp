/*
 * Sends every draw through the engine's `Random`, which has to be seeded first. `Number` and
 * `Float` see to that through `EnsureSeeded`, and the strings, lists, weighted picks and positions
 * are built on these two. The seed in use is kept in the `Seeding` service, where `RandomSeed`
 * reads it.
 */
#include "framework/util/RandomHelper.h"

#include <numbers>
#include <numeric>
#include <random>

namespace Orvin::RandomHelper {
namespace {

int UnpredictableSeed() { return static_cast<int>(std::random_device()()); }

// The member initializer runs before the constructor's body, so `seed` is already drawn when it is
// handed to the engine.
struct Seeding {
    Seeding() { Random::Seed(seed); }

    int seed = UnpredictableSeed();
};

Seeding& EnsureSeeded() { return Runtime::Service<Seeding>(); }

/// From 0 to 1, both ends possible; the engine's own draw stops short of 1.
float UnitDraw() {
    constexpr double STEPS = 1 << 24;  // The engine's draw is a multiple of 1 / STEPS.
    // The largest draw, (STEPS - 1) / STEPS, becomes exactly 1, and 0 stays 0.
    return static_cast<float>(Random::Value() * STEPS / (STEPS - 1));
}

std::vector<int> Sequence(int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

}  // namespace

int RandomSeed() { return EnsureSeeded().seed; }

void SetRandomSeed(int seed) {
    // Fetching the service first matters: were it created later, its constructor would seed the
    // engine again and undo the given seed.
    EnsureSeeded().seed = seed;
    Random::Seed(seed);
}

void ResetSeedRandomly() { SetRandomSeed(UnpredictableSeed()); }

int Number(int a, int b) {
    EnsureSeeded();
    return Random::Range(std::min(a, b), std::max(a, b));
}

int Number(int n) { return Number(0, n - 1); }

int Next(int min, int max) { return Number(min, max); }

float Float() { return Float(0, 1); }

float Float(float min, float max) {
    EnsureSeeded();
    return min + (max - min) * UnitDraw();
}

bool Bool() { return Float() > 0.5f; }

std::string String(int size, bool isLowerCase) {
    constexpr int LETTERS = 26;
    std::string text(std::max(size, 0), isLowerCase ? 'a' : 'A');
    for (char& letter : text) {
        // `Float` can give 1, and 26 * 1 would step past the last letter, hence the limit of 25. A
        // draw of 0.5 gives 13, the letter n.
        letter += static_cast<char>(std::min(static_cast<int>(LETTERS * Float()), LETTERS - 1));
    }
    return text;
}

// Uses the Box-Muller transform on two uniform draws. Mean and spread are whole numbers: bounds 0
// and 100 give 50 and 50 / 3 = 16.
int GaussianNumber(int lower, int upper) {
    const int mean = (lower + upper) / 2;
    const int spread = (upper - mean) / 3;
    float first = Float();
    // The logarithm of 0 is minus infinity, so a 0 is drawn again.
    while (first == 0) {
        first = Float();
    }
    const double normal = std::sqrt(-2 * std::log(first)) * std::cos(2 * std::numbers::pi * Float());
    return static_cast<int>(normal * spread + mean);
}

std::vector<int> List(int count) { return List(Sequence(count)); }

std::vector<int> List(int a, int b, int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::ranges::generate(numbers, [&] { return Number(a, b); });
    // `Number` accepts its bounds in either order, but the sorting follows the order given: 10 and
    // 5 yield draws from 5 to 9, falling.
    std::ranges::sort(numbers, [&](int left, int right) { return b < a ? left > right : left < right; });
    return numbers;
}

int IndexFromWeightList(std::span<const int> weights, std::vector<int>& indexes) {
    if (indexes.empty()) {
        return 0;
    }
    const int total =
        std::accumulate(indexes.begin(), indexes.end(), 0, [&](int sum, int index) { return sum + weights[index]; });
    // Walks the weights until the draw is used up. With weights 1 and 3 the draw is 0 to 3: 0
    // takes the first index, 1 to 3 the second. An index of weight 0 cannot turn `left` negative,
    // so it is passed over while others weigh something.
    int left = Number(0, total);
    auto picked = std::ranges::find_if(indexes, [&](int index) { return (left -= weights[index]) < 0; });
    if (picked == indexes.end()) {
        picked = indexes.begin();
    }
    // Read before the erase, which invalidates `picked`.
    const int index = *picked;
    indexes.erase(picked);
    return index;
}

std::vector<int> IndexesFromWeightList(std::span<const int> weights, int count) {
    if (count > std::ssize(weights)) {
        throw std::out_of_range("There are fewer weights than picks");
    }
    // The pool holds just the indexes below `count`, and each pick leaves it, so the result has
    // each of them once.
    std::vector<int> indexes = Sequence(count);
    std::vector<int> picks(indexes.size());
    std::ranges::generate(picks, [&] { return IndexFromWeightList(weights, indexes); });
    return picks;
}

Vec3 OutScreenPosition(float widthOffset, float heightOffset, float multiplier) {
    const Vec2 extent = (Vec2(Runtime::Options().screenSize) + Vec2(widthOffset, heightOffset)) * multiplier;
    // The first toss chooses between the horizontal and the vertical edges, the second one of the
    // two sides. `extent` is measured from the origin, so a width of 1000 with no offset and a
    // multiplier of 1 spans -1000 to 1000.
    if (Bool()) {
        return {Float(-extent.x, extent.x), Bool() ? -extent.y : extent.y, 0};
    }
    return {Bool() ? -extent.x : extent.x, Float(-extent.y, extent.y), 0};
}

}  // namespace Orvin::RandomHelper
