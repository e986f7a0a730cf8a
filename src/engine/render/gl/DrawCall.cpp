/*
 * Turns one draw description into OpenGL ES calls. Execute binds the program and fills the
 * uniforms it reports, finding values by name, then sets the target, masking, blending, viewport
 * and scissor, and last submits the triangles. Values come from the call's extras first, then the
 * overrides, then the material, apart from a few names worked out here. Vertices and indices are
 * read straight from the spans' memory, so both must stay valid until Execute returns.
 */
#include "engine/render/gl/DrawCall.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

constexpr std::string_view TEXEL_SIZE_SUFFIX = "_TexelSize";

const Texture& TextureFor(const DrawCall& call, std::string_view name) {
    const auto extra = call.Extras ? call.Extras->FindTexture(name) : nullptr;
    return extra ? *extra : ResolveTexture(call.State, name);
}

Vec4 VectorFor(const DrawCall& call, std::string_view name, Vec2 targetSize) {
    if (name == "_Time") {
        return Vec4(Time::Now());
    }
    // A 200 by 100 target gives (200, 100, 0.005, 0.01).
    if (name == "_TargetSize") {
        return Vec4(targetSize, 1.0f / targetSize);
    }
    // The rest of the name is looked up as a texture, so the size is that of the texture this draw
    // really binds. The order is the reverse of _TargetSize: 200 by 100 texels give (0.005, 0.01,
    // 200, 100).
    if (name.ends_with(TEXEL_SIZE_SUFFIX)) {
        name.remove_suffix(TEXEL_SIZE_SUFFIX.size());
        const Vec2 size = TextureFor(call, name).Size();
        return Vec4(1.0f / size, size);
    }
    const auto extra = call.Extras ? call.Extras->FindVector(name) : std::nullopt;
    return extra ? *extra : ResolveVector(call.State, name);
}

// Values are always four wide, and a narrower uniform takes the leading components: a vec2 gets x
// and y.
void SetVectorUniform(const GlProgram::Uniform& uniform, Vec4 value) {
    switch (uniform.Components) {
        case 1:
            glUniform1fv(uniform.Location, 1, &value.x);
            break;
        case 2:
            glUniform2fv(uniform.Location, 1, &value.x);
            break;
        case 3:
            glUniform3fv(uniform.Location, 1, &value.x);
            break;
        default:
            glUniform4fv(uniform.Location, 1, &value.x);
            break;
    }
}

void BindInputs(const DrawCall& call, Vec2 targetSize) {
    call.Program->Use();
    int unit = 0;
    for (const GlProgram::Uniform& uniform : call.Program->Uniforms()) {
        // Zero components mark a sampler, which takes a texture unit instead of a value.
        if (uniform.Components > 0) {
            SetVectorUniform(uniform, VectorFor(call, uniform.Name, targetSize));
            continue;
        }
        // An upload binds to the active unit, so choose the unit first.
        glActiveTexture(GL_TEXTURE0 + unit);
        const Texture& texture = TextureFor(call, uniform.Name);
        // Only the main texture skips filtering; other textures in the same draw keep their own
        // filter.
        const bool skipsFilter = call.IsPixelAligned && uniform.Name == Material::MAIN_TEXTURE;
        texture.Gpu().Settle();
        texture.Gpu().BindAsSource(unit, skipsFilter ? FilterMode::Point : texture.Filter(), texture.Wrap());
        // The unit advances for samplers only, so textures fill the units from 0 without gaps.
        glUniform1i(uniform.Location, unit++);
    }
}

void SetBlending(const DrawCall& call) {
    glEnable(GL_BLEND);
    if (call.CrossFade > 0) {
        // The result is source * share + target * (1 - share), alpha included: at 0.25 a quarter
        // comes from this draw.
        glBlendColor(0, 0, 0, call.CrossFade);
        glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
        return;
    }
    switch (call.Blend) {
        case BlendMode::Alpha:
            // The source factor is one because colours are expected premultiplied: white at half
            // alpha arrives as 0.5 in each channel.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Adds the colour and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            // With a premultiplied source this gives target * (colour * alpha + 1 - alpha). Grey
            // 0.5 at full alpha halves the target, and alpha 0 leaves it unchanged. The target's
            // alpha stays.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Erase:
            // Only the source's alpha counts: 0.25 leaves three quarters of the target's colour
            // and alpha.
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Replace:
            glDisable(GL_BLEND);
            break;
    }
}

