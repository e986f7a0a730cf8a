/*
 * Turns the operation names that content gives into calls on live objects. `Bindings::Read`
 * resolves each binding once, through `ReadBinding` and `FindOperation`, to a target, an operation
 * and perhaps a constant. `Invoke` later just goes through the results, so an unknown name comes
 * out when content is read and not when the event fires. `WriteJson` and the first branch of
 * `ReadBinding` are a pair that carries resolved bindings over to a copy, so a change to one needs
 * a change to the other.
 */
#include "engine/scene/ContentEvent.h"

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace Engine {
namespace {

void Call(Object* target, const OperationInfo& operation, const Json& argument, Reader& reader) {
    reader.At(operation.name, [&] { operation.call(target, argument, reader); });
}

Ref<Object> ReadHandle(const Json& json, Reader& reader) {
    Ref<Object> object;
    ReadValue(object, json, reader);
    return object;
}

}  // namespace

OperationTarget FindOperation(SceneObject& object, std::string_view name, bool hasArgument) {
    const TypeInfo* only = nullptr;
    // "Door.Open" gives the class "Door" and leaves "Open" as the name. An unknown class ends the
    // search with an empty result, not with an error.
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        only = TypeInfo::Find(name.substr(0, dot));
        name.remove_prefix(dot + 1);
        if (!only) {
            return {};
        }
    }
    const auto findOn = [&](Object& candidate) {
        const TypeInfo* type = TypeInfo::Find(typeid(candidate));
        const bool fits = type && (!only || type->IsA(*only));
        const OperationInfo* operation = fits ? type->FindOperation(name, hasArgument) : nullptr;
        return operation ? OperationTarget{&candidate, operation} : OperationTarget{};
    };
    // The transform is passed over, or it would catch every "SetEnabled".
    for (auto component = object.Components().begin() + 1; component != object.Components().end(); ++component) {
        if (const OperationTarget found = findOn(**component)) {
            return found;
        }
    }
    return findOn(object);
}

bool CallOperation(SceneObject& object, std::string_view name, const Json& argument) {
    const OperationTarget found = FindOperation(object, name, !argument.IsNull());
    if (found) {
        Reader reader(object.FullPath());
        reader.SetScope(&object, nullptr);
        Call(found.target, *found.operation, argument, reader);
    }
    return bool(found);
}

void Bindings::Invoke(const Json& passed, const Handles* handles) const {
    // Goes through a copy, since an operation may change these bindings or destroy their owner
    // while the loop runs. Each target is tested just before its call, so one that an earlier
    // binding destroyed is skipped.
    for (const Binding& binding : std::vector(m_bindings)) {
        if (binding.target) {
            Reader reader({}, Reader::Mode::Content, handles);
            reader.SetScope(binding.holder, nullptr);
            Call(binding.target, *binding.operation, binding.constant.IsNull() ? passed : binding.constant, reader);
        }
    }
}

void Bindings::Read(const Json& json, Reader& reader, bool canPassArgument) {
    // What was there is replaced, so null leaves no bindings at all.
    m_bindings.clear();
    if (json.IsArray()) {
        ReadItems(json, reader, [&](std::size_t, const Json& item) {
            m_bindings.push_back(ReadBinding(item, reader, canPassArgument));
        });
    } else if (!json.IsNull()) {
        m_bindings.push_back(ReadBinding(json, reader, canPassArgument));
    }
}

Json Bindings::WriteJson(Writer& writer) const {
    Json json = Json::Array();
    for (const Binding& binding : m_bindings) {
        if (binding.target) {
            // `hasArgument` is stored because a null `with` does not tell an operation without an
            // argument from one that gets the event's own.
            json.Add(Json::Members{{"target", writer.WriteReference(binding.target)},
                                   {"holder", writer.WriteReference(binding.holder)},
                                   {"call", binding.operation->name},
                                   {"with", binding.constant},
                                   {"hasArgument", binding.operation->argumentCount > 0}});
        }
    }
    return json;
}

Bindings::Binding Bindings::ReadBinding(const Json& json, Reader& reader, bool canPassArgument) {
    const std::string& name = json.IsString() ? json.AsString() : json["call"].AsString();
    const Json& constant = json["with"];
    if (json["target"].IsInteger()) {  // As `WriteJson` left it, for the copy of a live object.
        const Ref<Object> target = ReadHandle(json["target"], reader);
        // The search and the checks below are left out: the binding passed them when it was first
        // read. `WriteJson` skips bindings without a target, so the handle can be dereferenced.
        return {target, target->GetTypeInfo().FindOperation(name, json["hasArgument"].AsBool()), constant,
                dynamic_cast<SceneObject*>(ReadHandle(json["holder"], reader).Get())};
    }
    if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) {
            if (key != "on" && key != "call" && key != "with") {
                reader.Fail(fmt::format("a binding has no field \"{}\"", key));
            }
        }
    }

    const bool hasArgument = !constant.IsNull() || canPassArgument;
    const Json* on = json.Find("on");
    SceneObject* object = &reader.FindObject(on ? on->AsString() : ".");
    OperationTarget found = FindOperation(*object, name, hasArgument);
    // Climbs until an object has the operation, unless `on` has fixed the object. `Parent` gives
    // null at the top, which ends the loop with `found` still empty.
    while (!found && !on && (object = object->Parent())) {
        found = FindOperation(*object, name, hasArgument);
    }
    if (!found) {
        reader.Fail(fmt::format("there is no operation \"{}\"", name));
    }

    const bool takesArgument = found.operation->argumentCount > 0;
    // With `canPassArgument`, "Open" without an argument is accepted and "SetActive" may lack a
    // `with`. Without it, "SetActive" needs a `with`. A constant for an operation that takes none
    // is an error in both cases.
    if (takesArgument ? !hasArgument : !constant.IsNull()) {
        reader.Fail(fmt::format("\"{}\" takes {} argument", name, takesArgument ? "an" : "no"));
    }
    if (!constant.IsNull()) {
        // Passes the constant through the operation while the content's reader is at hand. The
        // target is null, so `call` has to cope with that.
        Call(nullptr, *found.operation, constant, reader);
    }
    return {found.target, found.operation, constant, reader.Holder()};
}

}  // namespace Engine
