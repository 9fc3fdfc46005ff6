/*
 * Plays named clips on an object: it advances the states' times, blends the enabled states by
 * weight, writes the result into transforms or component fields, and dispatches the clips' events.
 * The curves of a state point into a binding list shared by all states, and Play, CrossFade and
 * the sampling calls resolve those bindings to live targets. Advance works in a fixed order:
 * fades, times and event collection, then the pose, then stopping finished states, and event
 * dispatch last, because handlers may change the states.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipEventRegistry.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// A cap on the passes of a looping clip that one frame walks through for events.
constexpr int maxPassesPerStep = 16;

// Vectors and colours share one numbering, so 'y' and 'g' both give 1. Callers must test for -1
// before they index with the result.
int ChannelIndex(std::string_view c) {
    if (c == "x" || c == "r")
        return 0;
    if (c == "y" || c == "g")
        return 1;
    if (c == "z" || c == "b")
        return 2;
    if (c == "w" || c == "a")
        return 3;
    return -1;
}

/// Finds a float, or one channel of a vector or colour field, by name.
class FieldFinder final : public Fields {
public:
    // The last dot separates field and channel: 'color.a' gives the prefix 'color' and channel 3.
    // The finder keeps views into property, so that string must outlive it.
    FieldFinder(std::string_view property) : whole(property) {
        if (auto dot = property.rfind('.'); dot != std::string_view::npos) {
            prefix = property.substr(0, dot);
            channel = ChannelIndex(property.substr(dot + 1));
        }
    }
    // The address of a float inside the described component, set by the first match; it is good no
    // longer than that component lives.
    float* found = nullptr;

    using Fields::Field;
    void Field(std::string_view name, float& v) override {
        if (!found && name == whole)
            found = &v;
    }
    void Field(std::string_view name, glm::vec2& v) override { Channel(name, &v.x, 2); }
    void Field(std::string_view name, glm::vec3& v) override { Channel(name, &v.x, 3); }
    void Field(std::string_view name, glm::vec4& v) override { Channel(name, &v.x, 4); }
    void Field(std::string_view name, Color& v) override {
        if (found || channel < 0 || name != prefix)
            return;
        float* members[] = {&v.r, &v.g, &v.b, &v.a};
        found = members[channel];
    }
    // Fields of these kinds never match, so a curve that names one stays unresolved; lists and
    // nested structures are not searched.
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, std::int64_t&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, glm::quat&) override {}
    void Field(std::string_view, IntegerSlot) override {}
    void Field(std::string_view, RefSlot) override {}
    void Field(std::string_view, ListSlot) override {}
    void Field(std::string_view, StructSlot) override {}
    void Field(std::string_view, AssetSlot) override {}

private:
    // The size test keeps channel 'z' of a vec2 from reaching past its two floats.
    void Channel(std::string_view name, float* first, int size) {
        if (!found && channel >= 0 && channel < size && name == prefix)
            found = first + channel;  // glm vectors hold their components contiguously
    }
    std::string_view whole;
    std::string_view prefix;
    int channel = -1;
};

}  // namespace

// Enabled gave the system a reference to this object, so it is taken back here if Disabled has not
// done so already. Find can return null, in which case there is no system to tell.
Animation::~Animation() {
    if (registered)
        if (AnimationSystem* s = AnimationSystem::Find())
            s->Remove(*this);
}

// Life ---------------------------------------------------------------------------------------------

void Animation::Created() {
    BuildStates();
}

void Animation::BuildStates() {
    // Returns the clip's own name, or an empty string when there is no clip. A named asset that is
    // not found gets a warning, an empty slot does not. A clip met twice, such as the default
    // repeated in clips, keeps its first state.
    auto add = [this](const ClipAsset& asset) {
        std::shared_ptr<const AnimationClip> c = asset.get();
        if (!c) {
            if (!asset.empty())
                Log::Warning("{}: no clip named '{}'", object().Path(), asset.path());
            return std::string();
        }
        if (!state(c->name))
            AddClip(c, c->name);
        return c->name;
    };
    defaultName = add(clip);
    for (const ClipAsset& c : clips)
        add(c);
}

void Animation::Enabled() {
    AnimationSystem::Get().Add(*this);
    registered = true;
    // Testing for a default state first avoids the warning that Play gives when there is no
    // default clip.
    if (playWhenEnabled && defaultState())
        Play();
}

void Animation::Disabled() {
    if (AnimationSystem* s = AnimationSystem::Find())
        s->Remove(*this);
    registered = false;
}

void Animation::Destroyed() {
    Disabled();
}

// States -------------------------------------------------------------------------------------------

AnimationState* Animation::state(std::string_view name) const {
    for (auto& s : stateList)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

AnimationState* Animation::defaultState() const {
    return defaultName.empty() ? nullptr : state(defaultName);
}

// clipData must not be null. A state that already uses the name is removed first. The returned
// reference survives later additions, because the list holds pointers.
AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clipData, std::string name) {
    if (name.empty())
        name = clipData->name;
    RemoveClip(name);
    auto s = std::unique_ptr<AnimationState>(new AnimationState(name, clipData, wrapMode));
    // bindings[i] belongs to curves[i]; SampleAt and ApplyPose index the two lists in step.
    for (const ClipCurve& c : clipData->curves)
        s->bindings.push_back(BindingFor(c));
    stateList.push_back(std::move(s));
    if (defaultName.empty() && !clip.empty() && clip.get() == clipData)
        defaultName = name;
    return *stateList.back();
}

void Animation::RemoveClip(std::string_view name) {
    auto it = std::find_if(stateList.begin(), stateList.end(), [&](auto& s) { return s->name() == name; });
    if (it == stateList.end())
        return;
    (*it)->isEnabled = false;
    ++(*it)->eventVersion;  // its pending events must not run
    // Set aside rather than destroyed, because pending may still hold the state's address; Advance
    // frees it when it next starts.
    removed.push_back(std::move(*it));
    stateList.erase(it);
}

// Curves with the same path, component and property share one binding, which is how ApplyPose adds
// up the contributions of several states. Entries are appended, so the indices stored in the
// states stay valid.
std::size_t Animation::BindingFor(const ClipCurve& c) {
    for (std::size_t i = 0; i < bindingList.size(); ++i) {
        const Binding& b = bindingList[i];
        if (b.path == c.path && b.component == c.component && b.property == c.property)
            return i;
    }
    Binding b;
    b.path = c.path;
    b.component = c.component;
    b.property = c.property;
    bindingList.push_back(std::move(b));
    return bindingList.size() - 1;
}

// Binds what is not bound yet, and binds again what has lost its object or component. A binding
// already marked Missing is retried without a second warning.
void Animation::Resolve(AnimationState& s) {
    for (std::size_t index : s.bindings) {
        Binding& b = bindingList[index];
        const bool lost = b.bound == Bound::Yes && (!b.object || (b.target == Target::Field && !b.owner));
        if (b.bound != Bound::Yes || lost) {
            const bool warned = b.bound == Bound::Missing;
            if (!Resolve(b) && !warned)
                Log::Warning("{}: clip '{}' animates '{}{}{}' at '{}', which is not there", object().Path(),
                             s.clip().name, b.component, b.component.empty() ? "" : ".", b.property, b.path);
        }
    }
}

bool Animation::Resolve(Binding& b) {
    // Marked Missing up front, so that each early return leaves a binding that Write skips.
    b.bound = Bound::Missing;
    b.field = nullptr;
    Object* target = b.path.empty() ? &object() : object().Find(b.path);
    if (!target)
        return false;
    if (b.component.empty()) {
        const auto dot = b.property.rfind('.');
        if (dot == std::string::npos)
            return false;
        const std::string_view what = std::string_view(b.property).substr(0, dot);
        const int channel = ChannelIndex(std::string_view(b.property).substr(dot + 1));
        // 'position.x' gives 'position' and channel 0. Channel 3 is refused, since position,
        // rotation and scale are written here as three components.
        if (channel < 0 || channel > 2)
            return false;
        if (what == "position")
            b.target = Target::Position;
        else if (what == "rotation")
            b.target = Target::Rotation;
        else if (what == "scale")
            b.target = Target::Scale;
        else
            return false;
        b.channel = channel;
        b.object = target;
        // The x, y and z bindings of one object share a cache entry. Resolving invalidates it, so
        // the next write starts from the object's actual angles. The binding stores an index
        // because push_back may move the entries.
        if (b.target == Target::Rotation) {
            auto it = std::find_if(rotations.begin(), rotations.end(),
                                   [&](const RotationCache& r) { return r.object.identity() == target; });
            if (it == rotations.end()) {
                rotations.push_back({Ref<Object>(target)});
                it = rotations.end() - 1;
            }
            it->object = target;
            it->valid = false;
            b.rotation = static_cast<std::size_t>(it - rotations.begin());
        }
        b.bound = Bound::Yes;
        return true;
    }
    for (Component* c : target->components()) {
        if (!c->IsAlive() || ComponentTypes::Shared().NameOf(*c) != b.component)
            continue;
        // Describe hands its fields to the finder by reference, which yields the address to write
        // to. Among several components of that name, the first that has the property is taken.
        FieldFinder finder(b.property);
        c->Describe(finder);
        if (!finder.found)
            continue;
        b.target = Target::Field;
        b.object = target;
        b.owner = c;
        b.field = finder.found;
        b.bound = Bound::Yes;
        return true;
    }
    return false;
}

void Animation::Write(Binding& b, float value) {
    if (b.bound != Bound::Yes)
        return;
    Object* o = b.object.TryGet();
    if (!o)
        return;
    switch (b.target) {
        case Target::Position: {
            glm::vec3 p = o->localPosition();
            p[b.channel] = value;
            o->setLocalPosition(p);
            break;
        }
        case Target::Scale: {
            glm::vec3 s = o->localScale();
            s[b.channel] = value;
            o->setLocalScale(s);
            break;
        }
        case Target::Rotation: {
            RotationCache& r = rotations[b.rotation];
            // Angles read back from a rotation can differ from those written: 120 degrees about x
            // may return as 60 with the other two turned by 180, and replacing one channel of that
            // would give another rotation. The cached angles are therefore used as long as the
            // object still has the rotation written here; a rotation set elsewhere is read afresh.
            glm::vec3 e = r.valid && o->localRotation() == r.written ? r.euler : o->localEulerAngles();
            e[b.channel] = value;
            o->setLocalEulerAngles(e);
            r.euler = e;
            r.written = o->localRotation();
            r.valid = true;
            break;
        }
        case Target::Field:
            // field points into the owner, so it must not be written once that component is gone.
            if (b.owner)
                *b.field = value;
            break;
    }
}

// Control ------------------------------------------------------------------------------------------

void Animation::StopState(AnimationState& s) {
    s.isEnabled = false;
    s.timeValue = 0;
    s.fresh = true;
    s.weightValue = 0;
    s.fading = false;
}

bool Animation::Play() {
    if (defaultName.empty()) {
        Log::Warning("{}: an animation without a default clip was asked to play", object().Path());
        return false;
    }
    return Play(defaultName);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = state(name);
    if (!target) {
        Log::Warning("{}: no clip state named '{}'", object().Path(), name);
        return false;
    }
    for (auto& s : stateList)
        if (s.get() != target && s->isEnabled)
            StopState(*s);
    // No time is reset here: StopState has already put a stopped state back to 0.
    target->setEnabled(true);
    target->weightValue = 1;
    target->fading = false;
    Resolve(*target);
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    // Also keeps the divisions by fadeLength below away from zero.
    if (fadeLength <= 0)
        return Play(name);
    AnimationState* target = state(name);
    if (!target) {
        Log::Warning("{}: no clip state named '{}'", object().Path(), name);
        return false;
    }
    for (auto& s : stateList) {
        if (s.get() == target || !s->isEnabled)
            continue;
        s->fading = true;
        s->fadeTarget = 0;
        // The rate comes from the present weight, so the outgoing states all reach 0 after
        // fadeLength: a weight of 0.5 over 0.25 seconds gives -2 per second.
        s->fadeRate = -std::max(s->weightValue, 0.0f) / fadeLength;
        s->stopWhenFaded = true;
        if (s->weightValue <= 0)
            StopState(*s);
    }
    // A target that is already running fades on from its present weight: at 0.4 with a fadeLength
    // of 0.3, the rate is 2 per second.
    if (!target->isEnabled) {
        target->setEnabled(true);
        target->weightValue = 0;
    }
    target->fading = true;
    target->fadeTarget = 1;
    target->fadeRate = (1 - target->weightValue) / fadeLength;
    target->stopWhenFaded = false;
    Resolve(*target);
    return true;
}

void Animation::Stop() {
    for (auto& s : stateList)
        StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = state(name))
        StopState(*s);
}

void Animation::Rewind() {
    for (auto& s : stateList)
        s->setTime(0);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = state(name))
        s->setTime(0);
}

bool Animation::isPlaying() const {
    if (!isActiveAndEnabled())
        return false;
    return std::any_of(stateList.begin(), stateList.end(), [](auto& s) { return s->isEnabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = state(name);
    return s && s->isEnabled && isActiveAndEnabled();
}

// Writes the pose for the current times, without advancing them or collecting events.
void Animation::Sample() {
    for (auto& s : stateList)
        if (s->isEnabled)
            Resolve(*s);
    ApplyPose();
}

// Shows one state at the given time, whether or not it is enabled and whatever its weight; its own
// time, fade and events are left alone.
bool Animation::SampleAt(std::string_view name, float time) {
    AnimationState* s = state(name);
    if (!s)
        return false;
    Resolve(*s);
    const float at = PoseTime(*s, time);
    const auto& curves = s->clip().curves;
    for (std::size_t i = 0; i < curves.size(); ++i)
        Write(bindingList[s->bindings[i]], curves[i].curve.Evaluate(at));
    return true;
}

// The frame step ---------------------------------------------------------------------------------

float Animation::PoseTime(const AnimationState& s, float time) {
    const float length = s.length();
    if (length <= 0)
        return 0;
    // Folds an unbounded time into the clip. With length 2, Loop maps 5 to 1 and -0.5 to 1.5, and
    // PingPong maps 3 to 1. fmod keeps the sign of its first argument, hence the corrections for
    // negative times.
    switch (s.mode) {
        case WrapMode::Loop: {
            const float t = std::fmod(time, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(time, 2 * length);
            if (t < 0)
                t += 2 * length;
            return t > length ? 2 * length - t : t;
        }
        default: return std::clamp(time, 0.0f, length);
    }
}

void Animation::Advance(float deltaTime) {
    removed.clear();
    pending.clear();
    ended.clear();
    // A handler may add states while events run; this pass covers those that exist now.
    for (std::size_t i = 0, n = stateList.size(); i < n; ++i) {
        AnimationState& s = *stateList[i];
        if (!s.isEnabled)
            continue;
        if (s.fading) {
            s.weightValue += s.fadeRate * deltaTime;
            // The sign of the rate tells from which side the weight approaches its target.
            const bool reached = s.fadeRate >= 0 ? s.weightValue >= s.fadeTarget : s.weightValue <= s.fadeTarget;
            if (reached) {
                s.weightValue = s.fadeTarget;
                s.fading = false;
                if (s.fadeTarget <= 0 && s.stopWhenFaded) {
                    StopState(s);
                    continue;
                }
            }
        }
        bool done = false;
        AdvanceState(s, deltaTime, done);
        if (done)
            ended.push_back(&s);
    }
    // The pose comes before the stops, because StopState zeroes the weight and the clip's last
    // pose would be left out. The stops come before the events, so a handler can start the same
    // state again without having it stopped afterwards.
    ApplyPose();
    for (AnimationState* s : ended)
        StopState(*s);
    FireEvents();
}

void Animation::AdvanceState(AnimationState& s, float deltaTime, bool& done) {
    const float length = s.length();
    const float from = s.timeValue;
    float to = from + deltaTime * s.speedValue;
    // True on the first step after a stop, when an event exactly at the starting time still has to
    // count. Later steps leave that time out, because the step before ended on it.
    const bool inclusive = s.fresh;
    s.fresh = false;
    switch (s.mode) {
        case WrapMode::Once:
            // Running backward ends at 0 instead of at length. From 0.95 in a clip of length 1, a
            // step of 0.1 gives 1.05, which is clamped to 1 and marks the state done.
            if (s.speedValue >= 0 ? to >= length : to <= 0) {
                to = std::clamp(to, 0.0f, length);
                done = s.speedValue != 0 || length <= 0;
            }
            break;
        case WrapMode::ClampForever: to = std::clamp(to, 0.0f, length); break;
        default: break;
    }
    CollectEvents(s, from, to, inclusive);
    // Loop and PingPong times are stored unfolded, since CollectEvents derives the pass number
    // from them.
    s.timeValue = to;
}

void Animation::CollectEvents(AnimationState& s, float from, float to, bool inclusive) {
    if (s.eventList.empty())
        return;
    const float length = s.length();
    // The divisions below need a positive length; a clip without one has its events collected on
    // its first step instead.
    if (length <= 0) {
        if (inclusive)
            for (std::size_t i = 0; i < s.eventList.size(); ++i)
                pending.push_back({&s, i, s.eventVersion});
        return;
    }
    if (s.mode != WrapMode::Loop && s.mode != WrapMode::PingPong) {
        CollectRange(s, std::clamp(from, 0.0f, length), std::clamp(to, 0.0f, length), inclusive);
        return;
    }
    if (to == from) {
        if (inclusive) {
            const float at = PoseTime(s, from);
            CollectRange(s, at, at, true);
        }
        return;
    }
    // Walk the passes between the two times; odd passes of a ping-pong run backward.
    const int direction = to > from ? 1 : -1;
    // A start on an edge belongs to the pass about to be played: with length 1 and from at 2, that
    // is pass 2 going forward and pass 1 going backward.
    int pass =
        direction > 0 ? static_cast<int>(std::floor(from / length)) : static_cast<int>(std::ceil(from / length)) - 1;
    float at = from;
    for (int walked = 0;; ++walked) {
        // With length 1, from 0.9 to 1.2, the first round collects 0.9 to 1; the second has base 1
        // and collects 0 to 0.2, or 1 back to 0.8 in a ping-pong.
        const float base = length * static_cast<float>(pass);
        const float stop = direction > 0 ? std::min(to, base + length) : std::max(to, base);
        float a = std::clamp(at - base, 0.0f, length);
        float b = std::clamp(stop - base, 0.0f, length);
        // Adding 2 makes the remainder positive for passes below zero, so pass -1 counts as odd.
        if (s.mode == WrapMode::PingPong && (pass % 2 + 2) % 2 == 1) {
            a = length - a;
            b = length - b;
        }
        CollectRange(s, a, b, inclusive);
        at = stop;
        if (direction > 0 ? at >= to : at <= to)
            break;
        pass += direction;
        if (walked >= maxPassesPerStep) {
            // Jumps to the pass that contains the end: going from 0 to 100 with length 1, pass and
            // at both become 99. Events of the skipped passes are dropped, which bounds the work
            // when a clip is very short.
            pass = direction > 0 ? static_cast<int>(std::ceil(to / length)) - 1
                                 : static_cast<int>(std::floor(to / length));
            at = length * static_cast<float>(direction > 0 ? pass : pass + 1);
        }
        // A loop's new pass counts its first edge; a ping-pong turn was counted as the last pass ended.
        inclusive = s.mode == WrapMode::Loop;
    }
}

// An a above b means running backward, and the list is then walked from its end. The edge at b
// counts in both directions, the edge at a only when inclusive. An event timed past the clip is
// clamped to its length.
void Animation::CollectRange(AnimationState& s, float a, float b, bool inclusive) {
    const float length = s.length();
    const auto& list = s.eventList;
    auto timeOf = [&](std::size_t i) { return std::clamp(list[i].time, 0.0f, length); };
    if (b >= a) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const float t = timeOf(i);
            if ((t > a || (inclusive && t == a)) && t <= b)
                pending.push_back({&s, i, s.eventVersion});
        }
    } else {
        for (std::size_t i = list.size(); i-- > 0;) {
            const float t = timeOf(i);
            if ((t < a || (inclusive && t == a)) && t >= b)
                pending.push_back({&s, i, s.eventVersion});
        }
    }
}

// Takes a weighted mean for each binding: values 10 and 20 with weights 0.25 and 0.75 give 17.5.
// Because of the division by the total weight, a lone state at weight 0.25 still writes its full
// value. A binding without weight is not written.
void Animation::ApplyPose() {
    for (Binding& b : bindingList) {
        b.sum = 0;
        b.weight = 0;
    }
    for (auto& s : stateList) {
        if (!s->isEnabled || s->weightValue <= 0)
            continue;
        const float at = PoseTime(*s, s->timeValue);
        const float w = s->weightValue;
        const auto& curves = s->clip().curves;
        for (std::size_t i = 0; i < curves.size(); ++i) {
            Binding& b = bindingList[s->bindings[i]];
            b.sum += w * curves[i].curve.Evaluate(at);
            b.weight += w;
        }
    }
    for (Binding& b : bindingList)
        if (b.weight > 0)
            Write(b, b.sum / b.weight);
}

void Animation::FireEvents() {
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!IsAlive() || !isActiveAndEnabled())
            return;  // a handler destroyed or deactivated the player: the rest do not run
        // The state pointer holds even if an earlier handler removed the clip, because RemoveClip
        // keeps the state in removed; the version it raised then drops the event.
        const Pending p = pending[i];
        if (p.state->eventVersion != p.version || p.index >= p.state->eventList.size())
            continue;  // a handler changed this state's events: the rest are dropped for this frame
        const ClipEvent event = p.state->eventList[p.index];  // a copy: handlers may change the list
        if (ClipEventRegistry::Shared().Dispatch(object(), event) == 0)
            Log::Warning("{}: event '{}' of clip '{}' found no receiver", object().Path(), event.function,
                         p.state->clip().name);
    }
}

}  // namespace engine
