#pragma once

#include <cstddef>
#include <span>

#include "engine/core/Background.h"

namespace Engine::Memory {

/// A block at least this large goes back to the system as it is freed.
constexpr std::size_t GIVEN_BACK_FROM_BYTES = 256 << 10;

/// Gives the whole pages inside a block that is about to be freed back to the system at once. The C library keeps a
/// freed block in its pools, in main memory, until the next trim, and between the sweeps that trim them the pictures
/// let go of after their upload piled up there: tens of megabytes at the stories' peak. Only the pages' contents go:
/// the block stays mapped, and the pools' records of it lie outside those pages, so no lock of the pools is taken.
/// Whatever takes the block's place later finds zeroes there.
void GiveBack(std::span<std::byte> block);

/// Frees a vector's or a string's values, their pages first when they are many.
template <class Values>
void Free(Values& values) {
    if (values.capacity() * sizeof(*values.data()) >= GIVEN_BACK_FROM_BYTES) {
        GiveBack(std::as_writable_bytes(std::span(values.data(), values.capacity())));
    }
    Values().swap(values);
}

/// The same on a worker, for the main thread: giving back a picture's eight megabytes costs a millisecond or two
/// under load, and what takes the pages later pays no more for them either way.
template <class Values>
void FreeOnWorker(Values& values) {
    if (values.capacity() * sizeof(*values.data()) < GIVEN_BACK_FROM_BYTES) {
        Values().swap(values);
        return;
    }
    Background::RunUnawaited([freed = std::move(values)]() mutable { Free(freed); });
    values = Values();
}

}  // namespace Engine::Memory
