/*
 * Keeps the registry of reflected classes and uses it to read, write and look up their members by
 * name. `Register` makes an entry, which is then filled through `AddField` and `AddOperation`.
 * Lookups of fields and operations start at the class itself and climb through its bases. Values
 * are reached through `FieldInfo::Visit`, which hides whether a field or a property lies behind
 * the name.
 */
#include "engine/core/TypeInfo.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Reader.h"

namespace Engine {
namespace {

struct Registry {
    // A map never moves its entries, so the pointers in `byType` and those handed out by `Find`
    // stay valid as more classes are registered. It also makes `All` list the classes sorted by
    // name.
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::type_index, TypeInfo::RefTarget> refTargets;
};

Registry& GetRegistry() {
    // Built on first use, so classes can be registered while other static objects are still being
    // initialised.
    static Registry registry;
    return registry;
}

}  // namespace

void FieldInfo::Read(Instance owner, const Json& json, Reader& reader) const {
    // `true` marks a change, which makes a property's setter run once the value has been read. The
    // reading operations below pass `false`.
    Visit(owner, true, [&](Value& value) { value.Read(json, reader); });
}

Json FieldInfo::Write(Instance owner, Writer& writer) const {
    Json json;
    Visit(owner, false, [&](Value& value) { json = value.Write(writer); });
    return json;
}

Vec4 FieldInfo::GetNumbers(Instance owner) const {
    Vec4 numbers{0};
    Visit(owner, false, [&](Value& value) { numbers = value.GetNumbers(); });
    return numbers;
}

void FieldInfo::SetNumbers(Instance owner, Vec4 numbers) const {
    Visit(owner, true, [&](Value& value) { value.SetNumbers(numbers); });
}

TypeInfo::TypeInfo(const std::type_info& type, const std::type_info* base, Factory factory)
    : m_name(ShortTypeName(type)), m_type(type), m_base(base), m_factory(factory) {}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = GetRegistry().byName.find(name);
    return found == GetRegistry().byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = GetRegistry().byType.find(type);
    return found == GetRegistry().byType.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Get(const std::type_info& type) {
    if (const TypeInfo* found = Find(type)) {
        return *found;
    }
    throw std::logic_error(ShortTypeName(type) + " has no REGISTER_TYPE");
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : GetRegistry().byName) {
        types.push_back(&type);
    }
    return types;
}

TypeInfo& TypeInfo::Register(const std::type_info& type, const std::type_info& base, Factory factory) {
    // `Object` itself counts as no base, which is where every walk up the bases ends.
    const std::type_info* registeredBase = base == typeid(Object) ? nullptr : &base;
    const auto [entry, isNew] = GetRegistry().byName.try_emplace(ShortTypeName(type), type, registeredBase, factory);
    // Content knows a class by its short name alone, so two classes that differ only in their
    // namespace cannot both be registered.
    if (!isNew) {
        throw std::logic_error("Two classes are registered as " + entry->first);
    }
    GetRegistry().byType[type] = &entry->second;
    return entry->second;
}

void TypeInfo::RegisterRef(const std::type_info& refType, RefTarget target) {
    GetRegistry().refTargets[refType] = target;
}

Object* TypeInfo::TargetOf(const std::any& value) {
    // A plain `Ref<Object>` needs no registration. For other types the `any` cannot be cast
    // without naming the exact `Ref`, so the function registered for that type does it. An empty
    // `any` or an unknown type gives null.
    if (const auto* ref = std::any_cast<Ref<Object>>(&value)) {
        return ref->Get();
    }
    const auto found = GetRegistry().refTargets.find(value.type());
    return found == GetRegistry().refTargets.end() ? nullptr : found->second(value);
}

// The base is looked up when asked for and not when the class is registered, so a derived class
// may be registered before its base. `Get` throws if the base is still missing by then.
const TypeInfo* TypeInfo::Base() const { return m_base ? &Get(*m_base) : nullptr; }

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (m_base && Base()->IsA(other)); }

std::vector<const FieldInfo*> TypeInfo::Fields() const {
    std::vector<const FieldInfo*> fields = m_base ? Base()->Fields() : std::vector<const FieldInfo*>();
    for (const auto& field : m_fields) {
        fields.push_back(field.get());
    }
    return fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // The class's own fields come first, so a field hides one of the same name in a base.
    if (const auto found = std::ranges::find(m_fields, name, &FieldInfo::Name); found != m_fields.end()) {
        return found->get();
    }
    return m_base ? Base()->FindField(name) : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name, bool hasArgument) const {
    const OperationInfo* namesake = nullptr;
    for (const TypeInfo* type = this; type; type = type->Base()) {
        for (const OperationInfo& operation : type->m_operations) {
            if (operation.name != name) {
                continue;
            }
            if ((operation.argumentCount > 0) == hasArgument) {
                return &operation;
            }
            // Remembers the nearest operation with the right name but the wrong kind of arguments,
            // and returns it if no better one turns up. Asked for `Show` without an argument, a
            // class whose own `Show` takes one still yields its base's `Show` that takes none;
            // only without that does its own come back.
            namesake = namesake ? namesake : &operation;
        }
    }
    return namesake;
}

void TypeInfo::Read(Instance instance, const Json& json, Reader& reader) const {
    for (const auto& [name, value] : json.AsObject()) {
        const FieldInfo* field = FindField(name);
        // A strict reader reports an unknown name, while any other passes over it.
        if (!field && reader.IsStrict()) {
            reader.Fail(fmt::format("{} has no field \"{}\"", m_name, name));
        }
        // A null leaves the field as it is unless the reader is strict, in which case the field
        // gets to see it.
        if (field && (reader.IsStrict() || !value.IsNull())) {
            reader.At(name, [&, &value = value] { field->Read(instance, value, reader); });
        }
    }
}

Json TypeInfo::Write(Instance instance, Writer& writer) const {
    Json json = Json::Members();
    for (const FieldInfo* field : Fields()) {
        json.Set(field->Name(), field->Write(instance, writer));
    }
    return json;
}

void TypeInfo::AddField(std::unique_ptr<FieldInfo> field) { m_fields.push_back(std::move(field)); }

void TypeInfo::AddOperation(OperationInfo operation) { m_operations.push_back(std::move(operation)); }

}  // namespace Engine
