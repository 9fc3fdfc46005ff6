#pragma once

#include "platform/Prefs.h"
#include "storage/convert/CipherSettings.h"
#include "storage/convert/ConvertUtil.h"

/// The cipher settings as the game ships them.
inline Tavik::CipherSettings TestCipherSettings() {
    Tavik::CipherSettings settings;
    settings.aesKey = "k#4ma9$rwe.Q-bz+k#4ma9$rwe.Q-bz+";
    settings.aesIv = "J&6ty0%vnc,W_ga*";
    settings.storeKey = "gorpy-saved-values-7Qm2xK9d";
    return settings;
}

inline void UseTestCipher() {
    Tavik::ConvertUtil::Configure(TestCipherSettings());
}

/// A test with the shipped cipher settings and an empty preference store in memory, installed
/// as the process's store.
class StorageTest : public ::testing::Test {
protected:
    StorageTest() {
        UseTestCipher();
        platform::Prefs::Install(&prefs);
    }
    /// Gives this installation a known identifier, so that hash entries can be written down.
    void UseFixedInstall() { prefs.SetString("_TK_", kInstall); }

    static constexpr const char* kInstall = "0123456789abcdef0123456789abcdef";
    platform::Prefs prefs;
};
