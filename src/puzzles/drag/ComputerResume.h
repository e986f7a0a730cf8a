#pragma once

#include "services/Marlo.h"

namespace Engine {
class Graphic;
}

namespace Marlo::Puzzles {

/// The root of what is typed at the computer, in one language.
class ComputerResume : public Component {
public:
    std::vector<Ref<Graphic>> ResumeImages;  ///< The lines, pictures or texts, in typing order.

    static void Reflect(TypeBuilder<ComputerResume>& type);
};

struct ComputerResumeLanguage {
    std::string Language;
    std::string ResumePrefabPath;

    static void Reflect(TypeBuilder<ComputerResumeLanguage>& type);
};

/// Chooses the template of the page by language.
struct ComputerResumeLanguageSplitter {
    std::string DefaultPrefabPath;
    std::vector<ComputerResumeLanguage> Override;

    /// A new page in the current language.
    ComputerResume& LoadPrefab() const;
    /// Throws when there is no such page.
    static ComputerResume& LoadResume(const std::string& path);

    static void Reflect(TypeBuilder<ComputerResumeLanguageSplitter>& type);
};

}  // namespace Marlo::Puzzles
