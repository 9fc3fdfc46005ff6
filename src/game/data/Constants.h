#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/data/ProductInfo.h"

/// The game's fixed tables: the options handed to the analytics and ad services, a few geometric
/// constants, the physics layers and masks, object tags, and the reward tables of the attendance
/// calendar and the two milestone chests.
namespace Constants {

using Options = std::map<std::string, std::string, std::less<>>;

/// "API_KEY": the analytics account's key, from the service keys of the content.
const Options& ANALYTIC_OPTIONS();
/// "APP_ID", "BANNER", "INTERSTITIAL", "VIDEO" and "TEST_VIDEO": the ad account's identifiers, from
/// the service keys of the content.
const Options& AD_OPTIONS();

/// Rotations of +45 and -45 degrees about the vertical axis.
extern const glm::quat ROT45;
extern const glm::quat ROT45_NEG;
/// Forward, left, back, right on the ground plane.
extern const glm::vec3 DIRECTIONS[4];
/// 0, 90, 180 and 270 degrees about the vertical axis.
extern const glm::quat ROTATIONS[4];
inline constexpr glm::vec3 V0{0, 0, 0};
inline constexpr glm::vec3 V1{1, 1, 1};
inline constexpr glm::quat R0{1, 0, 0, 0};

/// Pixels per world unit, and its inverse.
inline constexpr float PPU = 100;
inline constexpr float UPP = 0.01f;
inline constexpr int VIEW_SIZE = 900;

// Layer numbers and masks, looked up by name in the engine's layer table, which the content sets
// at start-up: ask for them only after that. A layer the table does not name is -1, its mask 0.
int LAYER_UI();
int LAYER_SNAKE();
int LAYER_FOOD();
int LAYER_OBSTACLE();
int LAYER_OBSTACLE_MOVING();
int LAYER_GIZMO();
/// The layer of the balls of `grade` (1..7, "U1_OUT".."U7_OUT"); 0 for another grade.
unsigned LAYER_MASK_UNIT(int grade);
unsigned LAYER_MASK_UNIT1();
unsigned LAYER_MASK_UNIT2();
unsigned LAYER_MASK_UNIT3();
unsigned LAYER_MASK_UNIT4();
unsigned LAYER_MASK_UNIT5();
unsigned LAYER_MASK_UNIT6();
unsigned LAYER_MASK_UNIT7();
unsigned LAYER_MASK_UNIT_BEHAVIOR();
unsigned LAYER_MASK_ITEM();
unsigned LAYER_MASK_OBSTACLE();
/// Every piece layer: the seven grades, "U_BEHAVIOR", "ITEMS" and "OBSTACLES".
unsigned LAYER_MASK_ALL();

inline constexpr std::string_view TAG_UNIT = "unit";
inline constexpr std::string_view TAG_OBSTACLE = "obstacle";

/// Days of the attendance calendar, and the rewards of each day (1..7).
inline constexpr int ATTEND_DAYS = 7;
extern const std::map<int, std::vector<ChestProduct>> ATTEND_REWARDS;
/// Cleared-level counts that open a level chest, and the chest of each.
extern const std::vector<int> CLEAR_REWARD_TARGETS;
extern const std::map<int, ChestProduct> CLEAR_REWARDS;
/// Star totals that open a star chest, and the chest of each.
extern const std::vector<int> STAR_REWARD_TARGETS;
extern const std::map<int, ChestProduct> STAR_REWARDS;

}  // namespace Constants
