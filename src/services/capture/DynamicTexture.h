#pragma once

#include <memory>
#include <string>

#include "services/Marlo.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Common {

/// Shows a picture that the player painted on the renderer of its object: the saved one, or one handed over.
class DynamicTexture : public Component {
public:
    static constexpr const char* FILE_ENDING = "_NPCTex.png";

    bool SupportLoadFile = true;
    std::string FileName;  ///< The painting's save name.
    std::shared_ptr<Texture2D> DefaultTexture;

    /// Does nothing while the object is inactive.
    virtual void Refresh(const std::shared_ptr<Texture2D>& texture);

    static void Reflect(TypeBuilder<DynamicTexture>& type);

protected:
    void OnCreate() override;
    /// Shows the saved picture, if saving is on and there is one.
    bool TryLoadFile();

    std::shared_ptr<Texture2D> m_texture;
};

/// The same for a sprite, which keeps its size and pivot.
class DynamicSprite : public DynamicTexture {
public:
    void Refresh(const std::shared_ptr<Texture2D>& texture) override;

protected:
    void OnCreate() override { TryLoadFile(); }
};

}  // namespace Marlo::Common
