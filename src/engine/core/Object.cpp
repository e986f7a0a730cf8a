/*
 * Names objects for logs and finds their reflected type, going by the most derived class.
 * ShortTypeName works on the demangled text that FullTypeName returns.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/TypeInfo.h"

namespace Engine {

const TypeInfo& Object::GetTypeInfo() const { return TypeInfo::Get(typeid(*this)); }

std::string Object::Describe() const { return ShortTypeName(typeid(*this)); }

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it returns null and the mangled
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search ends at the first "<", so "A::B<C::D>" becomes "B<C::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowMissingReference(bool wasDestroyed) {
    throw std::runtime_error(wasDestroyed ? "A destroyed object was used" : "A reference that was never set was used");
}

}  // namespace Engine
