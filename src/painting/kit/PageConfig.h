#pragma once

#include <memory>
#include <string>

#include "painting/kit/TuschWerk.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace TuschWerk {

/// The size of a canvas and what is on it at first.
class PageConfig : public Asset {
public:
    std::string UniqueId;  ///< Names its save files.

    /// In pixels.
    virtual Vec2 GetSize() = 0;

    bool HasStartImage() const { return startImageTexture != nullptr; }
    /// Throws when there is none.
    const std::shared_ptr<Texture2D>& StartImageTexture() const;
    void SetStartImageTexture(std::shared_ptr<Texture2D> texture) { startImageTexture = std::move(texture); }
    /// These make the start image a new one without any alpha: black, or white.
    void InitTransparentTex2D(int width, int height);
    void InitTransparentTex2D_White(int width, int height);

    Path IconSavePath() const;

    static void Reflect(TypeBuilder<PageConfig>& type);

private:
    std::shared_ptr<Texture2D> startImageTexture;
};

/// A page of a given size, or else of its start image's.
class BlankPageConfig : public PageConfig {
public:
    Vec2 Size{0};

    /// A transparent page.
    static std::shared_ptr<BlankPageConfig> Create(std::string uniqueId, Vec2 size);
    Vec2 GetSize() override;

    /// A page with a size and no start image starts transparent.
    void OnLoaded() override;
    static void Reflect(TypeBuilder<BlankPageConfig>& type);
};

/// A page that always has its start image's size.
class TransparentPageConfig : public PageConfig {
public:
    Vec2 Size{0};

    Vec2 GetSize() override;

    static void Reflect(TypeBuilder<TransparentPageConfig>& type);
};

namespace AppData {

/// When set, every canvas starts with this page instead of its own.
std::shared_ptr<PageConfig>& SelectedPageConfig();

}  // namespace AppData

}  // namespace TuschWerk
