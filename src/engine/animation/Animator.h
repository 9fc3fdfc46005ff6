#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;
class AnimationState;

/// What a layer shows of a state: which state (by the hashes of its full path and of its name),
/// how far it has played and how it plays. All zero for a layer that does not exist.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// Passes played: 0.5 halfway through the first, 2.25 a quarter into the third. A state that
    /// does not loop counts on past 1 while it holds its last frame.
    float normalizedTime = 0;
    /// Seconds of one pass.
    float length = 0;
    /// The state's own speed (the animator's is apart).
    float speed = 0;
    bool loop = false;

    /// Whether `name` is this state's full path ("Base Layer.Idle") or its own name.
    bool IsName(std::string_view name) const {
        const int h = AnimatorHash(name);
        return h == fullPathHash || h == shortNameHash;
    }
};

/// A clip a layer plays and how much it counts.
struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 0;
};

/// Plays a state machine (an `AnimatorController`) on its object: each layer has a current state
/// and, while a transition runs, the next one; the parameters decide the transitions. The clips
/// are played by the object's `Animation` (added when there is none), so their poses are written
/// and their events called as that clip player does. Layers are stepped in the frame hook, at
/// the animator's `speed`, on scaled game time.
///
/// In one step, each layer's states move on by the frame's time, a transition that has run its
/// course ends, and then, if none runs, the first transition that is ready is taken (at most one
/// a layer a step). A transition with an exit time is ready, on a state that does not loop, from
/// the step at which the state reaches it; on a looping state, at the step in which a pass crosses
/// it. A state entered in a step stays at its start until the next one.
///
/// Enabling the animator starts each layer in its default state; disabling it stops its clips
/// where they are. Parameters keep their values through both.
class Animator : public Component {
public:
    ControllerAsset controller;

    ~Animator() override;
    void Describe(Fields& fields) override;

    /// The controller played, or null.
    std::shared_ptr<const AnimatorController> runtimeController() const { return played; }
    /// Plays another controller (null: none), from its default states, with its parameters at
    /// their defaults.
    void setRuntimeController(std::shared_ptr<const AnimatorController> controller);

    /// Multiplies the speed of every state; 0 holds everything where it is.
    float speed() const { return playSpeed; }
    void setSpeed(float speed) { playSpeed = speed; }

    // Parameters: a name that is not one of the controller's, or one of another type, is
    // reported as a warning and changes nothing; reading it gives 0 or false.
    const std::vector<AnimatorParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// Sets a trigger; it stays set until a transition it lets through is taken, or `ResetTrigger`.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    /// A bool or a trigger.
    bool GetBool(std::string_view name) const;

    int layerCount() const;
    /// Empty, and -1, for no such layer.
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a transition leads to; all zero while none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    /// The clip of the current (or next) state with its share of the layer; empty for a state
    /// without a clip or no such layer.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

    /// Plays a state at once, ending any transition of its layer. The name is a state's own name
    /// or its full path; `layer` -1 searches every layer, first to last. Without a time, a state
    /// that is already current plays on where it is, any other starts from 0; with one, it starts
    /// there (normalised). False, with a warning, when no such state exists.
    bool Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = {});
    bool Play(int stateHash, int layer = -1, std::optional<float> normalizedTime = {});

    /// One step of `deltaTime` seconds; the frame hook calls it with the frame's scaled time.
    void Step(float deltaTime);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

private:
    struct Slot {
        int state = -1;
        float seconds = 0;
        bool entered = false;  // in this step or since the last: held at its start
    };
    struct Run {
        Slot current;
        Slot next;
        const AnimatorTransition* transition = nullptr;
        float elapsed = 0;
        float duration = 0;
        float weight = 1;
    };
    struct Value {
        float number = 0;
        int integer = 0;
        bool flag = false;
    };

    const AnimatorParameter* Parameter(std::string_view name, AnimatorParameterType a, AnimatorParameterType b) const;
    void Start();
    void Enter(int layer, Slot& slot, int state, float normalizedTime);
    void StepLayer(int layer, float deltaTime);
    bool Ready(int layer, const AnimatorTransition& t, const Slot& from, float before) const;
    void Take(int layer, const AnimatorTransition& t);
    bool Holds(const AnimatorCondition& c) const;
    AnimatorStateInfo Info(int layer, const Slot& slot) const;
    const AnimatorState& StateOf(int layer, int state) const;
    float Normalized(int layer, const Slot& slot) const;
    AnimationState* ClipState(int layer, int state);
    void PushToClips();
    void StopClips();
    bool ValidLayer(int layer) const { return played && layer >= 0 && layer < static_cast<int>(runs.size()); }

    std::shared_ptr<const AnimatorController> played;
    std::vector<Run> runs;
    std::vector<Value> values;
    std::vector<std::vector<AnimationState*>> clipStates;  // per layer, per state; null: no clip
    std::vector<AnimationState*> playing;                  // enabled on the clip player last push
    std::vector<AnimationState*> pushing;
    std::vector<float> shares;
    Ref<Animation> player;
    float playSpeed = 1;
};

}  // namespace engine
