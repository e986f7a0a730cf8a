#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Reader;
class Writer;

/// A reference to an `Object` or a plain record whose class is known only at run time.
class Instance {
public:
    template <class T>
    requires(!std::same_as<std::remove_const_t<T>, Instance>) Instance(T& value) {
        // Only `FieldInfo`'s reading operations are ever given a constant instance.
        auto* address = const_cast<std::remove_const_t<T>*>(&value);
        if constexpr (std::derived_from<T, Object>) {
            m_address = static_cast<Object*>(address);
        } else {
            m_address = address;
        }
    }

    template <class T>
    T& As() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T&>(*std::any_cast<Object*>(m_address));
        } else {
            return *std::any_cast<T*>(m_address);
        }
    }

private:
    std::any m_address;
};

/// One named field or property of a reflected class.
class FieldInfo {
public:
    /// What a field's value can do, whatever its type.
    class Value {
    public:
        virtual void Read(const Json& json, Reader& reader) = 0;
        virtual Json Write(Writer& writer) const = 0;
        virtual Vec4 GetNumbers() const = 0;
        virtual void SetNumbers(Vec4 numbers) = 0;

    protected:
        ~Value() = default;
    };

    FieldInfo(std::string_view name, const std::type_info& valueType, int numberCount, bool isEnum)
        : m_name(name), m_valueType(valueType), m_numberCount(numberCount), m_isEnum(isEnum) {}
    virtual ~FieldInfo() = default;

    const std::string& Name() const { return m_name; }
    const std::type_info& ValueType() const { return m_valueType; }
    /// Whether the value is an enumeration, which has no empty value to leave as it is.
    bool IsEnum() const { return m_isEnum; }

    void Read(Instance owner, const Json& json, Reader& reader) const;
    Json Write(Instance owner, Writer& writer) const;

    /// 1 for a number, bool or enum, 2 to 4 for a vector, colour or rectangle, 0 for anything else.
    /// Such fields can be animated without going through JSON.
    int NumberCount() const { return m_numberCount; }
    Vec4 GetNumbers(Instance owner) const;
    void SetNumbers(Instance owner, Vec4 numbers) const;

    /// Shows the value to `visit`. A property's setter runs afterwards if `isChange`.
    virtual void Visit(Instance owner, bool isChange, const std::function<void(Value&)>& visit) const = 0;

private:
    std::string m_name;
    const std::type_info& m_valueType;
    int m_numberCount;
    bool m_isEnum;
};

/// An operation that content can call by name.
struct OperationInfo {
    std::string name;
    int argumentCount = 0;
    /// Reads the argument (an array, for several) and calls the operation. With no target it only reads,
    /// which checks a constant argument when content is loaded.
    std::function<void(Object* target, const Json& argument, Reader& reader)> call;
};

/// A reflected class: its name, base, fields and operations.
class TypeInfo {
public:
    using Factory = std::unique_ptr<Object> (*)();

    explicit TypeInfo(const std::type_info& type, const std::type_info* base = nullptr, Factory factory = nullptr);

    /// A registered class by its short name or its C++ type; null when there is none.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Throws when the class is not registered.
    static const TypeInfo& Get(const std::type_info& type);
    static std::vector<const TypeInfo*> All();
    static TypeInfo& Register(const std::type_info& type, const std::type_info& base, Factory factory);
    /// What a `Ref` of a registered class holds, read from an `any` that holds that `Ref`.
    using RefTarget = Object* (*)(const std::any& ref);
    static void RegisterRef(const std::type_info& refType, RefTarget target);
    /// The object that a `Ref` in an `any` points at, whatever registered class the `Ref` names; null when the
    /// `any` holds no such `Ref` or its object is gone.
    static Object* TargetOf(const std::any& value);

    const std::string& Name() const { return m_name; }
    const std::type_info& CppType() const { return m_type; }
    const TypeInfo* Base() const;
    bool IsA(const TypeInfo& other) const;
    /// Null for an abstract class.
    std::unique_ptr<Object> Create() const { return m_factory ? m_factory() : nullptr; }

    /// In declaration order, the base's first.
    std::vector<const FieldInfo*> Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    /// Of operations that share a name, prefers one that does or does not take arguments, as asked.
    const OperationInfo* FindOperation(std::string_view name, bool hasArgument = false) const;

    /// Reads the members of a JSON object into the fields. Missing ones keep their values.
    void Read(Instance instance, const Json& json, Reader& reader) const;
    Json Write(Instance instance, Writer& writer) const;

    void AddField(std::unique_ptr<FieldInfo> field);
    void AddOperation(OperationInfo operation);

private:
    std::string m_name;
    const std::type_info& m_type;
    const std::type_info* m_base;
    Factory m_factory;
    std::vector<std::unique_ptr<FieldInfo>> m_fields;
    std::vector<OperationInfo> m_operations;
};

}  // namespace Engine
