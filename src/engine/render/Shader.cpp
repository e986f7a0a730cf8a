#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {
namespace {

BlendMode ReadBlendMode(std::istream& words) {
    static const std::map<std::string, BlendMode> MODES{
        {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}, {"Multiply", BlendMode::Multiply},
        {"Erase", BlendMode::Erase}, {"Replace", BlendMode::Replace},
    };
    std::string name;
    words >> name;
    // A missing word leaves the name empty and is rejected in the same way.
    if (!MODES.contains(name)) {
        throw std::invalid_argument(fmt::format("unknown blend mode \"{}\"", name));
    }
    return MODES.at(name);
}

constexpr std::string_view FOLDER = "Shaders/";

std::shared_ptr<Asset> LoadShader(const Path& file, const std::string& resourcePath) {
    // "Shaders/UI/Glow" gives the name "UI/Glow"; a path outside that folder is kept whole.
    const std::string name = resourcePath.substr(resourcePath.starts_with(FOLDER) ? FOLDER.size() : 0);
    return std::make_shared<Shader>(name, Files::Read(file).value());
}

/// Loading reads only a shader's declarations, so the content check compiles them all.
void CheckShadersCompile(ContentCheck& check) {
    for (const std::string& path : Resources::List("Shaders")) {
        // Each shader has its own try, so one that fails to compile is reported and the rest are
        // still checked.
        try {
            if (const auto shader = Resources::Load<Shader>(path)) {
                shader->Compile();
            }
        } catch (const ContentError&) {
            // Already reported, when every file was loaded.
        } catch (const std::runtime_error& error) {
            check.Report(path + ".glsl", error.what());
        }
    }
}

}  // namespace

REGISTER_TYPE(Shader, Asset);
REGISTER_LOADER(Shader, ".glsl", LoadShader);
REGISTER_CONTENT_RULE(CheckShadersCompile);

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // The engine's own shaders come first, so a content file of the same name is not reached from
    // here.
    if (auto shader = BuiltinShaders::Find(name)) {
        return shader;
    }
    return Resources::Load<Shader>(fmt::format("{}{}", FOLDER, name));
}

Shader::Shader(std::string name, std::string source) : m_shaderName(std::move(name)), m_source(std::move(source)) {
    m_defaults.emplace(Material::MAIN_TEXTURE, Vec4(0));
    ReadDeclarations(m_source);
    if (m_options.FinishesBloom) {
        m_finish = BuiltinShaders::BloomFinish(0);
    }
}

void Shader::ReadDeclarations(const std::string& source) {
    std::istringstream lines(source);
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        // Only a line's first word counts: "// uniform float _X;" is passed over, but a uniform
        // line inside a block comment is still read.
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        try {
            if (keyword == "uniform") {
                ReadUniform(words);
            } else if (keyword == "#pragma") {
                ReadPragma(words);
            }
        } catch (const std::invalid_argument& error) {
            // The type changes as well: std::invalid_argument is a logic_error, which the handler
            // for std::runtime_error in CheckShadersCompile would not catch.
            throw std::runtime_error(fmt::format("Shader {}, line {}: {}", m_shaderName, lineNumber, error.what()));
        }
    }
}

const std::shared_ptr<Shader>& Shader::FinishingBloom(std::uint8_t stages) const {
    if (!m_options.FinishesBloom) {
        throw std::logic_error(fmt::format("Shader {} does not finish a bloom", m_shaderName));
    }
    // The stages are the index itself, so 0 to 15 are valid and at() throws for more.
    std::shared_ptr<Shader>& finishing = m_finishing.at(stages);
    if (!finishing) {
        finishing = std::make_shared<Shader>(m_shaderName + BuiltinShaders::BloomStagesName(stages), m_source);
        finishing->m_finish = BuiltinShaders::BloomFinish(stages);
        // The constructor read only the source, so the properties that the new finish declares are
        // added here.
        finishing->ReadDeclarations(finishing->m_finish);
    }
    return finishing;
}

// The source's lines keep their numbers in the compiler's messages.
std::string Shader::CompiledSource() const { return m_finish.empty() ? m_source : m_finish + "#line 1\n" + m_source; }

bool Shader::HasProperty(std::string_view name) const { return m_defaults.contains(name); }

Vec4 Shader::DefaultOf(std::string_view name) const {
    const auto found = m_defaults.find(name);
    // An unknown name and a default of zero look alike here; HasProperty tells them apart.
    return found != m_defaults.end() ? found->second : Vec4(0);
}

void Shader::Compile() const {
    Program();
    if (m_options.PrepassDivisor > 0) {
        PrepassProgram();
    }
}

