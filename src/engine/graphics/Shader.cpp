#include "engine/graphics/Shader.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/graphics/GL.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"

namespace engine::gfx {

namespace {

// GL counts the closing null in the length, so it is trimmed along with trailing newlines. Inner
// newlines become spaces to keep the error on one line.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    for (char& c : log)
        if (c == '\n')
            c = ' ';
    return log;
}

// Returns a shader the caller must delete. On failure the log is read first, because deleting the
// shader loses it.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& origin) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw GraphicsError("shader " + origin + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                            " does not compile: " + log);
    }
    return shader;
}

// One instance is passed through all nested includes, so settings in an included file count for
// the whole shader, and a later blend, queue or default replaces an earlier one.
struct Parsed {
    std::string body;  // pragma lines blanked so that line numbers stay right
    BlendMode blend = BlendMode::Alpha;
    int queue = RenderQueue::Transparent;
    PropertySet defaults;
    std::string perVertex;
    int sources = 0;  // source-string numbers given to included files so far
};

// Deep enough for any sensible sharing; a file that includes itself stops here.
constexpr int kMostNestedIncludes = 8;

// Appends `source` to the body line by line, calling itself for includes. `sourceNumber` is the
// number GL reports for this text, and `depth` is 0 for the shader itself.
void Parse(std::string_view source, const std::string& origin, int sourceNumber,
           const std::vector<std::filesystem::path>& roots, int depth, Parsed& parsed) {
    std::istringstream in{std::string(source)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string hash, what;
        words >> hash;
        auto fail = [&](const std::string& why) {
            throw GraphicsError("shader " + origin + ":" + std::to_string(number) + ": " + why);
        };
        if (hash == "#pragma") {
            words >> what;
            if (what == "blend") {
                std::string mode;
                words >> mode;
                if (mode == "alpha")
                    parsed.blend = BlendMode::Alpha;
                else if (mode == "additive")
                    parsed.blend = BlendMode::Additive;
                else if (mode == "opaque")
                    parsed.blend = BlendMode::Opaque;
                else
                    fail("unknown blend mode '" + mode + "'");
                line.clear();
            } else if (what == "queue") {
                if (!(words >> parsed.queue))
                    fail("queue needs a number");
                line.clear();
            } else if (what == "default") {
                std::string property;
                words >> property;
                std::vector<float> values;
                float v = 0;
                while (words >> v)
                    values.push_back(v);
                // The count picks the type: "_Glow 0.5" becomes a float, "_Tint 1 0 0 1" a colour,
                // and two or three numbers are an error.
                if (property.empty() || (values.size() != 1 && values.size() != 4))
                    fail("default needs a property name and one or four numbers");
                if (values.size() == 1)
                    parsed.defaults.SetFloat(property, values[0]);
                else
                    parsed.defaults.SetColor(property, {values[0], values[1], values[2], values[3]});
                line.clear();
            } else if (what == "per-vertex") {
                std::string property;
                words >> property;
                if (property.empty())
                    fail("per-vertex needs a property name");
                // Naming the same property again is allowed, so a shader and a file it includes
                // may both declare it.
                if (!parsed.perVertex.empty() && parsed.perVertex != property)
                    fail("only one property can be per-vertex, and '" + parsed.perVertex + "' is");
                parsed.perVertex = property;
                line.clear();
            }
        } else if (hash == "#version") {
            // GLSL wants the version before everything else, and `Compile` puts its own text in
            // front of the body.
            line.clear();  // the loader writes the version
        } else if (hash == "#include") {
            std::string rest;
            std::getline(words >> std::ws, rest);
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
                rest.pop_back();
            // Three characters are the least that hold a path: "a" in quotes passes, an empty pair
            // of quotes does not.
            if (rest.size() < 3 || rest.front() != '"' || rest.back() != '"')
                fail("include needs a path in double quotes");
            const std::string path = rest.substr(1, rest.size() - 2);
            // The shader is at depth 0, so eight levels of includes can open, and an include met
            // in the eighth fails.
            if (depth >= kMostNestedIncludes)
                fail("includes nest too deep at '" + path + "'");
            std::optional<std::string> text;
            std::filesystem::path file;
            // The first root that has the file wins, so earlier roots override later ones.
            for (const auto& root : roots) {
                file = root / "shaders" / path;
                std::ifstream included(file, std::ios::binary);
                if (included) {
                    std::ostringstream read;
                    read << included.rdbuf();
                    text = read.str();
                    break;
                }
            }
            if (!text)
                fail("no file '" + path + "' to include");
            // The shader itself is source 0, so included texts count from 1. A file included twice
            // gets two numbers.
            const int included = ++parsed.sources;
            parsed.body += "#line 1 " + std::to_string(included) + "\n";
            Parse(*text, file.string(), included, roots, depth + 1, parsed);
            parsed.body += "#line " + std::to_string(number + 1) + " " + std::to_string(sourceNumber) + "\n";
            // The `#line` directives stand in for the include line, so it is not added as well.
            continue;
        }
        parsed.body += line;
        parsed.body += '\n';
    }
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (Graphics::exists())
        return Graphics::current().shaders().Find(name);
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> standIns;
    auto it = standIns.find(name);
    if (it != standIns.end())
        return it->second;
    std::shared_ptr<Shader> shader(new Shader());
    shader->shaderName = std::string(name);
    shader->defaultValues.SetColor("_Color", Color::White());
    standIns.emplace(std::string(name), shader);
    return shader;
}

