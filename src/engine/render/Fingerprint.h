/*
 * Folds bytes, values and arrays into one running 64-bit number. The result depends on the order
 * of the calls and on how the data is split between them, since each Add also mixes in its length.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace Engine {

/// A 64-bit summary of a run of values, to tell whether two pieces of work were given the same inputs.
class Fingerprint {
public:
    void Add(std::span<const std::byte> bytes) {
        constexpr std::size_t WORD = sizeof(std::uint64_t);
        std::size_t offset = 0;
        for (; offset + WORD <= bytes.size(); offset += WORD) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + offset, WORD);
            Mix(word);
        }
        std::uint64_t rest = bytes.size();
        std::memcpy(&rest, bytes.data() + offset, bytes.size() - offset);
        // The length in the top byte tells apart runs that differ only in trailing zeros: one zero
        // byte gives 1 << 56, two give 2 << 56.
        Mix(rest ^ (std::uint64_t{bytes.size()} << 56U));
    }

    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { Add(std::as_bytes(std::span(&value, 1))); }

    template <class T>
    requires std::is_trivially_copyable_v<T>
    void AddAll(std::span<const T> values) { Add(std::as_bytes(values)); }

    std::uint64_t Value() const { return m_value; }

private:
    void Mix(std::uint64_t word) {
        constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15ULL;
        constexpr std::uint64_t STIR = 0xBF58476D1CE4E5B9ULL;
        constexpr int TURN = 27;
        // Multiplying carries bits upwards only; the rotation brings the high ones down before the
        // second product.
        m_value = std::rotl((m_value ^ word) * SPREAD, TURN) * STIR;
    }

    std::uint64_t m_value = 0;
};

}  // namespace Engine
