#pragma once

#include <string>
#include <vector>

#include "game/data/DMission.h"
#include "game/data/DStage.h"

/// A level of the level table: its shot limit, star thresholds, missions and stages. Stages stay
/// text until one is first asked for; then all are parsed and kept.
class DLevel {
public:
    int level = 0;
    int move = 0;  // 0 or less: unlimited shots
    std::vector<int> stars;
    std::vector<DMission> mission;
    std::vector<std::string> stages;

    explicit DLevel(int level) : level(level) {}
    DLevel(int level, int move, std::vector<int> stars, std::vector<DMission> mission, std::vector<std::string> stages)
        : level(level), move(move), stars(std::move(stars)), mission(std::move(mission)), stages(std::move(stages)) {}

    /// The stage with 1-based number `id`; throws `std::out_of_range` outside 1..stage count.
    DStage& GetStage(int id);
    int stageCount() const { return static_cast<int>(stages.size()); }

private:
    std::vector<DStage> parsed;
};