Shader::~Shader() {
    if (Graphics::exists() && programName != 0)
        glDeleteProgram(programName);
}

// The per-vertex property comes as an attribute, not a uniform, so the list below would miss it.
bool Shader::HasProperty(int id) const {
    if (id == perVertex)
        return true;
    for (const Uniform& u : uniformList)
        if (u.property == id)
            return true;
    return false;
}

// Needs a `Graphics`. Each failure throws a `GraphicsError` naming `origin`, after deleting the GL
// objects made so far.
std::shared_ptr<Shader> Shader::Compile(std::string name, std::string_view source, const std::string& origin,
                                        const std::vector<std::filesystem::path>& contentRoots) {
    Graphics::Require();
    Parsed parsed;
    Parse(source, origin, 0, contentRoots, 0, parsed);
    const std::string prelude = "#version 300 es\nprecision highp float;\n";
    GLuint vs = CompileStage(GL_VERTEX_SHADER, prelude + "#define VERTEX 1\n#line 1\n" + parsed.body, origin);
    GLuint fs = 0;
    try {
        fs =
            CompileStage(GL_FRAGMENT_SHADER,
                         prelude + "precision mediump sampler2D;\n#define FRAGMENT 1\n#line 1\n" + parsed.body, origin);
    } catch (...) {
        // The vertex shader already exists when the fragment stage fails, and nothing else would
        // delete it.
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at linking, so they are bound before it. Fixed numbers let
    // one vertex layout serve every shader.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    glBindAttribLocation(program, 3, "a_value");
    glLinkProgram(program);
    // GL keeps attached shaders until their program goes, so they can be given up here whether or
    // not linking worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw GraphicsError("shader " + origin + " does not link: " + log);
    }

    // From here the shader owns the program, so a later throw frees it through the destructor.
    std::shared_ptr<Shader> shader(new Shader());
    shader->shaderName = std::move(name);
    shader->programName = program;
    shader->blendMode = parsed.blend;
    shader->queue = parsed.queue;
    shader->defaultValues = std::move(parsed.defaults);
    if (!parsed.perVertex.empty())
        shader->perVertex = PropertyToId(parsed.perVertex);
    // White leaves colours unchanged when multiplied, and a default the source gave is kept.
    if (!shader->defaultValues.Has(PropertyToId("_Color")))
        shader->defaultValues.SetColor("_Color", Color::White());

    // `glUniform1i` writes to the program in use, so this one must be current before the samplers
    // get their units.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 1;   // unit 0 belongs to _MainTex
    std::string twice;  // a per-vertex property that is a uniform as well
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        std::string uniform(buffer, static_cast<std::size_t>(length));
        GLint location = glGetUniformLocation(program, uniform.c_str());
        // This uniform and the texel size keep their locations in fields of their own and stay out
        // of the list, so `HasProperty` does not report them.
        if (uniform == "u_viewProjection") {
            shader->viewProjection = location;
            continue;
        }
        if (uniform == "_MainTex_TexelSize") {
            shader->mainTexelSize = location;
            continue;
        }
        Uniform u{PropertyToId(uniform), location, type, -1};
        // The clash is only noted here and thrown after the loop, once `ForgetProgram` has been
        // called.
        if (u.property == shader->perVertex)
            twice = uniform;
        if (type == GL_SAMPLER_2D) {
            // With `_MainTex` and two other samplers the units are 0, 1 and 2, whatever order GL
            // lists them in.
            u.unit = uniform == "_MainTex" ? 0 : nextUnit++;
            glUniform1i(location, u.unit);
        }
        shader->uniformList.push_back(u);
    }
    // The program was changed above by a direct GL call, so the graphics is told before either way
    // out.
    Graphics::current().ForgetProgram();
    if (!twice.empty())
        throw GraphicsError("shader " + origin + ": '" + twice + "' is per-vertex and cannot be a uniform too");
    return shader;
}

ShaderLibrary::ShaderLibrary(std::vector<std::filesystem::path> contentRoots) : roots(std::move(contentRoots)) {}

std::shared_ptr<Shader> ShaderLibrary::Find(std::string_view name) {
    auto it = shaders.find(name);
    if (it != shaders.end())
        return it->second;
    for (const auto& root : roots) {
        std::filesystem::path file = root / "shaders" / (std::string(name) + ".glsl");
        std::ifstream in(file, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        // A shader that fails to compile throws here and is not stored, so the next request reads
        // the file again.
        auto shader = Shader::Compile(std::string(name), text.str(), file.string(), roots);
        shaders.emplace(std::string(name), shader);
        return shader;
    }
    throw GraphicsError("no shader named '" + std::string(name) + "' in the content");
}

std::shared_ptr<Shader> ShaderLibrary::Add(std::string name, std::string_view source) {
    // Compiling comes first, so a failure leaves any shader already under this name in place. On
    // success the entry is replaced, while holders of the old shader keep it.
    auto shader = Shader::Compile(name, source, name, roots);
    shaders[name] = shader;
    return shader;
}

}  // namespace engine::gfx
