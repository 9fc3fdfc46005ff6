/*
 * Turns a state machine read from content into one that can be played by index, and keeps each one
 * by its path. A path not yet in the store is located, read and run through `Prepare`, and only
 * then stored and returned; controllers added from code take the same preparation. `Prepare`
 * resolves the words and names that content wrote into enums, indices and hashes with the lookups
 * defined here, and throws at the first fault it meets. The store is one static map, kept until
 * `Clear`.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/content/Resources.h"
#include "engine/core/ContentError.h"

namespace engine {

int AnimatorHash(std::string_view text) {
    // 32-bit FNV-1a.
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        // The cast stops bytes from 0x80 up being sign-extended where `char` is signed, which
        // would flip the upper 24 bits and make the hash differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Values with the top bit set come out negative, so a negative hash is as valid as a positive
    // one.
    return static_cast<int>(h);
}

int AnimatorLayer::FindState(std::string_view wanted) const {
    const std::string prefix = name + ".";
    // The size test makes prefix and name cover the text exactly: "Base Layer.Idle" has 15
    // characters, 11 for "Base Layer." and 4 for "Idle". Without it "Base Layer.Old.Idle" would
    // match "Idle" too.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == wanted || (wanted.size() == prefix.size() + states[i].name.size() &&
                                         wanted.starts_with(prefix) && wanted.ends_with(states[i].name)))
            return static_cast<int>(i);
    return -1;
}

int AnimatorLayer::FindState(int hash) const {
    // Both hashes are tested state by state, so if two states match, the earlier one wins.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].shortNameHash == hash)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view wanted) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == wanted)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == hash)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> list;
    // Duplicates are told by pointer, not by name; a state whose clip is null adds nothing.
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (auto clip = state.clip.get(); clip && std::find(list.begin(), list.end(), clip) == list.end())
                list.push_back(std::move(clip));
    return list;
}

namespace {

template <class E>
E Word(const std::map<std::string, E, std::less<>>& words, const std::string& word, const std::string& origin,
       const std::string& what) {
    auto it = words.find(word);
    // The match is case-sensitive, so "float" is refused. The map is sorted, so the message lists
    // the accepted words alphabetically: "Bool, Float, Int, Trigger".
    if (it == words.end()) {
        std::string known;
        for (const auto& [w, e] : words)
            known += (known.empty() ? "" : ", ") + w;
        throw ContentError(origin + ": " + what + " '" + word + "' is none of " + known);
    }
    return it->second;
}

}  // namespace

void AnimatorController::Prepare(const std::string& origin) {
    static const std::map<std::string, AnimatorParameterType, std::less<>> types{
        {"Float", AnimatorParameterType::Float},
        {"Int", AnimatorParameterType::Int},
        {"Bool", AnimatorParameterType::Bool},
        {"Trigger", AnimatorParameterType::Trigger}};
    static const std::map<std::string, AnimatorConditionMode, std::less<>> modes{
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};

    std::set<std::string> seen;
    // Parameters go first because the conditions further down look up their index and `kind`.
    for (AnimatorParameter& p : parameters) {
        if (p.name.empty())
            throw ContentError(origin + ": a parameter has no name");
        if (!seen.insert(p.name).second)
            throw ContentError(origin + ": the parameter '" + p.name + "' is named twice");
        p.kind = Word(types, p.type, origin, "the type of parameter '" + p.name + "'");
        p.nameHash = AnimatorHash(p.name);
    }
    if (layers.empty())
        throw ContentError(origin + ": a controller needs a layer");
    // The fallback name must be in place before the duplicate check, where a later layer called
    // "Base Layer" then clashes with it, and before the full path hashes are built from it.
    if (layers.front().name.empty())
        layers.front().name = "Base Layer";

    // A layer may share its name with a parameter, so the set starts afresh.
    seen.clear();
    for (std::size_t li = 0; li < layers.size(); ++li) {
        AnimatorLayer& layer = layers[li];
        if (layer.name.empty())
            throw ContentError(origin + ": layer " + std::to_string(li) + " has no name");
        if (!seen.insert(layer.name).second)
            throw ContentError(origin + ": the layer '" + layer.name + "' is named twice");
        const std::string where = origin + ": layer '" + layer.name + "'";
        if (layer.states.empty())
            throw ContentError(where + " has no states");
        if (li == 0)
            layer.weight = 1;

        std::set<std::string> names;
        for (AnimatorState& s : layer.states) {
            if (s.name.empty())
                throw ContentError(where + ": a state has no name");
            if (!names.insert(s.name).second)
                throw ContentError(where + ": the state '" + s.name + "' is named twice");
            s.fullPathHash = AnimatorHash(layer.name + "." + s.name);
            s.shortNameHash = AnimatorHash(s.name);
            std::shared_ptr<const AnimationClip> clip = s.clip.get();
            // An empty path is a legal state without a clip; a path that finds nothing is an
            // error.
            if (!s.clip.empty() && !clip)
                throw ContentError(where + ": the state '" + s.name + "' plays the clip '" + s.clip.path() +
                                   "', which does not exist");
            s.loop = clip && (clip->wrapMode == WrapMode::Loop || clip->wrapMode == WrapMode::PingPong);
            // A missing clip, or one of length 0, counts as one second, so the length of a
            // prepared state is above zero.
            s.length = clip && clip->length > 0 ? clip->length : 1.0f;
            if (!std::isfinite(s.speed))
                throw ContentError(where + ": the state '" + s.name + "' has a speed that is not a number");
        }
        layer.defaultIndex = 0;
        if (!layer.defaultState.empty()) {
            layer.defaultIndex = layer.FindState(layer.defaultState);
            if (layer.defaultIndex < 0)
                throw ContentError(where + ": the default state '" + layer.defaultState + "' is not one of its states");
        }

        for (AnimatorTransition& t : layer.transitions) {
            // "Any" is taken as the wildcard even if a state has that name; such a state is
            // reached as a source by its full path. An index of -1 means both "any" and "not
            // found", so the next check needs this flag to tell them apart.
            const bool any = t.from.empty() || t.from == "Any";
            t.fromIndex = any ? -1 : layer.FindState(t.from);
            if (!any && t.fromIndex < 0)
                throw ContentError(where + ": a transition leaves '" + t.from + "', which is not one of its states");
            t.toIndex = layer.FindState(t.to);
            if (t.toIndex < 0)
                throw ContentError(where + ": a transition goes to '" + t.to + "', which is not one of its states");
            const std::string named =
                where + ": the transition from '" + (any ? "Any" : t.from) + "' to '" + t.to + "'";
            if (!t.hasExitTime && t.conditions.empty())
                throw ContentError(named + " has neither an exit time nor a condition");
            // Only the duration has a lower bound; exit time and offset may be negative or above
            // 1. NaN passes `< 0`, hence the finite tests.
            if (!std::isfinite(t.duration) || t.duration < 0 || !std::isfinite(t.exitTime) || !std::isfinite(t.offset))
                throw ContentError(named + " has a duration, exit time or offset that is no fit number");
            for (AnimatorCondition& c : t.conditions) {
                c.kind = Word(modes, c.mode, origin, "the condition mode");
                c.parameterIndex = FindParameter(c.parameter);
                if (c.parameterIndex < 0)
                    throw ContentError(named + " tests '" + c.parameter + "', which is no parameter");
                const AnimatorParameterType type = parameters[static_cast<std::size_t>(c.parameterIndex)].kind;
                const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                const bool truth = c.kind == AnimatorConditionMode::If || c.kind == AnimatorConditionMode::IfNot;
                const bool equality =
                    c.kind == AnimatorConditionMode::Equals || c.kind == AnimatorConditionMode::NotEqual;
                // Flags take only the truth modes and numbers only the others: a Bool with
                // "Greater" gives true against false and throws, as does a Float with "If". A
                // Float with "Equals" gets past the first test and is stopped by the second, while
                // an Int with "Equals" passes both.
                if (flag != truth || (equality && type != AnimatorParameterType::Int))
                    throw ContentError(named + " tests '" + c.parameter + "' with '" + c.mode +
                                       "', which does not fit its type");
            }
        }
    }
}

namespace Controllers {
namespace {
// The map is built on the first call, so it is ready however early in start-up it is used.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Store() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> store;
    return store;
}
}  // namespace

std::shared_ptr<const AnimatorController> Find(const std::string& path) {
    auto& store = Store();
    if (auto it = store.find(path); it != store.end())
        return it->second;
    const std::string file = "controllers/" + path + ".yaml";
    auto full = Resources::Locate(file);
    // A miss is not remembered, so a file that turns up later is found by the next call.
    if (!full)
        return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    // "Unit/Hero" gives "Hero". Without a slash, `npos + 1` wraps to 0 and the whole path is the
    // name.
    controller->name = path.substr(path.find_last_of('/') + 1);
    Resources::ReadRecord(*full, file, [&](Fields& f) { controller->Describe(f); });
    controller->Prepare(file);
    // Storing comes after preparation, so a throw leaves no entry and the next call reads the file
    // again.
    store[path] = controller;
    return controller;
}

// The controller must not be null. It replaces one already under the path, and the path stands as
// the origin in error messages.
void Add(const std::string& path, std::shared_ptr<AnimatorController> controller) {
    if (controller->name.empty())
        controller->name = path.substr(path.find_last_of('/') + 1);
    controller->Prepare(path);
    Store()[path] = std::move(controller);
}

void Clear() {
    // Whoever holds a controller keeps it alive; those added from code must be added again to be
    // found.
    Store().clear();
}

}  // namespace Controllers

// Nothing is held here, so a controller replaced in the store is returned from the next call on.
std::shared_ptr<const AnimatorController> ControllerAsset::get() const {
    return controllerPath.empty() ? nullptr : Controllers::Find(controllerPath);
}

}  // namespace engine
