/*
 * Compiles fragment sources into GL programs and keeps each one for reuse. Get wraps a source in a
 * shared prelude and a generated main, and constructs a program only when that exact text is new.
 * The constructor links it with the one vertex shader and lists the active uniforms, which a draw
 * walks to supply its inputs.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <map>
#include <stdexcept>

#include "engine/render/gl/GlContext.h"

namespace Engine {
namespace {

// Positions arrive in clip space: the batcher needs them there anyway to know what they cover.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec2 aUv3;
out vec2 vUv;
out vec2 vUv2;
out vec2 vUv3;
out vec4 vColor;
void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vUv2 = aUv2;
    vUv3 = aUv3;
    vColor = vec4(aTint.rgb * aTint.a, aTint.a);
}
)";

// Sources may use these inputs and helpers without declaring them. A uniform that the linker finds
// unused is not active and so gets no entry in the list. The closing #line makes compile errors
// count lines from the start of the source itself.
constexpr std::string_view FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec2 vUv2;
in vec2 vUv3;
in vec4 vColor;
out vec4 oColor;
uniform sampler2D _MainTex;
uniform sampler2D _BlurTex;
uniform sampler2D _PrepassTex;
uniform float _BlurMix;
uniform float _Time;
uniform vec4 _TargetSize;
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Unpremultiply(vec4 color) { return vec4(color.rgb / max(color.a, 1e-4), color.a); }
vec4 Blurred(vec2 uv) { return mix(texture(_MainTex, uv), texture(_BlurTex, uv), _BlurMix); }
#line 1
)";

using MessageBuffer = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, const char* source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        MessageBuffer message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        // The constructor is about to be left by an exception, so the program must be deleted
        // here.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("Shader {}: {}", name, message.data()));
    }
}

// 0 stands for a texture, and DrawCall chooses between binding and setting a value by it. Types
// not listed count as one component.
int ComponentsOf(GLenum type) {
    switch (type) {
        case GL_SAMPLER_2D:
            return 0;
        case GL_FLOAT_VEC2:
            return 2;
        case GL_FLOAT_VEC3:
            return 3;
        case GL_FLOAT_VEC4:
            return 4;
        default:
            return 1;
    }
}

}  // namespace

// The key is the whole text, so two entry points of one source give two programs, while the same
// text under another name shares the first program. The name serves only error messages.
// References stay valid as more programs are added, because map nodes do not move.
const GlProgram& GlProgram::Get(std::string_view name, std::string_view source, std::string_view entryPoint) {
    static std::map<std::string, GlProgram> programs;
    // Doubled braces print as single ones: entry point Blit gives "void main() { oColor = Blit();
    // }". The newline before it keeps a line comment at the source's end from swallowing main.
    const std::string fragmentSource =
        fmt::format("{}{}\nvoid main() {{ oColor = {}(); }}\n", FRAGMENT_PRELUDE, source, entryPoint);
    auto found = programs.find(fragmentSource);
    if (found == programs.end()) {
        // A failed build throws before anything is stored, so the next call with this text tries
        // again.
        found = programs.emplace(fragmentSource, GlProgram(name, fragmentSource)).first;
    }
    return found->second;
}

GlProgram::GlProgram(std::string_view name, const std::string& fragmentSource) {
    // Every GL call below needs a current context, so this comes first.
    GlContext::Require();
    m_program = glCreateProgram();
    Attach(m_program, GL_VERTEX_SHADER, VERTEX_SOURCE, name);
    Attach(m_program, GL_FRAGMENT_SHADER, fragmentSource.c_str(), name);
    glLinkProgram(m_program);

    MessageBuffer text{};
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        glGetProgramInfoLog(m_program, text.size(), nullptr, text.data());
        glDeleteProgram(m_program);
        throw std::runtime_error(fmt::format("Shader {}: {}", name, text.data()));
    }

    GLint uniformCount = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint index = 0; index < uniformCount; ++index) {
        GLint arraySize = 0;
        GLenum type = 0;
        // The buffer for the link log is reused for each uniform's name, which is copied into the
        // list before the next pass overwrites it.
        glGetActiveUniform(m_program, index, text.size(), nullptr, &arraySize, &type, text.data());
        m_uniforms.push_back({text.data(), glGetUniformLocation(m_program, text.data()), ComponentsOf(type)});
    }
}

void GlProgram::Use() const { glUseProgram(m_program); }

}  // namespace Engine
