#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

namespace engine {

/// Tweens and callbacks placed on one time line, played as one tween. Build it in the frame in
/// which it is made, before it starts: a tween that joins takes the place given to it (its own
/// delay is added to that place) and from then on is driven by the sequence alone. Each child
/// reads its start value when the sequence first reaches it, so a move appended after another
/// starts where the first one ended.
///
/// Callbacks run when the play head passes their time, in either direction, in time order
/// with the tweens around them (at equal times, in the order they were added). A callback at 0
/// runs when the sequence starts, and again at each restart of a loop. A child's own completion
/// callback runs when the sequence carries it to its end moving forward.
/// The sequence's own time runs evenly: an ease set on a sequence is not used.
class Sequence final : public Tween {
public:
    /// Made by `Tweens::NewSequence`, which also sets it running.
    Sequence() : Tween(0) {}

    /// At the end of the sequence as it stands.
    Sequence& Append(Tween& tween);
    /// At the same time as the tween, callback or interval added last.
    Sequence& Join(Tween& tween);
    /// At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, Tween& tween);
    /// Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<> callback);
    Sequence& InsertCallback(float time, Callback<> callback);

    std::size_t childCount() const { return items.size(); }

private:
    struct Item {
        float start = 0;
        float length = 0;
        std::unique_ptr<Tween> tween;  // null for a callback
        Callback<> callback;
    };

    void Place(float time, Tween& tween);
    void PlaceCallback(float time, Callback<> callback);
    void AddItem(Item item);
    void CheckBuildable() const;

    int LoopOf(float at, int direction) const;
    void EnterLoop(int loop, int direction);
    void Render(float from, float to, int direction, bool inclusive, bool callbacks) override;
    void RunLocal(float from, float to, int direction, bool inclusive, bool callbacks);
    void OnKilled() override;

    std::vector<Item> items;
    float end = 0;
    float lastStart = 0;
    int childLoop = 0;  // the loop the children were last brought through
};

}  // namespace engine
