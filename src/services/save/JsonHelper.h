/*
 * Wraps a bare vector in a record with one field, so that the engine's record conversion can write
 * and read it. `ToJson` and `FromJson` are each other's inverse.
 */
#pragma once

#include "services/Marlo.h"

/// Arrays of records as the JSON text {"Items":[...]}.
namespace Marlo::Utilities::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    static void Reflect(TypeBuilder<Wrapper>& type) { type.Field("Items", &Wrapper::Items); }
};

template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
    constexpr int INDENT = 4;
    return Engine::ToJson(Wrapper<T>{std::move(array)}).Dump(prettyPrint ? INDENT : -1);
}

// Nothing is caught here, so a parse error goes on to the caller.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return Engine::FromJson<Wrapper<T>>(Json::Parse(json)).Items;
}

}  // namespace Marlo::Utilities::JsonHelper
