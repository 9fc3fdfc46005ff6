/*
 * Supplies the game's fixed tables and the values it looks up from the engine and the service
 * keys. Service options are read on first call and kept, while layer numbers and masks are looked
 * up by name on every call. Directions, rotations and reward tables are built as globals at
 * start-up, so other globals' initialisers should not rely on them.
 */
#include "game/data/Constants.h"

#include "engine/core/Layers.h"
#include "services/ServiceKeys.h"

namespace Constants {
namespace {

glm::quat AboutUp(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// An unknown name gives a negative layer, which must not be shifted; it becomes the empty mask and
// adds nothing to a union. Layer 5 gives 32.
unsigned MaskOf(std::string_view name) {
    const int layer = engine::Layers::NameToLayer(name);
    return layer < 0 ? 0u : 1u << layer;
}

using P = ProductItemType;

}  // namespace

// Copied pair by pair into this module's own map once, so later changes to the service keys do not
// show here.
const Options& ANALYTIC_OPTIONS() {
    static const Options options = [] {
        Options out;
        for (const auto& [key, value] : Tavik::ServiceKeys::instance().analyticsOptions())
            out.emplace(key, value);
        return out;
    }();
    return options;
}

const Options& AD_OPTIONS() {
    static const Options options = Tavik::ServiceKeys::instance().adOptions();
    return options;
}

const glm::quat ROT45 = AboutUp(45);
const glm::quat ROT45_NEG = AboutUp(-45);
const glm::vec3 DIRECTIONS[4] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};
// Entry i turns DIRECTIONS[0] into DIRECTIONS[i]: 90 degrees about up takes (0, 0, -1) to (-1, 0,
// 0). Keep both arrays in the same order.
const glm::quat ROTATIONS[4] = {AboutUp(0), AboutUp(90), AboutUp(180), AboutUp(270)};

// This and the next five return a layer's number, not a mask.
int LAYER_UI() {
    return engine::Layers::NameToLayer("UI");
}
int LAYER_SNAKE() {
    return engine::Layers::NameToLayer("snake");
}
int LAYER_FOOD() {
    return engine::Layers::NameToLayer("food");
}
int LAYER_OBSTACLE() {
    return engine::Layers::NameToLayer("obstacle");
}
int LAYER_OBSTACLE_MOVING() {
    return engine::Layers::NameToLayer("obstacle_moving");
}
int LAYER_GIZMO() {
    return engine::Layers::NameToLayer("gizmo");
}

// Grades count from 1, so grade 3 reads names[2], "U3_OUT"; a grade outside 1 to 7 gives the empty
// mask.
unsigned LAYER_MASK_UNIT(int grade) {
    static constexpr std::string_view names[] = {"U1_OUT", "U2_OUT", "U3_OUT", "U4_OUT", "U5_OUT", "U6_OUT", "U7_OUT"};
    return grade >= 1 && grade <= 7 ? MaskOf(names[grade - 1]) : 0u;
}
unsigned LAYER_MASK_UNIT1() {
    return LAYER_MASK_UNIT(1);
}
unsigned LAYER_MASK_UNIT2() {
    return LAYER_MASK_UNIT(2);
}
unsigned LAYER_MASK_UNIT3() {
    return LAYER_MASK_UNIT(3);
}
unsigned LAYER_MASK_UNIT4() {
    return LAYER_MASK_UNIT(4);
}
unsigned LAYER_MASK_UNIT5() {
    return LAYER_MASK_UNIT(5);
}
unsigned LAYER_MASK_UNIT6() {
    return LAYER_MASK_UNIT(6);
}
unsigned LAYER_MASK_UNIT7() {
    return LAYER_MASK_UNIT(7);
}
unsigned LAYER_MASK_UNIT_BEHAVIOR() {
    return MaskOf("U_BEHAVIOR");
}
unsigned LAYER_MASK_ITEM() {
    return MaskOf("ITEMS");
}
unsigned LAYER_MASK_OBSTACLE() {
    return MaskOf("OBSTACLES");
}
unsigned LAYER_MASK_ALL() {
    unsigned mask = LAYER_MASK_UNIT_BEHAVIOR() | LAYER_MASK_ITEM() | LAYER_MASK_OBSTACLE();
    for (int grade = 1; grade <= 7; ++grade)
        mask |= LAYER_MASK_UNIT(grade);
    return mask;
}

// Keys run from 1 to 7, and an entry may hold several products, as 7 does.
const std::map<int, std::vector<ChestProduct>> ATTEND_REWARDS{
    {1, {{P::coin, 300}}},
    {2, {{P::bomb, 1}}},
    {3, {{P::coin, 500}}},
    {4, {{P::missile, 1}}},
    {5, {{P::coin, 1000}}},
    {6, {{P::bomb, 2}}},
    {7, {{P::missile, 3}, {P::bomb, 3}}},
};

// Lists the keys of CLEAR_REWARDS in rising order; a target added to one must be added to the
// other.
const std::vector<int> CLEAR_REWARD_TARGETS{5, 10, 20, 30, 40, 50};
const std::map<int, ChestProduct> CLEAR_REWARDS{
    {5, {P::coin, 300}},   {10, {P::coin, 500}},  {20, {P::coin, 800}},
    {30, {P::coin, 1100}}, {40, {P::coin, 1400}}, {50, {P::coin, 1700}},
};

// The same pairing holds between these targets and STAR_REWARDS, though the steps widen from 10 to
// 20 after 30.
const std::vector<int> STAR_REWARD_TARGETS{10, 20, 30, 50, 70, 90, 110, 130, 150};
const std::map<int, ChestProduct> STAR_REWARDS{
    {10, {P::coin, 200}},  {20, {P::coin, 300}},   {30, {P::coin, 500}},   {50, {P::coin, 700}},   {70, {P::coin, 900}},
    {90, {P::coin, 1100}}, {110, {P::coin, 1300}}, {130, {P::coin, 1500}}, {150, {P::coin, 1800}},
};

}  // namespace Constants
