/*
 * Keeps a width by height table in one flat vector, so that range algorithms can fill or walk it
 * through begin and end in the same order that the index operator uses.
 */
#pragma once

#include <cassert>
#include <vector>

namespace ImageRecognition {

/// A two-dimensional array, indexed (x, y).
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : m_width(width), m_height(height), m_values(width * height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    T& operator()(int x, int y) { return m_values[IndexOf(x, y)]; }
    const T& operator()(int x, int y) const { return m_values[IndexOf(x, y)]; }

    /// Row by row: (x, y) is at x + width * y.
    const std::vector<T>& Values() const { return m_values; }
    auto begin() { return m_values.begin(); }
    auto end() { return m_values.end(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    int IndexOf(int x, int y) const {
        // The vector alone would accept an x that is too large as part of the next row: in a grid
        // 4 wide, (4, 0) would be index 4, which is (0, 1).
        assert(x >= 0 && x < m_width && y >= 0 && y < m_height);
        return x + m_width * y;
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<T> m_values;
};

}  // namespace ImageRecognition
