#pragma once

#include <memory>
#include <string>

#include "painting/kit/PageConfig.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace TuschWerk {

/// A page that may have an outline over it, and a map that divides it into regions.
class AdvancedPageConfig : public PageConfig {
public:
    virtual std::shared_ptr<Texture2D> OutlineTexture() = 0;
    virtual std::shared_ptr<Texture2D> RegionTexture() = 0;

protected:
    /// That of the start image, or else of one of the other pictures.
    Vec2 SizeOfPictures();
};

/// The page of a main painting: regions, and no outline.
class NeighborPaintPgConfig : public AdvancedPageConfig {
public:
    std::string RegionPath;
    Vec2 Size{0};

    Vec2 GetSize() override { return Size != Vec2(0) ? Size : SizeOfPictures(); }
    std::shared_ptr<Texture2D> OutlineTexture() override { return nullptr; }
    std::shared_ptr<Texture2D> RegionTexture() override;

    /// A page with a size and no start image starts transparent.
    void OnLoaded() override;
    static void Reflect(TypeBuilder<NeighborPaintPgConfig>& type);

private:
    std::shared_ptr<Texture2D> regionTexture;
};

/// A colouring-book page, whose pictures are loaded on first use.
class ColoringPageConfig : public AdvancedPageConfig {
public:
    std::string OutlinePath;
    std::string RegionPath;
    std::string IconPath;

    Vec2 GetSize() override { return SizeOfPictures(); }
    std::shared_ptr<Texture2D> OutlineTexture() override { return LoadOnce(m_outline, OutlinePath); }
    std::shared_ptr<Texture2D> RegionTexture() override { return LoadOnce(m_region, RegionPath); }
    std::shared_ptr<Texture2D> IconTexture() { return LoadOnce(m_icon, IconPath); }

    static void Reflect(TypeBuilder<ColoringPageConfig>& type);

protected:
    virtual std::shared_ptr<Texture2D> LoadPicture(const std::string& path) const;

private:
    std::shared_ptr<Texture2D> LoadOnce(std::shared_ptr<Texture2D>& picture, const std::string& path) const;

    std::shared_ptr<Texture2D> m_outline;
    std::shared_ptr<Texture2D> m_region;
    std::shared_ptr<Texture2D> m_icon;
};

/// The same with paths of loose shipped files, endings included.
class StreamingColoringPageConfig : public ColoringPageConfig {
protected:
    std::shared_ptr<Texture2D> LoadPicture(const std::string& path) const override;
};

}  // namespace TuschWerk
