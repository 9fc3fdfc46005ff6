#include "game/data/DLevel.h"

#include <stdexcept>

#include <fmt/format.h>

DStage& DLevel::GetStage(int id) {
    if (parsed.empty())
        for (const auto& s : stages)
            parsed.push_back(DStage::Create(s));
    if (id < 1 || id > static_cast<int>(parsed.size()))
        throw std::out_of_range(fmt::format("level {} has no stage {}", level, id));
    return parsed[static_cast<std::size_t>(id - 1)];
}
