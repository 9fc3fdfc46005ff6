#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimationState.h"
#include "engine/animation/ClipAsset.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays keyframe clips on its object and the objects below it: each clip is a named state with
/// its own time, speed and wrap mode. Clips move at the engine's animation stage on scaled game
/// time; their events then call, by name, functions of this object's components (see
/// `ClipEventRegistry`). Events run after the frame's pose is written, in time order, also those
/// a long frame runs past; a state that ended on that frame has already stopped when they run,
/// so a handler may play the next clip.
class Animation : public Component {
public:
    /// The clip that `Play()` plays, and on enabling, when `playWhenEnabled`.
    ClipAsset clip;
    /// Further clips, each a state named after its clip.
    std::vector<ClipAsset> clips;
    bool playWhenEnabled = true;
    /// Overrides the clips' own wrap modes unless `Default`.
    WrapMode wrapMode = WrapMode::Default;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("clip", clip)("clips", clips)("playWhenEnabled", playWhenEnabled)("wrapMode", wrapMode);
    }

    ~Animation() override;

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays the named state and stops every other. A state that is already playing goes on
    /// where it is; any other starts from its time (0 unless set). False, with a warning, when
    /// there is no such state.
    bool Play(std::string_view name);
    /// Fades the named state in over `fadeLength` seconds while the others fade out and stop.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops every state and rewinds it; the pose stays as it was.
    void Stop();
    void Stop(std::string_view name);
    /// Sets the time of every (or the named) state to 0.
    void Rewind();
    void Rewind(std::string_view name);
    /// Writes the pose of the playing states at their current times now, without moving them.
    void Sample();
    /// Writes the named clip's pose at `time` (wrapped as the state wraps), without playing it
    /// or running events. False when there is no such state.
    bool SampleAt(std::string_view name, float time);

    /// Some state plays, and the component is active.
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// The named state, or nullptr.
    AnimationState* state(std::string_view name) const;
    /// The default clip's state, or nullptr.
    AnimationState* defaultState() const;
    /// In the order the clips were added.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return stateList; }
    /// Adds a clip as a state named `name` (the clip's name when empty), replacing a state of
    /// that name.
    AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);

    /// One frame: the animation stage calls it.
    void Advance(float deltaTime);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    enum class Target { Position, Rotation, Scale, Field };
    enum class Bound { Unresolved, Yes, Missing };
    struct Binding {
        std::string path;
        std::string component;
        std::string property;
        Bound bound = Bound::Unresolved;
        Target target = Target::Field;
        int channel = 0;
        Ref<Object> object;
        Ref<Component> owner;  // for a field
        float* field = nullptr;
        std::size_t rotation = 0;  // its entry in `rotations`
        float sum = 0;
        float weight = 0;
    };
    /// The Euler angles last written to an object, so that channels animated apart keep the
    /// angles they were given rather than ones read back from the rotation.
    struct RotationCache {
        Ref<Object> object;
        glm::vec3 euler{0};
        glm::quat written{1, 0, 0, 0};
        bool valid = false;
    };
    struct Pending {
        AnimationState* state;
        std::size_t index;
        std::uint32_t version;
    };

    void BuildStates();
    std::size_t BindingFor(const ClipCurve& curve);
    void Resolve(AnimationState& state);
    bool Resolve(Binding& binding);
    void Write(Binding& binding, float value);
    void StopState(AnimationState& state);
    void AdvanceState(AnimationState& state, float deltaTime, bool& ended);
    void CollectEvents(AnimationState& state, float from, float to, bool inclusive);
    void CollectRange(AnimationState& state, float a, float b, bool inclusive);
    void ApplyPose();
    void FireEvents();
    static float PoseTime(const AnimationState& state, float time);

    std::vector<std::unique_ptr<AnimationState>> stateList;
    std::vector<std::unique_ptr<AnimationState>> removed;  // freed at the next step
    std::vector<Binding> bindingList;
    std::vector<RotationCache> rotations;
    std::vector<Pending> pending;
    std::vector<AnimationState*> ended;
    std::string defaultName;
    bool registered = false;
};

}  // namespace engine