const GlProgram& Shader::Program() const {
    if (m_program == nullptr) {
        // Only the address is kept, so the program must stay alive and in place for as long as
        // this shader uses it.
        m_program = &GlProgram::Get(m_shaderName, CompiledSource(), "Shade");
    }
    return *m_program;
}

const GlProgram& Shader::PrepassProgram() const {
    if (m_prepassProgram == nullptr) {
        m_prepassProgram = &GlProgram::Get(m_shaderName, CompiledSource(), "Prepass");
    }
    return *m_prepassProgram;
}

void Shader::ReadUniform(std::istream& words) {
    static const std::set<std::string> TYPES{"float", "vec2", "vec3", "vec4", "sampler2D"};
    std::string type;
    std::string name;
    words >> type >> name;
    // The semicolon must touch the name, and a line declares one uniform: "uniform float _A, _B;"
    // fails because the word read is "_A,". A precision qualifier fails too, as it is read as the
    // type.
    if (!TYPES.contains(type) || !name.ends_with(';')) {
        throw std::invalid_argument("a uniform is one float, vec2, vec3, vec4 or sampler2D");
    }
    name.pop_back();
    const bool isTiling = name.ends_with("_ST");
    const Vec4 untiled(1, 1, 0, 0);
    m_defaults[name] = name == Material::MAIN_COLOR ? Vec4(1) : isTiling ? untiled : Vec4(0);
}

void Shader::ReadPragma(std::istream& words) {
    std::string option;
    words >> option;
    if (option == "blend") {
        m_options.Blend = ReadBlendMode(words);
    } else if (option == "finishes_bloom") {
        m_options.FinishesBloom = true;
    } else if (option == "keeps_alpha") {
        m_options.KeepsAlpha = true;
    } else if (option == "spreads") {
        m_options.Spreads = true;
    } else if (option == "reads_in_place") {
        m_options.ReadsInPlace = true;
    } else if (option == "blur") {
        m_options.Blur = ReadBlurOption(words);
    } else if (option == "backdrop") {
        m_options.Backdrop = ReadBlurOption(words);
    } else if (option == "prepass") {
        // Zero means that there is no prepass, so it cannot be asked for. A divisor of 4 makes the
        // prepass of a 1920 by 1080 picture 480 by 270.
        if (!(words >> m_options.PrepassDivisor) || m_options.PrepassDivisor < 1) {
            throw std::invalid_argument("a prepass needs a divisor of 1 or more");
        }
    } else if (option == "prepass_reach") {
        m_options.PrepassReach = ReadPrepassReach(words);
    } else if (option == "default") {
        Vec4& value = m_defaults[ReadPropertyName(words)];
        value = Vec4(0);
        words >> value.x >> value.y >> value.z >> value.w;
    } else {
        throw std::invalid_argument(fmt::format("unknown option \"{}\"", option));
    }
}

Shader::BlurOption Shader::ReadBlurOption(std::istream& words) const {
    BlurOption blur{ReadPropertyName(words)};
    if (!(words >> blur.PixelsPerUnit)) {
        throw std::invalid_argument("a blur needs a property and a factor");
    }
    return blur;
}

Shader::Options::Reach Shader::ReadPrepassReach(std::istream& words) const {
    std::string word;
    words >> word;
    const std::size_t dot = word.find('.');
    static constexpr std::string_view COMPONENTS = "xyzw";
    // Exactly one letter may follow the dot. In "_Params.y" the dot is at 7 and the length is 9,
    // so 'y' is looked up and gives component 1; "_Params.yz" is refused.
    const bool isComponent = dot != std::string::npos && dot + 2 == word.size();
    const std::size_t component = isComponent ? COMPONENTS.find(word.back()) : std::string_view::npos;
    Options::Reach reach{word.substr(0, dot), static_cast<int>(component)};
    if (component == std::string_view::npos || !(words >> reach.HeightsPerUnit) || reach.HeightsPerUnit < 0) {
        throw std::invalid_argument("a prepass's reach needs a property's component, as _Params.y, and a factor");
    }
    // ReadPropertyName cannot do this check, because the word it would read still has the
    // component attached.
    if (!HasProperty(reach.Property)) {
        throw std::invalid_argument(fmt::format("no uniform \"{}\" is declared above", reach.Property));
    }
    return reach;
}

std::string Shader::ReadPropertyName(std::istream& words) const {
    std::string name;
    words >> name;
    if (!HasProperty(name)) {
        throw std::invalid_argument(fmt::format("no uniform \"{}\" is declared above", name));
    }
    return name;
}

}  // namespace Engine