void SetMasking(const DrawCall& call, GpuTexture& target) {
    // Entering or leaving a mask changes the stencil only, so its shape never shows as colour.
    const GLboolean writesColor = call.Step == MaskStep::Test;
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    // A plain draw outside all masks returns here, before the target is asked for a stencil
    // buffer.
    if (writesColor && call.MaskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    target.RequireStencil();
    glEnable(GL_STENCIL_TEST);
    // Masks nest by counting. Enter at depth 2 raises pixels holding 2 to 3, draws inside then
    // test for 3, and Leave at depth 3 lowers them to 2 again. A pixel outside an outer mask fails
    // the test, so an inner mask cannot uncover it.
    glStencilFunc(GL_EQUAL, call.MaskDepth, 0xFF);
    const GLenum change = call.Step == MaskStep::Enter ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, writesColor ? GL_KEEP : change);
}

template <typename Field>
void SetAttribute(GlProgram::Attribute attribute, int components, GLenum type, const Field& first) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.0. The
    // address is that of the field in the first vertex, and the stride leads from there to the
    // next one.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(ClipVertex), &first);
}

}  // namespace

DrawCall DrawCall::Covering(const PixelRect& target, const GlProgram& program, const DrawState& state) {
    static const auto corner = [](float u, float v) {
        const Vec2 uv(u, v);
        return ClipVertex{Vec4(uv * 2.0f - 1.0f, 0, 1), uv, Color32(255, 255, 255, 255), uv, uv};
    };
    // Static, because the returned call holds only spans over the corners and indices.
    static const std::array CORNERS{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    static constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};

    DrawCall call;
    call.Vertices = CORNERS;
    call.Indices = INDICES;
    call.Program = &program;
    call.State = state;
    call.Viewport = target;
    call.Scissor = target;
    return call;
}

void DrawCall::Execute(GpuTexture& target) const {
    GpuTexture::BeforeWork();  // Work held back binds its own inputs.
    BindInputs(*this, Vec2(target.Area().Width, target.Area().Height));
    // The pixels that this draw can touch at most; the target gets the same area when it is bound
    // and when the draw is counted.
    const PixelRect reach = Scissor.Intersection(Viewport).Intersection(target.Area());
    target.BindAsTarget(reach);
    SetMasking(*this, target);
    SetBlending(*this);
    glViewport(Viewport.X, Viewport.Y, Viewport.Width, Viewport.Height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(Scissor.X, Scissor.Y, Scissor.Width, Scissor.Height);
    target.CountDrawn(reach);

    // There must be at least one vertex, since front() on an empty span is undefined.
    const ClipVertex& first = Vertices.front();
    SetAttribute(GlProgram::POSITION, 4, GL_FLOAT, first.Position);
    SetAttribute(GlProgram::UV, 2, GL_FLOAT, first.Uv);
    SetAttribute(GlProgram::TINT, 4, GL_UNSIGNED_BYTE, first.Tint);
    SetAttribute(GlProgram::UV2, 2, GL_FLOAT, first.Uv2);
    SetAttribute(GlProgram::UV3, 2, GL_FLOAT, first.Uv3);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Indices.size()), GL_UNSIGNED_INT, Indices.data());
}

// Without an override the material is read, so State.Surface must then be set.
Vec4 ResolveVector(const DrawState& state, std::string_view name) {
    const auto value = state.Overrides ? state.Overrides->FindVector(name) : std::nullopt;
    return value ? *value : state.Surface->GetVector(name);
}

const Texture& ResolveTexture(const DrawState& state, std::string_view name) {
    if (const auto texture = state.Overrides ? state.Overrides->FindTexture(name) : nullptr) {
        return *texture;
    }
    // The draw's own main texture beats the material's, but an override of that name has already
    // won above.
    if (state.MainTexture != nullptr && name == Material::MAIN_TEXTURE) {
        return *state.MainTexture;
    }
    const auto texture = state.Surface->GetTexture(name);
    return texture ? *texture : *Texture2D::White();
}

}  // namespace Engine
