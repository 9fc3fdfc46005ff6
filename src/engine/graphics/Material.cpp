#include "engine/graphics/Material.h"

#include <fstream>
#include <sstream>

#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Image.h"

namespace engine::gfx {

Material::Material(std::shared_ptr<Shader> shader) : shaderProgram(std::move(shader)) {
    if (!shaderProgram)
        throw GraphicsError("a material needs a shader");
    materialName = shaderProgram->name();
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

std::shared_ptr<Material> Material::Parse(std::string_view text, const std::string& origin) {
    AtlasIndex file = AtlasIndex::Parse(text, origin);
    auto shaderName = file.settings.find("shader");
    if (shaderName == file.settings.end())
        throw GraphicsError(origin + ": names no shader");
    auto material = std::make_shared<Material>(Shader::Find(shaderName->second));
    material->materialName = origin;
    for (const auto& [key, value] : file.settings) {
        if (key == "shader")
            continue;
        if (key == "queue") {
            material->queue = static_cast<int>(file.Number("queue", -1));
        } else if (!key.empty() && key[0] == '_') {
            if (!value.empty() && value[0] == '[') {
                std::vector<float> c = file.Numbers(key, 4);
                material->SetColor(key, {c[0], c[1], c[2], c[3]});
            } else {
                material->SetFloat(key, file.Number(key, 0));
            }
        } else {
            throw GraphicsError(origin + ": unknown key '" + key + "' (properties begin with '_')");
        }
    }
    if (!file.sprites.empty())
        throw GraphicsError(origin + ": a material has no sprites");
    return material;
}

MaterialLibrary::MaterialLibrary(std::vector<std::filesystem::path> contentRoots) : roots(std::move(contentRoots)) {}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view path) {
    auto it = materials.find(path);
    if (it != materials.end())
        return it->second;
    for (const auto& root : roots) {
        std::filesystem::path file = root / "materials" / (std::string(path) + ".yaml");
        std::ifstream in(file, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        auto material = Material::Parse(text.str(), file.string());
        material->setName(std::string(path));
        materials.emplace(std::string(path), material);
        return material;
    }
    throw GraphicsError("no material named '" + std::string(path) + "' in the content");
}

bool MaterialLibrary::Exists(std::string_view path) const {
    if (materials.find(path) != materials.end())
        return true;
    for (const auto& root : roots) {
        std::error_code error;
        if (std::filesystem::exists(root / "materials" / (std::string(path) + ".yaml"), error))
            return true;
    }
    return false;
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

void Material::setShader(std::shared_ptr<Shader> shader) {
    if (!shader)
        throw GraphicsError("a material needs a shader");
    shaderProgram = std::move(shader);
}

float Material::GetFloat(std::string_view name) const {
    int id = PropertyToId(name);
    if (auto v = values.GetFloat(id))
        return *v;
    return shaderProgram->defaults().GetFloat(id).value_or(0.0f);
}

Color Material::GetColor(std::string_view name) const {
    int id = PropertyToId(name);
    if (auto v = values.GetColor(id))
        return *v;
    return shaderProgram->defaults().GetColor(id).value_or(Color::Clear());
}

const PropertySet::Entry* Material::Value(int id, const PropertySet* block) const {
    const PropertySet::Entry* value = block != nullptr ? block->Find(id) : nullptr;
    if (value == nullptr)
        value = values.Find(id);
    if (value == nullptr)
        value = shaderProgram->defaults().Find(id);
    return value;
}

bool Material::DrawAlike(const Material& a, const PropertySet* aBlock, const Material& b, const PropertySet* bBlock) {
    if (a.shaderProgram != b.shaderProgram)
        return false;
    if (&a == &b && aBlock == bBlock)
        return true;
    for (const Shader::Uniform& u : a.shaderProgram->uniforms()) {
        const PropertySet::Entry* x = a.Value(u.property, aBlock);
        const PropertySet::Entry* y = b.Value(u.property, bBlock);
        if (x == y)
            continue;
        // A missing value draws as zeros or no texture.
        const glm::vec4 zero{0, 0, 0, 0};
        if ((x != nullptr ? x->value : zero) != (y != nullptr ? y->value : zero))
            return false;
        if ((x != nullptr ? x->texture : nullptr) != (y != nullptr ? y->texture : nullptr))
            return false;
    }
    return true;
}

bool Material::HasProperty(std::string_view name) const {
    int id = PropertyToId(name);
    return values.Has(id) || shaderProgram->HasProperty(id);
}

}  // namespace engine::gfx
