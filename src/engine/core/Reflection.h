#pragma once

#include <tuple>

#include "engine/core/Codec.h"

// One registry serves content files, save records, deep copies and calls by name.
//
// A class declares `static void Reflect(TypeBuilder<Door>& type);` and lists its fields there. A plain record
// needs no more. A class derived from `Object` (a component, an asset, a graph node) also says
// `REGISTER_TYPE(Door, Component);` in its .cpp file, and may leave `Reflect` out if it adds nothing.
//
// A field may be a number, bool, text, enumeration, vector, colour, `Rect`, `Json`, a reflected record, a
// `ContentEvent`, a `Ref<T>` (an object or component by path), a `shared_ptr<T>` (an asset by path, or written
// in place), a `unique_ptr<T>` (a polymorphic node), or a vector, array, map or optional of those.
namespace Engine {
namespace Detail {

template <class F>
class ValueOf final : public FieldInfo::Value {
public:
    explicit ValueOf(F& value) : m_value(value) {}

    void Read(const Json& json, Reader& reader) override { ReadValue(m_value, json, reader); }
    Json Write(Writer& writer) const override { return WriteValue(m_value, writer); }
    Vec4 GetNumbers() const override { return Numbers<F>::Get(m_value); }
    void SetNumbers(Vec4 numbers) override { Numbers<F>::Set(m_value, numbers); }

private:
    F& m_value;
};

template <class T, class F>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string_view name, F T::*member)
        : FieldInfo(name, typeid(F), Numbers<F>::Count(), std::is_enum_v<F>), m_member(member) {}

    void Visit(Instance owner, bool, const std::function<void(Value&)>& visit) const override {
        ValueOf<F> value(owner.As<T>().*m_member);
        visit(value);
    }

private:
    F T::*m_member;
};

template <class T, class Getter, class Setter>
class PropertyField final : public FieldInfo {
public:
    using F = std::decay_t<std::invoke_result_t<Getter, T&>>;

    PropertyField(std::string_view name, Getter get, Setter set)
        : FieldInfo(name, typeid(F), Numbers<F>::Count(), std::is_enum_v<F>), m_get(get), m_set(set) {}

    void Visit(Instance owner, bool isChange, const std::function<void(Value&)>& visit) const override {
        F copy = std::invoke(m_get, owner.As<T>());
        ValueOf<F> value(copy);
        visit(value);
        if (isChange) {
            std::invoke(m_set, owner.As<T>(), std::move(copy));
        }
    }

private:
    Getter m_get;
    Setter m_set;
};

/// A plain record's view of a field of its base.
template <class T, class Base>
class InheritedField final : public FieldInfo {
public:
    explicit InheritedField(const FieldInfo& field)
        : FieldInfo(field.Name(), field.ValueType(), field.NumberCount(), field.IsEnum()), m_field(field) {}

    void Visit(Instance owner, bool isChange, const std::function<void(Value&)>& visit) const override {
        m_field.Visit(static_cast<Base&>(owner.As<T>()), isChange, visit);
    }

private:
    const FieldInfo& m_field;
};

// The values that an operation takes, for a member function and for a lambda whose first parameter is the target.
template <class R, class C, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsOf(R (C::*)(Args...));
template <class R, class C, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsOf(R (C::*)(Args...) const);
template <class R, class C, class Self, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsAfterSelf(R (C::*)(Self, Args...) const);
template <class Lambda>
decltype(ArgumentsAfterSelf(&Lambda::operator())) ArgumentsOf(Lambda);

/// The type that an argument is read into: a text view needs a text, and a pointer a `Ref`.
template <class A>
using Stored = std::conditional_t<std::same_as<A, std::string_view>, std::string,
                                  std::conditional_t<std::is_pointer_v<A>, Ref<std::remove_pointer_t<A>>, A>>;

