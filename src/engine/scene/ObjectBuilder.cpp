/*
 * Builds object trees in two passes: `Describe` makes objects and components recursively and
 * queues each component's fields in `m_reads`, then `Read` works through that queue. Templates run
 * through the same `Describe`, before the description that uses them, so that the later reads
 * override the earlier ones. The queue holds pointers into the Json, which must therefore stay in
 * place until the last read. `Copy` also makes the tree first and fills it afterwards, but takes
 * the fields from live components. Objects are joined with `Adopt` and `Attach`, which run no
 * hooks.
 */
#include "engine/scene/ObjectBuilder.h"

#include <fmt/core.h>

#include <cctype>
#include <span>

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::unique_ptr<Component> MakeComponent(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) {
        return nullptr;
    }
    // The check above makes this cast valid. `release` hands the ownership over to the new
    // pointer.
    return std::unique_ptr<Component>(static_cast<Component*>(type.Create().release()));
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::BuildTemplate(const Json& description, const std::string& file) {
    auto root = std::make_unique<SceneObject>("Object");
    ObjectBuilder builder;
    builder.Describe(*root, description, {file, root.get()});
    builder.Finish(*root);
    return root;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildScene(Json description, const std::string& file, std::string name) {
    SceneBuild build(std::move(description), file, std::move(name));
    while (!build.IsRead()) {
        build.ReadNext();
    }
    return build.Take();
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& source) {
    Counterparts counterparts;
    // The whole tree must exist before any field is copied, because a field may refer to an object
    // that comes later in it.
    std::unique_ptr<SceneObject> copy = CopyTree(source, counterparts);
    CopyFields(source, counterparts);
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyTree(const SceneObject& source, Counterparts& counterparts) {
    auto copy = std::make_unique<SceneObject>(source.m_name);
    copy->m_tag = source.m_tag;
    copy->m_layer = source.m_layer;
    // The flag is set directly, as `SetActive` would go on to refresh the components.
    copy->m_isActiveSelf = source.m_isActiveSelf;
    copy->m_dependencies = source.m_dependencies;
    counterparts[&source] = copy.get();
    for (const auto& component : source.m_components) {
        const bool isTransform = component.get() == source.m_transform;
        // The constructor has already given the copy its transform, so that one is paired up and
        // not made a second time.
        counterparts[component.get()] =
            isTransform ? copy->m_transform : &copy->Attach(MakeComponent(component->GetTypeInfo()));
    }
    for (const SceneObject* child : source.m_children) {
        copy->Adopt(CopyTree(*child, counterparts));
    }
    return copy;
}

void ObjectBuilder::CopyFields(const SceneObject& source, const Counterparts& counterparts) {
    for (const Component* component : source.GetComponentsInChildren<Component>(Inactive::Include)) {
        Handles handles;
        Writer writer(&handles);
        const Json fields = component->GetTypeInfo().Write(*component, writer);
        // References within the copied tree are turned to their counterparts; those to objects
        // outside it stay as they are. If a door refers to its own handle and to the player, the
        // copy refers to the new handle and the same player.
        for (Ref<Object>& handle : handles.objects) {
            if (const auto inner = counterparts.find(handle); inner != counterparts.end()) {
                handle = inner->second;
            }
        }
        auto& copy = static_cast<Component&>(*counterparts.at(component));
        Reader reader(component->Describe(), Reader::Mode::Content, &handles);
        reader.SetScope(&copy.Owner(), nullptr);
        copy.GetTypeInfo().Read(copy, fields, reader);
        reader.Finish();
    }
}

bool ObjectBuilder::ReadPlacement(Transform& transform, const std::string& key, const Json& value, Reader& reader) {
    if (key == "stretch") {
        Vec4 margins{0};
        // `true` means no margins. Margins of [10, 20, 30, 40] become the offsets (10, 20) and
        // (-30, -40): the last two are negated so that positive numbers point inwards.
        if (value != Json(true)) {
            ReadValue(margins, value, reader);
        }
        transform.Stretch();
        transform.SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
    } else if (key == "anchor") {
        ReadPlacement(transform, "anchorMin", value, reader);
        ReadPlacement(transform, "anchorMax", value, reader);
    } else if (key == "rotation" && value.IsNumber()) {
        // A single number turns the object about z; any other value is left to the field of that
        // name below.
        transform.SetLocalEulerAngles({0, 0, value.AsFloat()});
    } else if (const FieldInfo* field = TypeOf<Transform>().FindField(key); field && key != "enabled") {
        // "enabled" is a field of the transform too, but is refused here, so on an object it is
        // reported as unknown.
        field->Read(transform, value, reader);
    } else {
        return false;
    }
    return true;
}

void ObjectBuilder::Describe(SceneObject& object, const Json& description, const Origin& origin) {
    Reader reader(origin.file);
    if (const Json* path = description.Find("template")) {
        // This comes first, so that the members below change what the template made. The
        // template's component fields are also queued first, and thus read before this
        // description's own.
        reader.At(object.FullPath(), [&] { ApplyTemplate(object, *path, reader); });
    }
    if (description["name"].IsString()) {
        // The name is set before the other members are read, so that `FullPath` below gives the
        // final name in error messages.
        object.SetName(description["name"].AsString());
    }

    const auto readMember = [&](const std::string& key, const Json& value) {
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            AddComponents(object, key, value, origin, reader);
        } else if (key == "children") {
            AddChildren(object, value, origin);
        } else if (key == "overrides") {
            ApplyOverrides(object, value, origin, reader);
        } else if (const FieldInfo* field = TypeOf<SceneObject>().FindField(key)) {
            field->Read(object, value, reader);
        } else if (key != "template" && !ReadPlacement(object.GetTransform(), key, value, reader)) {
            reader.Fail("an object has no such field");
        }
    };
    reader.At(object.FullPath(), [&] {
        for (const auto& member : description.AsObject()) {
            reader.At(member.first, [&] { readMember(member.first, member.second); });
        }
    });
    if (description.Find("layer")) {
        // Noted for `InheritLayers`. When a template gives the layer, the nested `Describe` has
        // already noted the same object.
        m_withOwnLayer.insert(&object);
    }
}

void ObjectBuilder::ApplyTemplate(SceneObject& object, const Json& path, Reader& reader) {
    std::shared_ptr<Template> source;
    ReadValue(source, path.AsString(), reader);
    m_templates.push_back(source);
    // Inside the template, "/" means this object, not the top of the file that uses the template.
    Describe(object, source->Description(), {source->File(), &object});
}

void ObjectBuilder::ApplyOverrides(SceneObject& object, const Json& overrides, const Origin& origin, Reader& reader) {
    // Paths of overrides start from this object. The changes themselves keep the outer `origin`,
    // as they are written in the outer file.
    reader.SetScope(&object, &object);
    for (const auto& [path, changes] : overrides.AsObject()) {
        Describe(reader.FindObject(path), changes, origin);
    }
}

void ObjectBuilder::AddChildren(SceneObject& object, const Json& children, const Origin& origin) {
    for (const Json& child : children.AsArray()) {
        // The child is adopted before it is described, so that paths and searches through its
        // parents work meanwhile. "Object" stays as its name if nothing gives another.
        Describe(object.Adopt(std::make_unique<SceneObject>("Object")), child, origin);
    }
}

void ObjectBuilder::AddComponents(SceneObject& object, const std::string& typeName, const Json& fields,
                                  const Origin& origin, Reader& reader) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    // A description that starts from a template changes the components that are there before it adds any.
    std::vector<Component*> existing = object.GetComponents<Component>();
    // The type must match exactly; a derived one does not count. An unknown type matches nothing,
    // so its first entry fails below.
    std::erase_if(existing, [type](const Component* component) { return &component->GetTypeInfo() != type; });

    const std::span<const Json> each = fields.IsArray() ? std::span(fields.AsArray()) : std::span(&fields, 1);
    for (std::size_t i = 0; i < each.size(); ++i) {
        // Entries are matched by position. If the template made two components of this type and
        // the array has three entries, the first two are read again and the third gets a new
        // component.
        if (i == existing.size()) {
            std::unique_ptr<Component> component = type ? MakeComponent(*type) : nullptr;
            if (!component) {
                reader.Fail("there is no such type of component");
            }
            existing.push_back(&object.Attach(std::move(component)));
        }
        m_reads.push_back({existing[i], &each[i], origin});
    }
}

