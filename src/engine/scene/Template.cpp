/*
 * Loads templates as assets and makes live copies of them or of scene objects, both kinds of copy
 * entering the world through one helper.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr std::string_view ENDING = ".template.json";

std::shared_ptr<Asset> LoadTemplate(const Path& file, const std::string& path) {
    return std::make_shared<Template>(Json::Parse(Files::Read(file).value_or("")), path + std::string(ENDING));
}

SceneObject& AddClone(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // Renamed before it enters the world, so hooks run by that call see the final name; copying
    // "Lamp(Clone)" gives "Lamp(Clone)(Clone)".
    object->SetName(object->Name() + "(Clone)");
    return World::Get().AddObject(std::move(object), parent);
}

}  // namespace

REGISTER_TYPE(Template, Asset);
REGISTER_LOADER(Template, std::string(ENDING), LoadTemplate);

// The prototype is built from the members, since the parameters are already moved from; this
// relies on their declaration order in the class.
Template::Template(Json description, std::string file)
    : m_description(std::move(description)),
      m_file(std::move(file)),
      m_prototype(ObjectBuilder::BuildTemplate(m_description, m_file)) {
    m_prototype->m_prototypeOf = this;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    // Built afresh from the description, so changes made to the prototype object don't reach the
    // copies.
    return AddClone(ObjectBuilder::BuildTemplate(source.Description(), source.File()), parent);
}

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent) {
    // The constructor marks only a prototype's root, so a child inside a prototype takes the
    // copying branch.
    return source.PrototypeOf() ? Instantiate(*source.PrototypeOf(), parent)
                                : AddClone(ObjectBuilder::Copy(source), parent);
}

}  // namespace Engine
