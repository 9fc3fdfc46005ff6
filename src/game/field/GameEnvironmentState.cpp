// The saved field state: the camera, the wheel and the live short-lived force sources.
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "foundation/math/VectorExtension.h"
#include "foundation/text/Parse.h"
#include "game/field/FieldText.h"
#include "game/field/ForceEffector.h"
#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"

// Writes the camera position, its angles and the three wheel angles as numbers joined by ':',
// closed by ';'. The force source records follow, joined by ','. SetSerializedData depends on this
// order and on these separators, so both must change together.
std::string GameEnvironment::GetSerializedData() const {
    camera();
    const glm::vec3 position = camBody ? camBody->position() : glm::vec3(0);
    const glm::vec3 euler = camBody ? camBody->eulerAngles() : glm::vec3(0);
    std::string text = engine::Format("{0}:{1}:{2:0.000}:{3:0.000}:{4:0.000};",
                                      Tavik::Vector3Extension::ToStringCode(position, 3, ":"),
                                      Tavik::Vector3Extension::ToStringCode(euler, 3, ":"), angleR, angleC, angleT);
    bool first = true;
    for (const auto& source : forceEffectors) {
        // Only dynamic sources that are still live are saved.
        if (!source || !source->IsDynamic() || !source->IsLive())
            continue;
        if (!first)
            text += ",";
        text += source->GetSerializedData();
        first = false;
    }
    return text;
}

// Reads the text of GetSerializedData. The camera and wheel are always restored, the force sources
// only on request.
void GameEnvironment::SetSerializedData(std::string_view data, bool restoreForceEffector) {
    const auto parts = FieldText::Split(data, ';');
    const auto numbers = FieldText::Split(parts[0], ':');
    // Checked before anything is changed, so a text that is too short leaves the field as it was.
    // Fields beyond the ninth are ignored.
    if (numbers.size() < 9)
        throw std::invalid_argument("GameEnvironment.SetSerializedData:: too few fields: " + std::string(data));
    // All nine numbers are parsed before the first one is applied.
    float v[9];
    for (int i = 0; i < 9; ++i)
        v[i] = Tavik::Parse::Float(numbers[static_cast<std::size_t>(i)]);
    camera();
    if (camBody) {
        camBody->setPosition({v[0], v[1], v[2]});
        camBody->setEulerAngles({v[3], v[4], v[5]});
    }
    angleR = v[6];
    angleC = v[7];
    angleT = v[8];
    if (parts.size() < 2 || !restoreForceEffector || parts[1].empty())
        return;
    for (std::string_view record : FieldText::Split(parts[1], ',')) {
        // The type stands before the first '@' and the rest is the source's own data. Records
        // without '@' or with an unknown type are skipped, and the others still load.
        const std::size_t at = record.find('@');
        if (at == std::string_view::npos)
            continue;
        const std::string_view type = record.substr(0, at);
        const char* path = type == ForceAttractor::TYPE_FORCE_ATTRACTOR ? TemplatePool::TEMPLATE_FORCE_ATTRACTOR
                           : type == ForceRepulsor::TYPE_FORCE_REPULSOR ? TemplatePool::TEMPLATE_FORCE_REPULSOR
                                                                        : nullptr;
        if (!path)
            continue;
        engine::Object* copy = TemplatePool::instance().SpawnTemplate(path, canvas(), 3);
        ForceEffector* source = copy ? copy->GetComponent<ForceEffector>() : nullptr;
        if (!source)
            continue;
        source->SetSerializedData(record.substr(at + 1));
        // Restored sources join those already in the list; nothing is cleared here.
        AddEffector(*source);
    }
}
