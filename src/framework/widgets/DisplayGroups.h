#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// Fades every sprite, image and text below it, keeping their own alphas in proportion.
/// Its members are those that are active when the value first changes.
class AlphaGroup : public Component {
public:
    void SetValue(float value) { m_value = value; }
    static void Reflect(TypeBuilder<AlphaGroup>& type);

protected:
    void OnUpdate() override;

private:
    struct Member {
        Callback<void(float)> setAlpha;
        float baseAlpha;
    };

    void CollectMembers();

    float m_value = 0;
    bool m_ignoreBaseValue = false;
    std::vector<Member> m_components;
    float m_latestValue = 0;
    bool m_isInitialize = false;
};

/// Gives every sprite and image below it one colour, whenever that changes.
class ColorGroup : public Component {
public:
    void SetValue(Color value) { m_value = value; }
    static void Reflect(TypeBuilder<ColorGroup>& type);

protected:
    void OnStart() override { m_latestValue = m_value; }
    void OnUpdate() override;

private:
    Color m_value = Color::White();
    Color m_latestValue = Color::White();
};

// Marks for content, with no behaviour.
class RendererLayerGroup : public Component {};
class MeshSortingLayer : public Component {};
class NonSaveBase : public Component {};

}  // namespace Orvin
