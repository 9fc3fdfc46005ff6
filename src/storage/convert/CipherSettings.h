#pragma once

#include <string>

#include "engine/content/Settings.h"

namespace Tavik {

/// The secrets that every protected format depends on: the settings asset "CipherSettings".
/// Whoever reads what the cipher wrote (stored values on this device, the server of the secure
/// requests) must use the same texts.
class CipherSettings : public engine::Settings {
public:
    /// AES-256 key: its UTF-8 bytes must be exactly 32.
    std::string aesKey;
    /// The fixed IV of the stored secure values: its UTF-8 bytes must be exactly 16.
    std::string aesIv;
    /// The text before the install identifier in the hash of every stored value.
    std::string storeKey;

    void Describe(engine::Fields& fields) override { fields("aesKey", aesKey)("aesIv", aesIv)("storeKey", storeKey); }
    /// Throws `std::invalid_argument` naming the field when the key or the IV has another length.
    void Validate() const;
};

}  // namespace Tavik
