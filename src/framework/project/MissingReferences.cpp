#include "framework/project/MissingReferences.h"

#include "engine/canvas/Image.h"
#include "framework/util/ReflectionHelper.h"
#include "framework/util/StringHelper.h"

namespace Orvin::Validators {
namespace {

Component& ComponentOfType(const SceneObject& object, const TypeInfo& type) {
    for (const auto& component : object.Components()) {
        if (component->GetTypeInfo().IsA(type)) {
            return *component;
        }
    }
    throw std::runtime_error(object.FullPath() + " has no " + type.Name());
}

}  // namespace

REGISTER_TYPE(MissingReferenceReport, Component);
REGISTER_TYPE(MissingReferenceSelecter, Component);
REGISTER_TYPE(MissingReferenceReporter, Component);

void MissingReferenceReport::Reflect(TypeBuilder<MissingReferenceReport>& type) {
    type.Field("image", &MissingReferenceReport::image);
}

void MissingReferenceReport::Initialize(MessageInfo message) {
    m_message = std::move(message);
    m_message.BoundObject = nullptr;
}

void MissingReferenceReport::ResetTarget(SceneObject& root) {
    if (SceneObject* target = GetTarget(root)) {
        m_message.BoundObject = target;
    }
}

void MissingReferenceReport::UpdateChange(SceneObject& root) const {
    const SceneObject* target = GetTarget(root);
    if (!target) {
        return;
    }
    const TypeInfo* type = ReflectionHelper::GetType(m_message.ComponentType);
    if (!type) {
        Log::Error("Missing type information! Please retry validator again.");
    } else if (const FieldInfo* field = type->FindField(m_message.MemberName)) {
        Handles handles;
        Writer writer(&handles);
        Reader reader(m_message.Path, Reader::Mode::Content, &handles);
        const Json repaired = field->Write(ComponentOfType(*m_message.BoundObject, *type), writer);
        field->Read(ComponentOfType(*target, *type), repaired, reader);
    }
}

SceneObject* MissingReferenceReport::GetTarget(SceneObject& root) const {
    const std::vector<std::string>& names = m_message.FullPath;
    if (names.size() <= 1) {
        return !names.empty() && StringHelper::Replace(root.Name(), "(Clone)", "") == names.front() ? &root : nullptr;
    }
    SceneObject* current = &root;
    for (auto name = names.begin() + 1; current && name != names.end(); ++name) {
        const auto& children = current->Children();
        const auto child = std::ranges::find(children, *name, &SceneObject::Name);
        current = child == children.end() ? nullptr : *child;
    }
    return current;
}

void MissingReferenceSelecter::Reflect(TypeBuilder<MissingReferenceSelecter>& type) {
    type.Field("m_path", &MissingReferenceSelecter::m_path)
        .Field("m_template", &MissingReferenceSelecter::m_template)
        .Field("m_instance", &MissingReferenceSelecter::m_instance);
}

void MissingReferenceReporter::Reflect(TypeBuilder<MissingReferenceReporter>& type) {
    type.Field("m_template", &MissingReferenceReporter::m_template).Field("m_root", &MissingReferenceReporter::m_root);
}

void MissingReferenceReporter::SetReport(const std::vector<MessageInfo>& messages) {
    Clear();
    for (const MessageInfo& message : messages) {
        Ref<MissingReferenceSelecter>& selecter = m_reports[message.Path];
        if (!selecter) {
            selecter = &Instantiate(*m_template, m_root);
            selecter->Owner().SetName(message.FullPath.at(0));
            selecter->Owner().SetActive(false);
            selecter->Initialize(message);
        }
        MissingReferenceReport& report = selecter->Owner().AddComponent<MissingReferenceReport>();
        selecter->AddReport(report);
        report.Initialize(message);
    }
}

void MissingReferenceReporter::Clear() {
    for (const auto& [path, selecter] : std::exchange(m_reports, {})) {
        if (selecter) {
            selecter->Remove();
        }
    }
}

}  // namespace Orvin::Validators
