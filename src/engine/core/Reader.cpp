/*
 * Turns references and polymorphic objects into JSON and back. With handles, references and shared
 * objects become indices into the handles' lists; without them, they are read by path, by id or
 * inline. While reading, a stack of places names the spot for error messages, and links to ids and
 * the calls to OnLoaded are put off. Finish must therefore run once reading is over: it resolves
 * the links first, then tells the assets that they are loaded.
 */
#include "engine/core/Reader.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

/// The object or its first component that passes `filter`, and is of the class `only` if one is named.
Object* Pick(SceneObject& object, Reader::Filter filter, const TypeInfo* only) {
    // With a class named, the object itself is passed over and the first matching component wins.
    if (!only && filter(object)) {
        return &object;
    }
    for (const auto& component : object.Components()) {
        if (filter(*component) && (!only || component->GetTypeInfo().IsA(*only))) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

Json Writer::WriteReference(Object* object) {
    if (!object || !m_handles) {
        return object ? Json(object->Describe()) : Json();
    }
    m_handles->objects.emplace_back(object);
    return m_handles->objects.size() - 1;
}

Json Writer::WriteShared(const std::shared_ptr<Object>& object) {
    if (object && m_handles) {
        m_handles->shared.push_back(object);
        return m_handles->shared.size() - 1;
    }
    const auto* asset = dynamic_cast<const Asset*>(object.get());
    // An asset with a path is written as that path. So is one whose class is not registered, even
    // when the path is empty, as WriteOwned needs a registered type.
    if (asset && (!asset->ResourcePath().empty() || !TypeInfo::Find(typeid(*asset)))) {
        return asset->ResourcePath();
    }
    return WriteOwned(object.get());
}

Json Writer::WriteOwned(const Object* object) {
    if (!object) {
        return {};
    }
    const TypeInfo& type = object->GetTypeInfo();
    Json::Members members = type.Write(*object, *this).AsObject();
    // Puts the type ahead of the fields; ReadOwned picks the class by it.
    members.emplace(members.begin(), "type", type.Name());
    return members;
}

Reader::Place::Place(Reader& reader, std::string step) : m_reader(reader) {
    reader.m_places.push_back(std::move(step));
}

Reader::Place::~Place() { m_reader.m_places.pop_back(); }

Reader::Reader(std::string file, Mode mode, const Handles* handles)
    : m_file(std::move(file)), m_mode(mode), m_handles(handles) {}

void Reader::Fail(std::string_view problem) const { throw ContentError(Where() + std::string(problem)); }

void Reader::At(std::string step, const std::function<void()>& read) {
    // Made outside the try block, so the step is still on the stack when Fail asks for the place.
    const Place place(*this, std::move(step));
    try {
        read();
    } catch (const JsonError& error) {
        Fail(error.what());
    }
}

void Reader::SetScope(SceneObject* holder, SceneObject* top) {
    m_holder = holder;
    m_top = top;
}

SceneObject& Reader::FindObject(std::string_view path) {
    if (!m_holder) {
        Fail(fmt::format("\"{}\" cannot be reached from outside a scene or template", path));
    }
    SceneObject* found = nullptr;
    if (path.starts_with('/')) {
        found = (m_top ? m_top : m_holder)->Find(path.substr(1));
    } else if (path.empty() || path.starts_with('.')) {
        found = m_holder->Find(path);
    } else {
        // Searches outward from the holder, ending after the top object or at the root. At each
        // level an exact path beats one that merely ends the same, and the nearest level with a
        // match wins; two matches at one level are an error.
        for (SceneObject* from = m_holder; from && !found; from = from == m_top ? nullptr : from->Container()) {
            found = from->Find(path);
            const std::vector<SceneObject*> matches = found ? std::vector{found} : from->FindAllEndingWith(path);
            if (matches.size() > 1) {
                Fail(fmt::format("\"{}\" could be {} or {}", path, matches[0]->FullPath(), matches[1]->FullPath()));
            }
            found = matches.empty() ? nullptr : matches.front();
        }
    }
    if (!found) {
        Fail(fmt::format("there is no object \"{}\"", path));
    }
    return *found;
}

void Reader::ReadReference(const Json& json, const std::type_info& wanted, Filter filter,
                           const std::function<void(Object*)>& assign) {
    if (json.IsNull()) {
        assign(nullptr);
    } else if (json.IsInteger() && m_handles) {
        assign(m_handles->objects.at(json.AsInteger()));
    } else if (!json.AsString().starts_with('#')) {
        assign(&FindTarget(json.AsString(), wanted, filter));
    } else {
        // The node with this id may not have been read yet, so the link waits for Finish. The
        // place is taken now because the stack will have moved on by then. This reader and
        // whatever the callback writes to must stay where they are until the link has run.
        m_nodeLinks.push_back([this, id = json.AsString().substr(1), where = Where(), &wanted, filter, assign] {
            const auto node = m_nodes.find(id);
            if (node == m_nodes.end() || !filter(*node->second)) {
                throw ContentError(
                    fmt::format("{}there is no {} with the id \"{}\"", where, ShortTypeName(wanted), id));
            }
            assign(node->second);
        });
    }
}

std::shared_ptr<Object> Reader::ReadShared(const Json& json, const std::type_info& wanted, Filter filter) {
    if (json.IsInteger() && m_handles) {
        return m_handles->shared.at(json.AsInteger());
    }
    if (!json.IsString()) {
        return ReadOwned(json, wanted, filter);
    }
    std::shared_ptr<Asset> asset = Resources::Load(json.AsString(), wanted);
    if (!asset) {
        Fail(fmt::format("there is no {} \"{}\"", ShortTypeName(wanted), json.AsString()));
    }
    return asset;
}

std::unique_ptr<Object> Reader::ReadOwned(const Json& json, const std::type_info& wanted, Filter filter) {
    if (json.IsNull()) {
        return nullptr;
    }
    // A copy, so that the type and id can be taken out before the fields are read, while the
    // source keeps them.
    Json fields = json.AsObject();
    const std::string typeName = json.Find("type") ? json["type"].AsString() : ShortTypeName(wanted);
    fields.Erase("type");

    const TypeInfo* type = TypeInfo::Find(typeName);
    std::unique_ptr<Object> object = type ? type->Create() : nullptr;
    if (!object || !filter(*object)) {
        Fail(fmt::format("\"{}\" is no type of {} that content can make", typeName, ShortTypeName(wanted)));
    }
    // A class with a field of its own called "id" keeps it as plain data; otherwise it names the
    // node for links that start with "#".
    if (const Json* id = json.Find("id"); id && !type->FindField("id")) {
        if (!m_nodes.emplace(id->AsString(), object.get()).second) {
            Fail(fmt::format("the id \"{}\" is used twice", id->AsString()));
        }
        fields.Erase("id");
    }
    type->Read(*object, fields, *this);
    if (auto* asset = dynamic_cast<Asset*>(object.get())) {
        // Comes after Read, so an asset nested in this one is listed, and later told, before it.
        m_assets.emplace_back(asset, Where());
    }
    return object;
}

void Reader::Finish() {
    // The links run ahead of OnLoaded so that assets find their references set.
    for (const auto& link : std::exchange(m_nodeLinks, {})) {
        link();
    }
    // Ids hold only up to here, so content read later may use them again.
    m_nodes.clear();
    for (const auto& [asset, where] : std::exchange(m_assets, {})) {
        try {
            asset->OnLoaded();
        } catch (const std::exception& error) {
            throw ContentError(where + error.what());
        }
    }
}

std::string Reader::Where() const {
    std::string place;
    for (const std::string& step : m_places) {
        // Steps "door" and "size" in room.json give "room.json: door.size: "; an empty step adds
        // nothing.
        place += place.empty() || step.empty() ? step : "." + step;
    }
    return (m_file.empty() ? "" : m_file + ": ") + (place.empty() ? "" : place + ": ");
}

Object& Reader::FindTarget(std::string_view reference, const std::type_info& wanted, Filter filter) {
    // In "Door:Light" the path is "Door" and the class "Light"; without a colon the whole text is
    // the path.
    const std::size_t colon = reference.find(':');
    const std::string_view path = reference.substr(0, colon);
    const TypeInfo* only = nullptr;
    if (colon != std::string_view::npos) {
        only = TypeInfo::Find(reference.substr(colon + 1));
        if (!only) {
            Fail(fmt::format("there is no type \"{}\"", reference.substr(colon + 1)));
        }
    }

    SceneObject* object = nullptr;
    if (path.starts_with('@')) {
        // After "@" comes the path of a template, and the target is looked for on its prototype.
        const auto source =
            std::static_pointer_cast<Template>(ReadShared(path.substr(1), typeid(Template), &IsInstanceOf<Template>));
        m_dependencies.push_back(source);
        object = &source->Prototype();
    } else {
        object = &FindObject(path);
    }

    Object* target = Pick(*object, filter, only);
    if (!target) {
        Fail(fmt::format("\"{}\" has no {}", path, only ? only->Name() : ShortTypeName(wanted)));
    }
    return *target;
}

}  // namespace Engine
