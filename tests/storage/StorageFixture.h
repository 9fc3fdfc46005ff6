#pragma once

#include "platform/Prefs.h"
#include "storage/convert/CipherSettings.h"
#include "storage/convert/ConvertUtil.h"

/// The cipher settings as the game ships them.
inline Tavik::CipherSettings TestCipherSettings() {
    return {"k#4ma9$rwe.Q-bz+k#4ma9$rwe.Q-bz+", "J&6ty0%vnc,W_ga*", "gorpy-saved-values-7Qm2xK9d"};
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
    platform::Prefs prefs;
};
