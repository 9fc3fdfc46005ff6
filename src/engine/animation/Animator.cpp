/*
 * Runs a controller's state machines, one per layer, and plays the result through the `Animation`
 * on the same object. Setting a controller makes one clip state for each controller state that has
 * a clip. From then on `Step()` moves each layer's clock and takes ready transitions, and
 * `PushToClips()` turns the outcome into enabled flags, weights and speeds. The machine counts
 * time in its slots, apart from the clip states, so both must start at the same time and move at
 * the same speed. `values`, `runs` and `clipStates` are indexed like the controller's own lists.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// What a layer leaves of those below it at full weight: enough that what only they animate is
// still written, too little to show where the layer animates the same.
constexpr float kUnderneath = 1e-4f;

// Static, so that `parameters()` has a lasting list to refer to when there is no controller.
const std::vector<AnimatorParameter>& NoParameters() {
    static const std::vector<AnimatorParameter> none;
    return none;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

}  // namespace

Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("controller", controller)("speed", playSpeed);
}

// Life ---------------------------------------------------------------------------------------------

void Animator::Created() {
    setRuntimeController(controller.get());
}

void Animator::Enabled() {
    Start();
}

void Animator::Disabled() {
    StopClips();
}

void Animator::Frame() {
    Step(Time::deltaTime());
}

// Swaps the controller and rebuilds all that is indexed by it. The clips stop first, while
// `playing` still lists the old controller's states. `played` keeps the controller alive, which
// matters because a run's `transition` points into it. A null controller leaves no layers, so
// `Start()` and `Step()` do nothing.
void Animator::setRuntimeController(std::shared_ptr<const AnimatorController> c) {
    StopClips();
    played = std::move(c);
    runs.clear();
    values.clear();
    clipStates.clear();
    if (!played)
        return;
    for (const AnimatorParameter& p : played->parameters) {
        Value v;
        v.number = p.defaultFloat;
        v.integer = p.defaultInt;
        v.flag = p.defaultBool;
        values.push_back(v);
    }
    runs.resize(played->layers.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].weight = played->layers[i].weight;

    Animation* animation = object().GetComponent<Animation>();
    // An added player must not start a clip of its own, as its states are run from here. One
    // already on the object keeps its setting.
    if (!animation)
        animation = &object().AddComponent<Animation>([](Animation& a) { a.playWhenEnabled = false; });
    player = animation;
    clipStates.resize(played->layers.size());
    for (std::size_t li = 0; li < played->layers.size(); ++li) {
        const AnimatorLayer& layer = played->layers[li];
        for (const AnimatorState& s : layer.states) {
            // A state without a clip still gets an entry, a null one, so that `clipStates` keeps
            // the controller's numbering.
            std::shared_ptr<const AnimationClip> clip = s.clip.get();
            AnimationState* state = nullptr;
            if (clip) {
                state = &animation->AddClip(clip, layer.name + "." + s.name);
                // A state that does not loop holds its end instead of stopping, and so still
                // shapes the pose when the machine's time runs past the clip. A looping one keeps
                // ping-pong if its clip asks for it and loops otherwise, even if the clip says
                // `Once`.
                state->setWrapMode(!s.loop                                ? WrapMode::ClampForever
                                   : clip->wrapMode == WrapMode::PingPong ? WrapMode::PingPong
                                                                          : WrapMode::Loop);
                state->setEnabled(false);
            }
            clipStates[li].push_back(state);
        }
    }
    // A controller set on an active animator starts at once; otherwise `Enabled()` starts it.
    if (isActiveAndEnabled())
        Start();
}

// Puts each layer at the start of its default state. Parameter values are left alone, so disabling
// and enabling again restarts the states but not the parameters.
void Animator::Start() {
    if (!played)
        return;
    for (std::size_t li = 0; li < runs.size(); ++li) {
        Run& r = runs[li];
        // The weight outlives the reset; the slots' times and a half-done transition do not.
        const float weight = r.weight;
        r = Run{};
        r.weight = weight;
        Enter(static_cast<int>(li), r.current, played->layers[li].defaultIndex, 0);
    }
    PushToClips();
}

// Parameters ---------------------------------------------------------------------------------------

const std::vector<AnimatorParameter>& Animator::parameters() const {
    return played ? played->parameters : NoParameters();
}

// Finds a parameter of kind `a` or `b`; callers that want one kind pass it twice. An unknown name
// or another kind logs a warning and gives nullptr, on which the setters do nothing and the
// getters return 0 or false.
const AnimatorParameter* Animator::Parameter(std::string_view name, AnimatorParameterType a,
                                             AnimatorParameterType b) const {
    const int index = played ? played->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning("{}: the animator has no parameter named '{}'", object().Path(), name);
        return nullptr;
    }
    const AnimatorParameter& p = played->parameters[static_cast<std::size_t>(index)];
    if (p.kind != a && p.kind != b) {
        Log::Warning("{}: the animator's parameter '{}' is a {}, not a {}", object().Path(), name, TypeName(p.kind),
                     TypeName(a));
        return nullptr;
    }
    return &p;
}

namespace {
// Works only for a pointer into `list` itself, which is what `Parameter()` returns. The index is
// also the parameter's place in `values`.
std::size_t IndexIn(const std::vector<AnimatorParameter>& list, const AnimatorParameter* p) {
    return static_cast<std::size_t>(p - list.data());
}
}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Parameter(name, AnimatorParameterType::Float, AnimatorParameterType::Float))
        values[IndexIn(played->parameters, p)].number = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Parameter(name, AnimatorParameterType::Int, AnimatorParameterType::Int))
        values[IndexIn(played->parameters, p)].integer = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Parameter(name, AnimatorParameterType::Bool, AnimatorParameterType::Bool))
        values[IndexIn(played->parameters, p)].flag = value;
}

// The flag stays up over any number of frames until a transition that has it as a condition is
// taken, or it is reset.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Parameter(name, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger))
        values[IndexIn(played->parameters, p)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Parameter(name, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger))
        values[IndexIn(played->parameters, p)].flag = false;
}

float Animator::GetFloat(std::string_view name) const {
    auto* p = Parameter(name, AnimatorParameterType::Float, AnimatorParameterType::Float);
    return p ? values[IndexIn(played->parameters, p)].number : 0.0f;
}

// Also reads a trigger, and so tells whether it is still waiting to be used.
bool Animator::GetBool(std::string_view name) const {
    auto* p = Parameter(name, AnimatorParameterType::Bool, AnimatorParameterType::Trigger);
    return p ? values[IndexIn(played->parameters, p)].flag : false;
}

// Layers and states --------------------------------------------------------------------------------

int Animator::layerCount() const {
    return played ? static_cast<int>(played->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    return ValidLayer(layer) ? played->layers[static_cast<std::size_t>(layer)].name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (played->layers[static_cast<std::size_t>(i)].name == name)
            return i;
    return -1;
}

const AnimatorState& Animator::StateOf(int layer, int state) const {
    return played->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

// Not wrapped: 3 seconds into a 2 second state give 1.5, halfway through the second pass. A
// negative index means the slot holds no state.
float Animator::Normalized(int layer, const Slot& slot) const {
    return slot.state < 0 ? 0.0f : slot.seconds / StateOf(layer, slot.state).length;
}

AnimatorStateInfo Animator::Info(int layer, const Slot& slot) const {
    AnimatorStateInfo info;
    if (slot.state < 0)
        return info;
    const AnimatorState& s = StateOf(layer, slot.state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.normalizedTime = Normalized(layer, slot);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? Info(layer, runs[static_cast<std::size_t>(layer)].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? Info(layer, runs[static_cast<std::size_t>(layer)].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && runs[static_cast<std::size_t>(layer)].transition != nullptr;
}

namespace {
// How far a transition has come, from 0 to 1. One without a duration counts as finished, which
// also avoids a division by zero.
float Blend(float elapsed, float duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!ValidLayer(layer))
        return {};
    const Run& r = runs[static_cast<std::size_t>(layer)];
    if (r.current.state < 0)
        return {};
    auto clip = StateOf(layer, r.current.state).clip.get();
    if (!clip)
        return {};
    // The weight within the layer; the layer's own weight is not counted. After 0.1 of 0.4 seconds
    // the current clip has 0.75 and the next one 0.25.
    return {{clip, r.transition ? 1 - Blend(r.elapsed, r.duration) : 1.0f}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!ValidLayer(layer))
        return {};
    const Run& r = runs[static_cast<std::size_t>(layer)];
    if (!r.transition || r.next.state < 0)
        return {};
    auto clip = StateOf(layer, r.next.state).clip.get();
    if (!clip)
        return {};
    return {{clip, Blend(r.elapsed, r.duration)}};
}

// A negative layer takes the first layer that has the state; any other is searched alone, and one
// past the last finds nothing. A running transition on that layer is dropped. Without a time, a
// state that is already current goes on where it is; with one, it is entered again there.
bool Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    for (int li = layer < 0 ? 0 : layer; li < layerCount() && (layer < 0 || li == layer); ++li) {
        const int state = played->layers[static_cast<std::size_t>(li)].FindState(stateName);
        if (state < 0)
            continue;
        Run& r = runs[static_cast<std::size_t>(li)];
        r.transition = nullptr;
        r.next = {};
        if (normalizedTime || r.current.state != state)
            Enter(li, r.current, state, normalizedTime.value_or(0));
        PushToClips();
        return true;
    }
    Log::Warning("{}: the animator has no state '{}'{}", object().Path(), stateName,
                 layer < 0 ? std::string() : " on layer " + std::to_string(layer));
    return false;
}

bool Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    for (int li = layer < 0 ? 0 : layer; li < layerCount() && (layer < 0 || li == layer); ++li) {
        const int state = played->layers[static_cast<std::size_t>(li)].FindState(stateHash);
        // Goes on by name with the layer fixed, so both overloads enter a state by the same rules.
        if (state >= 0)
            return Play(StateOf(li, state).name, li, normalizedTime);
    }
    Log::Warning("{}: the animator has no state of hash {}", object().Path(), stateHash);
    return false;
}

// Stepping -----------------------------------------------------------------------------------------

void Animator::Enter(int layer, Slot& slot, int state, float normalizedTime) {
    // The time is a fraction of the state's length, so 0.5 of a 2 second state is 1 second. The
    // clip's play head moves along, and `entered` holds the clip there until the slot first
    // advances.
    slot.state = state;
    slot.seconds = normalizedTime * StateOf(layer, state).length;
    slot.entered = true;
    if (AnimationState* clip = ClipState(layer, state))
        clip->setTime(slot.seconds);
}

void Animator::Step(float deltaTime) {
    if (!played || runs.empty())
        return;
    // Layers share the parameters and step in order, so a trigger used by one layer is already
    // down for those after it.
    for (int li = 0; li < static_cast<int>(runs.size()); ++li)
        StepLayer(li, deltaTime);
    PushToClips();
}

// Moves the layer's clocks, then a running transition, then looks for a new one. A layer still in
// transition takes no other, so conditions met meanwhile must still hold when it ends. At most one
// transition is taken per step.
void Animator::StepLayer(int layer, float deltaTime) {
    Run& r = runs[static_cast<std::size_t>(layer)];
    if (r.current.state < 0)
        return;
    const float scaled = deltaTime * playSpeed;
    auto advance = [&](Slot& s) {
        s.seconds += scaled * StateOf(layer, s.state).speed;
        s.entered = false;
    };

    // Kept from before the move, so that `Ready()` can tell whether this step passed an exit time.
    float before = Normalized(layer, r.current);
    advance(r.current);
    if (r.transition) {
        const float nextBefore = Normalized(layer, r.next);
        advance(r.next);
        // The blend follows the animator's speed alone, not that of either state.
        r.elapsed += scaled;
        if (r.elapsed >= r.duration) {
            r.current = r.next;
            r.next = {};
            r.transition = nullptr;
            // The state that has just become current needs its own earlier time; the old state's
            // would be measured against the wrong exit times.
            before = nextBefore;
        }
    }
    if (r.transition)
        return;

    const AnimatorLayer& def = played->layers[static_cast<std::size_t>(layer)];
    // Transitions from any state, those with a negative `fromIndex`, are tried before those of the
    // current state. Within each group the controller's order decides, and the first ready one
    // wins. One from any state into the current state is passed over, or it would restart that
    // state for as long as its conditions held.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : def.transitions) {
            const bool any = t.fromIndex < 0;
            if ((pass == 0) != any || (any && t.toIndex == r.current.state) || (!any && t.fromIndex != r.current.state))
                continue;
            if (Ready(layer, t, r.current, before)) {
                Take(layer, t);
                return;
            }
        }
}

// Greater and less compare an Int as a float. The equality modes read the integer and round the
// threshold, so 2.6 is compared as 3. Bool and Trigger share the flag.
bool Animator::Holds(const AnimatorCondition& c) const {
    const Value& v = values[static_cast<std::size_t>(c.parameterIndex)];
    const bool integer =
        played->parameters[static_cast<std::size_t>(c.parameterIndex)].kind == AnimatorParameterType::Int;
    const float number = integer ? static_cast<float>(v.integer) : v.number;
    switch (c.kind) {
        case AnimatorConditionMode::If: return v.flag;
        case AnimatorConditionMode::IfNot: return !v.flag;
        case AnimatorConditionMode::Greater: return number > c.threshold;
        case AnimatorConditionMode::Less: return number < c.threshold;
        case AnimatorConditionMode::Equals: return v.integer == static_cast<int>(std::lround(c.threshold));
        case AnimatorConditionMode::NotEqual: return v.integer != static_cast<int>(std::lround(c.threshold));
    }
    return false;
}

// An empty list of conditions holds, so a transition may depend on its exit time alone.
bool Animator::Ready(int layer, const AnimatorTransition& t, const Slot& from, float before) const {
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c))
            return false;
    if (!t.hasExitTime)
        return true;
    const float now = Normalized(layer, from);
    const float exit = t.exitTime;
    if (now < exit)
        return false;
    // Without looping, the transition stays open once its exit time is past, so conditions met
    // later still count. A looping state with exit time 0.75 is ready when it goes from 1.7 to
    // 1.8, as the floor rises from 0 to 1, but not from 1.8 to 1.9, where it stays 1.
    if (!StateOf(layer, from.state).loop)
        return true;
    // A looping state reaches its exit time once a pass.
    return before < exit || std::floor(now - exit) > std::floor(before - exit);
}

// Triggers come down here rather than when tested, so a transition that was refused leaves them up
// for another.
void Animator::Take(int layer, const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (played->parameters[static_cast<std::size_t>(c.parameterIndex)].kind == AnimatorParameterType::Trigger)
            values[static_cast<std::size_t>(c.parameterIndex)].flag = false;
    Run& r = runs[static_cast<std::size_t>(layer)];
    // A fixed duration is in seconds, any other a share of the state being left: 0.25 of a 2
    // second state blends for 0.5 seconds.
    const float duration = t.fixedDuration ? t.duration : t.duration * StateOf(layer, r.current.state).length;
    if (duration <= 0 || t.toIndex == r.current.state) {
        // A state cannot blend into itself: it starts again at once.
        Enter(layer, r.current, t.toIndex, t.offset);
        return;
    }
    // The current slot goes on moving during the blend, and `StepLayer()` puts `next` in its place
    // when the duration is over.
    Enter(layer, r.next, t.toIndex, t.offset);
    r.transition = &t;
    r.elapsed = 0;
    r.duration = duration;
}

// The clip player ----------------------------------------------------------------------------------

AnimationState* Animator::ClipState(int layer, int state) {
    // The stored states belong to the clip player, so without it they must not be touched.
    if (!player)
        return nullptr;
    return clipStates[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)];
}

// Makes the clip states match the layers: what is current or blending in is enabled and weighted,
// and what the last push enabled but this one does not need is disabled.
void Animator::PushToClips() {
    if (!player || !isActiveAndEnabled()) {
        StopClips();
        return;
    }
    std::vector<AnimationState*>& now = pushing;
    now.clear();
    // Each layer counts by its weight over the layers below it.
    float above = 1;
    std::vector<float>& share = shares;
    share.assign(runs.size(), 0.0f);
    // From the top down, each layer takes its weight of what those above left, and the bottom one
    // takes all the rest. With 0.25 above it, the shares are 0.25 and 0.75; with 1 above it, they
    // are 1 and 0.0001.
    for (std::size_t li = runs.size(); li-- > 0;) {
        const float w = li == 0 ? 1.0f : runs[li].weight;
        share[li] = w * above;
        above *= std::max(1.0f - w, kUnderneath);
    }
    for (int li = 0; li < static_cast<int>(runs.size()); ++li) {
        const Run& r = runs[static_cast<std::size_t>(li)];
        const float blend = r.transition ? Blend(r.elapsed, r.duration) : 0.0f;
        auto push = [&](const Slot& slot, float weight) {
            if (slot.state < 0)
                return;
            AnimationState* clip = ClipState(li, slot.state);
            if (!clip)
                return;
            clip->setEnabled(true);
            clip->setWeight(weight);
            // A slot just entered has not advanced yet, so its clip stands still for this frame.
            // Moving it now would put the clip ahead of the slot's clock.
            clip->setSpeed(slot.entered ? 0.0f : playSpeed * StateOf(li, slot.state).speed);
            now.push_back(clip);
        };
        // The two slots split the layer's share, so a blend passes weight from one to the other
        // without changing the layer's total.
        push(r.current, share[static_cast<std::size_t>(li)] * (1 - blend));
        if (r.transition)
            push(r.next, share[static_cast<std::size_t>(li)] * blend);
    }
    // Compares with the list of the last push, so it has to come before the swap.
    bool joined = false;
    for (AnimationState* state : now)
        joined = joined || std::find(playing.begin(), playing.end(), state) == playing.end();
    // Goes only through states enabled from here; others playing on the same `Animation` are left
    // alone.
    for (AnimationState* old : playing)
        if (std::find(now.begin(), now.end(), old) == now.end())
            old->setEnabled(false);
    // Swapping keeps both buffers for later frames; the old list, now in `pushing`, is cleared by
    // the next push.
    playing.swap(now);
    // The clip player binds a state's curves to their targets as it samples it.
    if (joined)
        player->Sample();
}

// Disables the clips without rewinding them or changing the machine's slots. With no player left,
// the list is only emptied.
void Animator::StopClips() {
    if (player)
        for (AnimationState* s : playing)
            s->setEnabled(false);
    playing.clear();
}

}  // namespace engine
