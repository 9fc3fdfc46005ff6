/*
 * Checks the fixed reward tables and the layer masks without a running game. The reward checks tie
 * each list of targets to its map and then sample single amounts. The mask checks first ask with
 * an empty layer table and then name four layers, so their order matters.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "game/data/Constants.h"

namespace {

using P = ProductItemType;

TEST(Constants, RewardTables) {
    ASSERT_EQ(Constants::ATTEND_REWARDS.size(), static_cast<std::size_t>(Constants::ATTEND_DAYS));
    EXPECT_EQ(Constants::ATTEND_REWARDS.at(1), (std::vector<ChestProduct>{{P::coin, 300}}));
    EXPECT_EQ(Constants::ATTEND_REWARDS.at(6), (std::vector<ChestProduct>{{P::bomb, 2}}));
    EXPECT_EQ(Constants::ATTEND_REWARDS.at(7), (std::vector<ChestProduct>{{P::missile, 3}, {P::bomb, 3}}));

    for (const auto* targets : {&Constants::CLEAR_REWARD_TARGETS, &Constants::STAR_REWARD_TARGETS})
        EXPECT_TRUE(std::is_sorted(targets->begin(), targets->end()));
    ASSERT_EQ(Constants::CLEAR_REWARDS.size(), Constants::CLEAR_REWARD_TARGETS.size());
    // at() throws for a target that has no reward, so a missing entry fails the test rather than
    // reading as a default.
    for (int target : Constants::CLEAR_REWARD_TARGETS)
        EXPECT_EQ(Constants::CLEAR_REWARDS.at(target).type, P::coin) << target;
    ASSERT_EQ(Constants::STAR_REWARDS.size(), Constants::STAR_REWARD_TARGETS.size());
    for (int target : Constants::STAR_REWARD_TARGETS)
        EXPECT_EQ(Constants::STAR_REWARDS.at(target).type, P::coin) << target;
    EXPECT_EQ(Constants::CLEAR_REWARDS.at(50).amount, 1700);
    EXPECT_EQ(Constants::STAR_REWARDS.at(150).amount, 1800);
    EXPECT_EQ(Constants::STAR_REWARDS.at(10).amount, 200);
}

TEST(Constants, LayerMasksFollowTheLayerTable) {
    // This has to run before the names are set. The same call gives a filled mask at the end, so
    // the masks follow the table as it stands at each call.
    EXPECT_EQ(Constants::LAYER_MASK_ALL(), 0u) << "no layer is named yet";
    engine::Layers::SetName(8, "U1_OUT");
    engine::Layers::SetName(14, "U7_OUT");
    engine::Layers::SetName(17, "OBSTACLES");
    engine::Layers::SetName(5, "UI");
    EXPECT_EQ(Constants::LAYER_UI(), 5);
    // A layer without a name has the index -1, which cannot be used as a shift, and a unit mask
    // without a named layer is 0.
    EXPECT_EQ(Constants::LAYER_GIZMO(), -1);
    EXPECT_EQ(Constants::LAYER_MASK_UNIT1(), 1u << 8);
    EXPECT_EQ(Constants::LAYER_MASK_UNIT(8), 0u);
    EXPECT_EQ(Constants::LAYER_MASK_ALL(), (1u << 8) | (1u << 14) | (1u << 17)) << "the UI is no piece layer";
}

}  // namespace
