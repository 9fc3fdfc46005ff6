#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/JsonValue.h"
#include "storage/convert/CipherSettings.h"

namespace Tavik {

using Bytes = std::vector<std::uint8_t>;

/// Thrown when a text is not valid Base64 or a cipher text does not decrypt.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES with a 256-bit key in CBC mode with PKCS#7 padding, for one key and IV.
class AesCipher {
public:
    /// Throws `std::invalid_argument` unless the key has 32 bytes and the IV 16.
    AesCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

    /// Always a non-empty multiple of 16 bytes.
    Bytes Encrypt(std::span<const std::uint8_t> plain) const;
    /// Throws `DecodeError` when the length or the padding is wrong (wrong key, wrong IV, altered
    /// text).
    Bytes Decrypt(std::span<const std::uint8_t> cipher) const;

private:
    std::uint8_t key[32];
    std::uint8_t iv[16];
};

/// The digests, the string cipher and the Base64 forms that every protected format rests on.
/// Texts are UTF-8. The web-safe form of a Base64 text writes "+", "/" and "=" as "-", "_" and ",".
namespace ConvertUtil {

/// Sets the key and the fixed IV. Throws `std::invalid_argument`, changing nothing, when their
/// lengths are not 32 and 16 bytes.
void Configure(const CipherSettings& settings);
/// The settings in use. The first use without `Configure` loads the settings asset
/// "CipherSettings"; one with a key or IV of another length throws `engine::ContentError`.
const CipherSettings& Settings();
const Bytes& TAVIK_AES_KEY();
const Bytes& TAVIK_AES_IV();

/// MD5 as 32 lower-case hexadecimal digits.
std::string MD5(std::string_view data);
std::string MD5(std::istream& data);
/// The same digest as `MD5`, the form used by the hashed preference store.
std::string MD5Sum(std::string_view data);
/// The first four bytes of the MD5, little-endian.
std::int32_t MD5HashToInt(std::string_view input);

AesCipher CreateAES(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

/// Without an IV a random one is drawn (16 non-zero bytes) and written in front of the cipher
/// text as its Base64 and "|"; with one, the result is the Base64 of the cipher text alone. The
/// empty text encrypts to the empty text; a text that is not UTF-8 throws `std::invalid_argument`.
std::string Encrypt(std::string_view data, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv = {},
                    bool safeBase64 = true);
/// The reverse of `Encrypt` with the same IV and form. Throws `DecodeError` on anything that
/// does not decrypt; never returns part of a text.
std::string Decrypt(std::string_view data, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv = {},
                    bool safeBase64 = true);
std::string EncryptData(std::string_view data, std::span<const std::uint8_t> iv = {}, bool safeBase64 = true);
std::string DecryptData(std::string_view data, std::span<const std::uint8_t> iv = {}, bool safeBase64 = true);

std::string StringToWebSafeBase64(std::string_view data);
std::string Base64ToWebSafeBase64(std::string_view data);
std::string StringToBase64(std::string_view data, bool safeBase64 = true);
/// Throws `DecodeError` when `data` is not Base64. Bytes that are not UTF-8 become U+FFFD.
std::string Base64ToString(std::string_view data, bool safeBase64 = true);

/// The map written as compact JSON, then `StringToWebSafeBase64`. Throws `JsonError` for what
/// JSON cannot hold (a text that is not UTF-8, a number that is NaN or infinite).
std::string JsonToBase64(const JsonValue::Map& data);

/// "User#", the first 3 characters of `pid` and its last 4 (an id shorter than that gives what
/// it has: "ab" gives "User#abab").
std::string CreateNick(std::string_view pid);

float ConvertSpeedH2M(float kmsSpeed);
float ConvertSpeedM2H(float blockSpeed);

// Building blocks shared with the stored formats.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
/// Standard alphabet with "=" padding; blanks and line breaks are skipped. Throws `DecodeError`.
Bytes DecodeBase64(std::string_view text);
std::string ToWebSafe(std::string_view base64);
std::string FromWebSafe(std::string_view base64);
/// `count` bytes from the strong generator.
Bytes RandomBytes(std::size_t count);

}  // namespace ConvertUtil
}  // namespace Tavik
