#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// A plain object that is made on first use and lives for the run.
template <class T>
class Singleton : public Object {
public:
    static T& I() {
        std::unique_ptr<T>& instance = Runtime::Service<State>().instance;
        if (!instance) {
            instance = CreateInstance();
        }
        return *instance;
    }

    /// A `T` that keeps its constructor private names `Singleton<T>` as its friend.
    static std::unique_ptr<T> CreateInstance() { return std::unique_ptr<T>(new T()); }

private:
    struct State {
        std::unique_ptr<T> instance;
    };
};

}  // namespace Orvin