template <class T, class F, class... Args>
OperationInfo MakeOperation(std::string_view name, F function, std::type_identity<std::tuple<Args...>>) {
    const auto call = [function](Object* target, [[maybe_unused]] const Json& json, [[maybe_unused]] Reader& reader) {
        std::tuple<Stored<Args>...> arguments;
        if constexpr (sizeof...(Args) == 1) {
            ReadValue(std::get<0>(arguments), json, reader);
        } else if constexpr (sizeof...(Args) > 1) {
            if (json.AsArray().size() != sizeof...(Args)) {
                reader.Fail("wrong number of arguments");
            }
            auto item = json.AsArray().begin();
            std::apply([&](auto&... each) { (ReadValue(each, *item++, reader), ...); }, arguments);
        }
        if (target) {
            std::apply([&](auto&... each) { std::invoke(function, static_cast<T&>(*target), each...); }, arguments);
        }
    };
    return {std::string(name), sizeof...(Args), call};
}

}  // namespace Detail

/// What a class's `Reflect` describes itself to.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : m_type(type) {}

    template <class F, class Owner>
    TypeBuilder& Field(std::string_view name, F Owner::*member) {
        m_type.AddField(std::make_unique<Detail::MemberField<T, F>>(name, member));
        return *this;
    }

    /// A field that goes through a getter and a setter: member functions, or lambdas that take the object first.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter get, Setter set) {
        m_type.AddField(std::make_unique<Detail::PropertyField<T, Getter, Setter>>(name, get, set));
        return *this;
    }

    /// Lets content call a member function, or a lambda that takes the object first.
    template <class F>
    TypeBuilder& Operation(std::string_view name, F function) {
        using Arguments = decltype(Detail::ArgumentsOf(function));
        m_type.AddOperation(Detail::MakeOperation<T>(name, function, std::type_identity<Arguments>()));
        return *this;
    }

    /// Takes over the fields of a plain record's base. An `Object` names its base in REGISTER_TYPE instead.
    template <class Record>
    TypeBuilder& Base() {
        static_assert(!std::derived_from<T, Object>, "name the base in REGISTER_TYPE");
        for (const FieldInfo* field : TypeOf<Record>().Fields()) {
            m_type.AddField(std::make_unique<Detail::InheritedField<T, Record>>(*field));
        }
        return *this;
    }

private:
    TypeInfo& m_type;
};

template <class T>
const TypeInfo& TypeOf() {
    if constexpr (std::derived_from<T, Object>) {
        return TypeInfo::Get(typeid(T));
    } else {
        static const TypeInfo type = [] {
            TypeInfo described(typeid(T));
            TypeBuilder<T> builder(described);
            T::Reflect(builder);
            return described;
        }();
        return type;
    }
}

template <class T, class Base>
bool RegisterType() {
    static_assert(std::derived_from<T, Base> && std::derived_from<Base, Object>);
    TypeInfo::Factory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        factory = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    TypeBuilder<T> builder(TypeInfo::Register(typeid(T), typeid(Base), factory));
    TypeInfo::RegisterRef(typeid(Ref<T>),
                          [](const std::any& ref) -> Object* { return std::any_cast<Ref<T>>(ref).Get(); });
    if constexpr (requires { T::Reflect(builder); }) {
        T::Reflect(builder);
    }
    return true;
}

/// A record as JSON: fields in declaration order, enumerations as numbers. `Dump()` gives the compact text.
template <class T>
Json ToJson(const T& value) {
    Writer writer;
    return WriteValue(value, writer);
}

/// Reads a record. Missing members keep their values, unknown ones are ignored, and a member of the wrong
/// kind throws a `ContentError`. In `Reader::Mode::Content` an unknown member throws too.
template <class T>
void FromJson(const Json& json, T& value, Reader::Mode mode = Reader::Mode::Record) {
    Reader reader({}, mode);
    reader.At({}, [&] { ReadValue(value, json, reader); });
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

}  // namespace Engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
/// Evaluates `...` before `main`; this is how a file adds itself to a registry.
#define AT_PROGRAM_START(...) [[maybe_unused]] static const bool ENGINE_JOIN(REGISTERED_, __COUNTER__) = (__VA_ARGS__)

/// Makes a class known to content by its short name. `Base` is its nearest registered base: `Object`,
/// `Component`, `Asset`, or a class with a REGISTER_TYPE of its own.
#define REGISTER_TYPE(Type, Base) AT_PROGRAM_START(::Engine::RegisterType<Type, Base>())
