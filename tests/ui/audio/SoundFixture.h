#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundIndex.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/widgets/WidgetEvents.h"
#include "ui/audio/AudioKitItemInfo.h"
#include "ui/audio/AudioKitUtil.h"

/// A silent device that counts what it was asked to play.
class CountingBackend : public engine::SilentAudioBackend {
public:
    std::vector<std::string> played;  ///< item names, in order
    VoiceId Play(SoundId sound, float volume, float pitch, bool loop) override {
        const std::string& file = path(sound);
        played.push_back(file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5));
        return SilentAudioBackend::Play(sound, volume, pitch, loop);
    }
};

/// An engine on a manual clock with a silent sound device and a sound index of two categories:
/// "BGM" with the tracks "Theme" and "Boss", "SFX" with the effects "Click" and "Pop", each a
/// second long.
class SoundTest : public EngineTest {
protected:
    SoundTest() {
        engine::Log::SetEcho(false);
        auto made = std::make_unique<CountingBackend>();
        backend = made.get();
        audio = std::make_unique<engine::Audio>(std::move(made));
        audio->Attach(engine);
        engine::SoundIndex index;
        for (const char* category : {"BGM", "SFX"}) {
            engine::SoundCategory c;
            c.name = category;
            index.categories.push_back(c);
        }
        for (const char* name : {"Theme", "Boss", "Click", "Pop"}) {
            engine::test::WriteWav(files.path() / (std::string(name) + ".wav"), 8000);
            engine::SoundItem item;
            item.name = name;
            item.file = std::string(name) + ".wav";
            index.categories[name[0] == 'T' || name[0] == 'B' ? 0 : 1].items.push_back(item);
        }
        audio->Load(index, files.path());
    }

    static Tavik::AudioKitItemInfo Music(const char* id) { return {"BGM", id, true}; }
    static Tavik::AudioKitItemInfo Effect(const char* id) { return {"SFX", id, false}; }

    /// Voices of an item that are sounding now.
    int Voices(const std::string& item) {
        int n = 0;
        for (const auto& [id, voice] : backend->voices())
            if (backend->path(voice.sound).ends_with("/" + item + ".wav"))
                ++n;
        return n;
    }
    /// The items started since the last call, in order.
    std::vector<std::string> Started() {
        std::vector<std::string> started(backend->played.begin() + seen, backend->played.end());
        seen = static_cast<int>(backend->played.size());
        return started;
    }
    void Send(engine::Object& target, const std::function<void(engine::widgets::EventHandler&)>& event) {
        engine::widgets::WidgetEvents::Shared().Send(&target, event);
    }

    engine::test::TempFolder files;
    CountingBackend* backend = nullptr;
    std::unique_ptr<engine::Audio> audio;
    int seen = 0;
};
