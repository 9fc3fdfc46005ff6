#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipAsset.h"
#include "engine/core/Fields.h"

namespace engine {

/// The number that stands for a state's or parameter's name: the same text always gives the same
/// number. A state is found by the hash of its full path ("Base Layer.Idle") or of its own name.
int AnimatorHash(std::string_view text);

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

/// A value that the transitions of a controller test. Content writes its type as a word: "Float",
/// "Int", "Bool" or "Trigger". A trigger is a bool that the transition it lets through clears.
struct AnimatorParameter {
    std::string name;
    std::string type = "Float";
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    AnimatorParameterType kind = AnimatorParameterType::Float;  // from `type`
    int nameHash = 0;

    void Describe(Fields& fields) {
        fields("name", name)("type", type)("float", defaultFloat)("int", defaultInt)("bool", defaultBool);
    }
};

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

/// One test of a transition: "If" and "IfNot" for bools and triggers, "Greater", "Less", "Equals"
/// and "NotEqual" against `threshold` for numbers ("Equals" and "NotEqual" for ints only).
struct AnimatorCondition {
    std::string parameter;
    std::string mode = "If";
    float threshold = 0;

    AnimatorConditionMode kind = AnimatorConditionMode::If;  // from `mode`
    int parameterIndex = -1;

    void Describe(Fields& fields) { fields("parameter", parameter)("mode", mode)("threshold", threshold); }
};

/// A way from one state to another of the same layer. It is taken when all its conditions hold
/// and, with `hasExitTime`, once the state has played to `exitTime` (normalised: 1 is one whole
/// pass). It then blends over `duration` (seconds, or with `fixedDuration` false a share of the
/// state it leaves) into the next state, which starts at `offset` (normalised).
///
/// `from` empty (or "Any") takes it from whatever state plays, except from its own destination;
/// such transitions are tested before those of the state. A transition from a state to itself
/// starts that state again at once, whatever its duration.
struct AnimatorTransition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool fixedDuration = true;
    float offset = 0;
    std::vector<AnimatorCondition> conditions;

    int fromIndex = -1;  // -1: any state
    int toIndex = -1;

    void Describe(Fields& fields) {
        fields("from", from)("to", to)("hasExitTime", hasExitTime)("exitTime", exitTime)("duration", duration)(
            "fixedDuration", fixedDuration)("offset", offset)("conditions", conditions);
    }
};

/// A named state of a layer: a clip played at `speed` (the animator's speed times its own).
/// Whether it loops is the clip's wrap mode. A state without a clip passes in one second.
struct AnimatorState {
    std::string name;
    ClipAsset clip;
    float speed = 1;

    int fullPathHash = 0;
    int shortNameHash = 0;
    bool loop = false;
    float length = 1;  // seconds of one pass

    void Describe(Fields& fields) { fields("name", name)("clip", clip)("speed", speed); }
};

/// A state machine of its own. Layers are blended in order: a layer over those below it by its
/// weight (the first layer always counts fully).
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    /// The state it starts in; empty: the first.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int defaultIndex = 0;

    void Describe(Fields& fields) {
        fields("name", name)("weight", weight)("defaultState", defaultState)("states", states)("transitions",
                                                                                               transitions);
    }
    /// The index of a state by its name, its full path or the hash of either; -1 when none.
    int FindState(std::string_view name) const;
    int FindState(int hash) const;
};

/// States, layers, parameters and transitions shared by every animator that plays them, read
/// from "controllers/<path>.yaml":
///
///     parameters:
///       - {name: Speed, type: Float}
///       - {name: Hit, type: Trigger}
///     layers:
///       - name: Base Layer
///         states:
///           - {name: Idle, clip: Unit/Idle}
///           - {name: Walk, clip: Unit/Walk}
///         transitions:
///           - {from: Idle, to: Walk, duration: 0.25, conditions: [{parameter: Speed, mode: Greater, threshold: 0.1}]}
///
/// The first layer is named "Base Layer" unless content names it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    void Describe(Fields& fields) { fields("parameters", parameters)("layers", layers); }

    /// Checks what content wrote and works out the derived values: types, indices, hashes, lengths.
    /// Throws `ContentError` naming `origin` and what is wrong: an unknown type, mode, state or
    /// parameter, a name used twice, a layer without states, a condition that does not fit its
    /// parameter, or a transition that has neither an exit time nor a condition (it would be taken
    /// at once, every frame).
    void Prepare(const std::string& origin);

    /// The index of a parameter by name or name hash; -1 when none.
    int FindParameter(std::string_view name) const;
    int FindParameter(int hash) const;
    /// Every clip its states play, each once, in the order the states list them.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
};

/// Where controllers come from: "controllers/<path>.yaml" through the content layer, each read
/// once and prepared; code and tests may add their own.
namespace Controllers {

/// The controller at `path`, read on first use; null when there is no such file. A faulty file throws.
std::shared_ptr<const AnimatorController> Find(const std::string& path);
/// Adds a controller under a path, preparing it (which may throw).
void Add(const std::string& path, std::shared_ptr<AnimatorController> controller);
void Clear();

}  // namespace Controllers

/// A controller field of a component: content names it by path, and loading checks that it exists.
class ControllerAsset {
public:
    ControllerAsset() = default;
    explicit ControllerAsset(std::string path) : controllerPath(std::move(path)) {}

    const std::string& path() const { return controllerPath; }
    bool empty() const { return controllerPath.empty(); }
    std::shared_ptr<const AnimatorController> get() const;

    AssetSlot assetSlot() {
        return AssetSlot{"controller", &controllerPath,
                         [this] { return controllerPath.empty() || Controllers::Find(controllerPath) != nullptr; }};
    }

private:
    std::string controllerPath;
};

}  // namespace engine
