#pragma once

#include <cstddef>
#include <new>

namespace Engine {

/// Bytes held on such pages now, which the C library's own figures leave out.
std::size_t OwnPagesHeld();

namespace Detail {
void* TakePages(std::size_t bytes);
void GivePagesBack(void* pages, std::size_t bytes);
}  // namespace Detail

/// An allocator that gives a block of a picture's size pages of its own, rather than a place in the C library's pools:
/// there, once freed, it would stay in pieces between what is still held, until a walk of all the pools gave it back,
/// and the main thread waited for that walk whenever it made something meanwhile. Pages that the main thread lets go
/// of are given back to the system by a worker, since a room's worth takes tens of milliseconds to give back, and the
/// frame that unloads a room or uploads its pictures should not pay for it. Smaller blocks come from the pools.
template <class T>
struct OwnPages {
    using value_type = T;
    static constexpr std::size_t FROM_BYTES = 256 << 10;

    OwnPages() = default;
    template <class Other>
    explicit OwnPages(const OwnPages<Other>& /*other*/) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= FROM_BYTES ? Detail::TakePages(bytes) : ::operator new(bytes));
    }
    void deallocate(T* block, std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= FROM_BYTES) {
            Detail::GivePagesBack(block, bytes);
        } else {
            ::operator delete(block, bytes);
        }
    }
    bool operator==(const OwnPages& /*other*/) const { return true; }
};

}  // namespace Engine