// Must run when the tree is complete, because "layer" may come after "children" in a description.
// It works downwards: under a parent on layer 3, a child without a layer gets 3, while a child on
// 5 keeps it and passes 5 on to its own children.
void ObjectBuilder::InheritLayers(SceneObject& object) const {
    for (SceneObject* child : object.Children()) {
        if (!m_withOwnLayer.contains(child)) {
            child->SetLayer(object.Layer());
        }
        InheritLayers(*child);
    }
}

void ObjectBuilder::Finish(SceneObject& top) {
    InheritLayers(top);
    std::ranges::for_each(m_reads, Read);
}

void ObjectBuilder::Read(const PendingRead& read) {
    SceneObject& owner = read.component->Owner();
    Reader reader(read.origin.file);
    reader.SetScope(&owner, read.origin.top);
    reader.At(read.component->Describe(), [&] {
        read.component->GetTypeInfo().Read(*read.component, *read.fields, reader);
        reader.Finish();
    });
    // What was loaded for the component is recorded on its object, and `CopyTree` hands the record
    // on to copies.
    std::ranges::move(reader.TakeDependencies(), std::back_inserter(owner.m_dependencies));
}

SceneBuild::SceneBuild(Json description, const std::string& file, std::string name)
    : m_description(std::move(description)), m_holder(std::make_unique<SceneObject>(std::move(name))) {
    // The single member must be "objects", so a misspelt or extra key at the top is an error.
    if (!m_description["objects"].IsArray() || m_description.AsObject().size() != 1) {
        Reader(file).Fail("a scene is {\"objects\": [...]}");
    }
    m_builder.AddChildren(*m_holder, m_description["objects"], {file, m_holder.get()});
    m_builder.InheritLayers(*m_holder);
}

// The index moves on before the read, so a component whose read throws is not tried again. Past
// the end, `at` throws.
void SceneBuild::ReadNext() { ObjectBuilder::Read(m_builder.m_reads.at(m_next++)); }

// Leaves the holder empty, so it can be taken once.
std::unique_ptr<SceneObject> SceneBuild::Take() { return std::move(m_holder); }

}  // namespace Engine
