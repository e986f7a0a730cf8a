#pragma once

#include <map>

#include "framework/Orvin.h"

namespace Engine {
class Image;
}

// Shows a validator's findings as objects in the scene, one for each asset, where they can be repaired.
namespace Orvin::Validators {

enum class InvalidType { Null, Miss };
REFLECT_ENUM(InvalidType, Null, Miss)

/// Marks a field that must be set, for a reader of the code.
struct NotNullAttribute {};

/// One broken reference.
struct MessageInfo {
    InvalidType Type = InvalidType::Null;
    std::string MemberName;
    std::string ObjectName;
    std::string ComponentType;
    Ref<SceneObject> BoundObject;       ///< The object on which it is being repaired.
    std::vector<std::string> FullPath;  ///< The names from the root down to the object.
    std::string Path;                   ///< Of the asset.
};

class MissingReferenceReport : public Component {
public:
    void Initialize(MessageInfo message);
    const MessageInfo& Message() const { return m_message; }

    /// Binds the finding to its object under `root`, if that has one.
    void ResetTarget(SceneObject& root);
    /// Copies the repaired field from the bound object to its counterpart under `root`.
    void UpdateChange(SceneObject& root) const;

    static void Reflect(TypeBuilder<MissingReferenceReport>& type);

private:
    /// None for an empty path: it names no object, and the root's own component would take a repair meant for
    /// another.
    SceneObject* GetTarget(SceneObject& root) const;

    Ref<Image> image;
    MessageInfo m_message;
};

/// Holds the reports of one asset.
class MissingReferenceSelecter : public Component {
public:
    void Initialize(const MessageInfo& message) { m_path = message.Path; }
    void AddReport(MissingReferenceReport& report) { m_reports.emplace_back(&report); }

    static void Reflect(TypeBuilder<MissingReferenceSelecter>& type);

private:
    std::string m_path;
    Ref<SceneObject> m_template;
    Ref<SceneObject> m_instance;
    std::vector<Ref<MissingReferenceReport>> m_reports;
};

class MissingReferenceReporter : public Component {
public:
    void SetReport(const std::vector<MessageInfo>& messages);
    /// Removes the selecters, and leaves their objects.
    void Clear();

    static void Reflect(TypeBuilder<MissingReferenceReporter>& type);

private:
    Ref<MissingReferenceSelecter> m_template;
    Ref<SceneObject> m_root;
    std::map<std::string, Ref<MissingReferenceSelecter>> m_reports;
};

}  // namespace Orvin::Validators
