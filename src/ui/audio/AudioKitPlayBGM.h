#pragma once

#include "engine/core/Ref.h"
#include "ui/audio/AudioKitPlayMultiBase.h"

namespace Tavik {

template <class T = void>
class AudioKitPlayBGM;

/// Base of a music table: rows of a key and a music item; `AudioKitPlayBGM<T>` keys them by the
/// members of the enumeration T and can start one of them by itself.
template <>
class AudioKitPlayBGM<void> : public AudioKitPlayMultiBase<> {
public:
    /// Seconds over which a track that another key replaces fades out.
    float fadeOut = 0;
    /// Plays the row at `autoPlayTargetIndex` when the component is created.
    bool autoPlay = false;
    int autoPlayTargetIndex = 0;

    void Describe(engine::Fields& fields) override {
        AudioKitPlayMultiBase<>::Describe(fields);
        fields("fadeOut", fadeOut)("autoPlay", autoPlay)("autoPlayTargetIndex", autoPlayTargetIndex);
    }

protected:
    bool HasAutoPlayTarget() const {
        return autoPlay && autoPlayTargetIndex >= 0 && autoPlayTargetIndex < static_cast<int>(items.size());
    }
};

/// A music table keyed by the members of the enumeration T (`EnumMembers`). The last one created
/// is `instance()`. Changing key fades the old track out over `fadeOut`, also while music is
/// switched off, when no new track starts.
template <class T>
class AudioKitPlayBGM : public AudioKitPlayBGM<> {
public:
    std::map<T, AudioKitItemInfo> table;
    T autoPlayTarget{};

    /// The table created last, or null once it is gone.
    static AudioKitPlayBGM* instance() { return held.TryGet(); }

    void Play(const T& key) {
        auto it = table.find(key);
        if (it == table.end())
            return;
        const AudioKitItemInfo& item = it->second;
        if (AudioKitUtil::IsPlayingMusic() && !AudioKitUtil::IsPlaying(item))
            AudioKitUtil::StopMusic(fadeOut);
        if (!AudioKitUtil::IsPlaying(item))
            AudioKitUtil::Play(item);
    }
    void Stop(const T& key, float fade = 0) {
        if (auto it = table.find(key); it != table.end())
            AudioKitUtil::Stop(it->second, fade);
    }

protected:
    void PrepareTable() override {
        table.clear();
        for (const AudioKitItemEntry& row : items)
            detail::AddRow(table, MemberOf<T>(row.key), row);
        if (HasAutoPlayTarget())
            autoPlayTarget = MemberOf<T>(items[static_cast<std::size_t>(autoPlayTargetIndex)].key);
    }
    void OnCreated() override {
        held = this;
        if (HasAutoPlayTarget())
            Play(autoPlayTarget);
    }

private:
    static inline engine::Ref<AudioKitPlayBGM> held;
};

}  // namespace Tavik
