#include "engine/graphics/Material.h"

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

bool Material::HasProperty(std::string_view name) const {
    int id = PropertyToId(name);
    return values.Has(id) || shaderProgram->HasProperty(id);
}

}  // namespace engine::gfx
