/*
 * Picks the path of a page by the current language, loads the template and returns the component
 * of a new instance. LoadPrefab makes the choice and leaves the loading to LoadResume, which also
 * takes a path directly.
 */
#include "puzzles/drag/ComputerResume.h"

#include <stdexcept>

#include "engine/canvas/Graphic.h"
#include "services/language/LanguageManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ComputerResume, Component);

ComputerResume& ComputerResumeLanguageSplitter::LoadPrefab() const {
    // The first entry for the language wins, so a later duplicate is never reached. A language
    // without an entry gets DefaultPrefabPath.
    const auto found = std::ranges::find(Override, LanguageManager::I().Language(), &ComputerResumeLanguage::Language);
    return LoadResume(found == Override.end() ? DefaultPrefabPath : found->ResumePrefabPath);
}

ComputerResume& ComputerResumeLanguageSplitter::LoadResume(const std::string& path) {
    const std::shared_ptr<Template> page = Resources::Load<Template>(path);
    // The component is looked for on the prototype before anything is instantiated, so a wrong
    // path throws without leaving a stray object behind.
    if (!page || !page->Prototype().GetComponent<ComputerResume>()) {
        throw std::runtime_error(fmt::format("'{}' is no template of a ComputerResume", path));
    }
    return *Instantiate(*page).GetComponent<ComputerResume>();
}

void ComputerResume::Reflect(TypeBuilder<ComputerResume>& type) {
    type.Field("ResumeImages", &ComputerResume::ResumeImages);
}

void ComputerResumeLanguage::Reflect(TypeBuilder<ComputerResumeLanguage>& type) {
    type.Field("Language", &ComputerResumeLanguage::Language)
        .Field("ResumePrefabPath", &ComputerResumeLanguage::ResumePrefabPath);
}

void ComputerResumeLanguageSplitter::Reflect(TypeBuilder<ComputerResumeLanguageSplitter>& type) {
    type.Field("DefaultPrefabPath", &ComputerResumeLanguageSplitter::DefaultPrefabPath)
        .Field("Override", &ComputerResumeLanguageSplitter::Override);
}

}  // namespace Marlo::Puzzles
