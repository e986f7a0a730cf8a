#pragma once

#include <span>

#include "framework/Orvin.h"

/// Draws, shuffles and weighted picks on the engine's one random source, which the first use seeds anew.
namespace Orvin::RandomHelper {

int RandomSeed();
void SetRandomSeed(int seed);
void ResetSeedRandomly();

/// Between the smaller and the larger of the two, the larger excluded.
int Number(int a, int b);
/// `Number(0, n - 1)`, so n - 1 itself never comes.
int Number(int n);
int Next(int min, int max);
/// Both ends are possible.
float Float();
float Float(float min, float max);
bool Bool();
std::string String(int size, bool isLowerCase);
/// Normally distributed, with the bounds three deviations from the mean. It is not clamped to them.
int GaussianNumber(int lower, int upper);

/// Swaps every position once with a partner from the whole list.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (T& element : list) {
        std::swap(element, list[Number(0, static_cast<int>(list.size()))]);
    }
}

/// The numbers from 0 to `count` - 1, shuffled.
std::vector<int> List(int count);
/// `count` draws of `Number(a, b)`, sorted from `a` towards `b`.
std::vector<int> List(int a, int b, int count);

template <class T>
std::vector<T> List(std::vector<T> list) {
    Shuffle(list);
    return list;
}

template <class T>
T Pick(const std::vector<T>& sequence) {
    return sequence.empty() ? T{} : sequence[Number(0, static_cast<int>(sequence.size()))];
}

/// Shuffles `list` itself, and gives its first `amount` elements.
template <class T>
std::vector<T> Pick(std::vector<T>& list, int amount) {
    Shuffle(list);
    return {list.begin(), list.begin() + std::clamp(amount, 0, static_cast<int>(list.size()))};
}

/// Takes one of `indexes` out, in proportion to its weight; the first when all weigh nothing, 0 when none is left.
int IndexFromWeightList(std::span<const int> weights, std::vector<int>& indexes);
/// The first `count` indexes, in the order of weighted picks.
std::vector<int> IndexesFromWeightList(std::span<const int> weights, int count);

/// A point on the edge of a rectangle around the origin that is larger than the screen.
Vec3 OutScreenPosition(float widthOffset, float heightOffset, float multiplier);

}  // namespace Orvin::RandomHelper
