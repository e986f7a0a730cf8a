#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A compiled fragment shader, linked with the one vertex shader that everything shares.
class GlProgram {
public:
    /// The vertex inputs, by location.
    enum Attribute : unsigned { POSITION, UV, TINT, UV2, UV3 };

    struct Uniform {
        std::string Name;
        int Location = 0;
        int Components = 0;  ///< 0 for a texture.
    };

    /// The program that returns `entryPoint()` of the source. It is kept until the process ends.
    /// Throws the compiler's message, under `name`, when the source is wrong.
    static const GlProgram& Get(std::string_view name, std::string_view source, std::string_view entryPoint);

    void Use() const;
    /// Only those that the program really reads.
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }

private:
    GlProgram(std::string_view name, const std::string& fragmentSource);

    unsigned m_program = 0;
    std::vector<Uniform> m_uniforms;
};

}  // namespace Engine
