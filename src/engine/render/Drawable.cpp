/*
 * Puts drawables on the pipeline's list and takes them off, with m_list guarding against doing
 * either twice.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderPipeline.h"

namespace Engine {

Drawable::~Drawable() { HideDrawable(); }

void Drawable::ShowDrawable() {
    if (m_list == nullptr) {
        RenderPipeline::Get().Drawables().Add(*this);
    }
}

void Drawable::HideDrawable() {
    // Null if never shown, which the destructor's call may meet.
    if (m_list != nullptr) {
        m_list->Remove(*this);
    }
}

}  // namespace Engine
