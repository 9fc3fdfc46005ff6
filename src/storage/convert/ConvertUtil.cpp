/*
 * Converts texts between plain, encrypted, Base64 and MD5 forms, with a few small helpers beside
 * them. Encryption runs from Encrypt through AesCipher to Crypt, then to Base64 and, on request,
 * to the web-safe alphabet; Decrypt undoes these steps in reverse order. The configured key and IV
 * live in one shared store, filled by Configure or from the settings asset on first use. Malformed
 * encoded input is reported as DecodeError, while unusable keys, IVs and plain texts raise
 * std::invalid_argument.
 */
#include "storage/convert/ConvertUtil.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/content/Resources.h"
#include "storage/convert/Utf.h"

namespace Tavik {

namespace {

// As a unique_ptr deleter it releases the OpenSSL context also when Crypt leaves by an exception.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// The validated settings together with their key and IV as bytes, so that the accessors can return
// references without converting each time.
struct Secrets {
    CipherSettings settings;
    Bytes key;
    Bytes iv;
};
// Empty until the first Configure or Loaded. The accessors return references into it, so a span
// over the key or IV should not be kept across another Configure.
std::optional<Secrets> secrets;

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Writes the high half of each byte first, so 0xAF becomes "af" and 0x05 keeps its zero as "05".
std::string Hex(const unsigned char* digest, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 15];
    }
    return out;
}

std::array<unsigned char, 16> Digest(std::string_view data) {
    std::array<unsigned char, 16> digest{};
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

// Runs AES-256-CBC in either direction over the whole input. The key and iv pointers carry no
// length; AesCipher vouches for 32 and 16 bytes.
Bytes Crypt(bool encrypt, const std::uint8_t* key, const std::uint8_t* iv, std::span<const std::uint8_t> input) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("Cannot set up the cipher");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    Bytes out(input.size() + 16);
    int written = 0, last = 0;
    // The final call writes the last block behind what the update wrote. When decrypting it also
    // checks the padding, which is where a wrong key usually shows.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        // A failed decryption is blamed on the input, a failed encryption on the library, hence
        // the different exceptions.
        if (encrypt)
            throw std::runtime_error("Encryption failed");
        throw DecodeError("The text does not decrypt");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// The character at a position in from becomes the one at the same position in to, so both must
// have the same length. Each character is mapped once, and those not in from stay as they are.
std::string MapChars(std::string_view text, const char* from, const char* to) {
    std::string out(text);
    // std::strchr also finds the terminator of from, so a zero character in the text needs the
    // extra test to pass through unchanged.
    for (char& c : out)
        if (const char* at = std::strchr(from, c); at && c)
            c = to[at - from];
    return out;
}

}  // namespace

// Lengths are counted in bytes, not characters: an "é" in UTF-8 takes two of the 32.
void CipherSettings::Validate() const {
    if (aesKey.size() != 32)
        throw std::invalid_argument("aesKey must be 32 bytes, not " + std::to_string(aesKey.size()));
    if (aesIv.size() != 16)
        throw std::invalid_argument("aesIv must be 16 bytes, not " + std::to_string(aesIv.size()));
}

AesCipher::AesCipher(std::span<const std::uint8_t> keyBytes, std::span<const std::uint8_t> ivBytes) {
    if (keyBytes.size() != sizeof key)
        throw std::invalid_argument("An AES-256 key has 32 bytes, not " + std::to_string(keyBytes.size()));
    if (ivBytes.size() != sizeof iv)
        throw std::invalid_argument("An AES IV has 16 bytes, not " + std::to_string(ivBytes.size()));
    // The bytes are copied, so the caller's spans need not outlive the cipher.
    std::copy(keyBytes.begin(), keyBytes.end(), key);
    std::copy(ivBytes.begin(), ivBytes.end(), iv);
}

Bytes AesCipher::Encrypt(std::span<const std::uint8_t> plain) const {
    return Crypt(true, key, iv, plain);
}

Bytes AesCipher::Decrypt(std::span<const std::uint8_t> cipher) const {
    // Padded cipher text is at least one whole block, so an empty input or a partial block cannot
    // come from Encrypt.
    if (cipher.empty() || cipher.size() % 16 != 0)
        throw DecodeError("The cipher text has a wrong length");
    return Crypt(false, key, iv, cipher);
}

namespace ConvertUtil {

void Configure(const CipherSettings& settings) {
    // Validation comes first, so settings that are refused leave the earlier secrets in place.
    settings.Validate();
    const auto key = AsBytes(settings.aesKey), iv = AsBytes(settings.aesIv);
    secrets = Secrets{settings, Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end())};
}

namespace {

// Loads the asset only while nothing is configured; an earlier Configure therefore takes
// precedence. After a failure the store stays empty, and the next call tries again.
const Secrets& Loaded() {
    if (!secrets) {
        const auto& asset = engine::Resources::LoadSettings<CipherSettings>("CipherSettings");
        try {
            Configure(asset);
        } catch (const std::invalid_argument& error) {
            // The length error is rethrown as a content error that names the settings file, since
            // the fault lies in the asset.
            throw engine::ContentError(std::string("settings/CipherSettings.yaml: ") + error.what());
        }
    }
    return *secrets;
}

}  // namespace

const CipherSettings& Settings() {
    return Loaded().settings;
}

const Bytes& TAVIK_AES_KEY() {
    return Loaded().key;
}

const Bytes& TAVIK_AES_IV() {
    return Loaded().iv;
}

std::string MD5(std::string_view data) {
    const auto digest = Digest(data);
    return Hex(digest.data(), digest.size());
}

std::string MD5(std::istream& data) {
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
    char buffer[4096];
    // The last read usually comes up short and fails, yet still delivers bytes, so gcount decides
    // whether to go on. A stream of 5000 bytes is hashed as 4096 and then 904.
    while (data.read(buffer, sizeof buffer) || data.gcount() > 0)
        EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(data.gcount()));
    unsigned char digest[16];
    unsigned int size = 0;
    EVP_DigestFinal_ex(context.get(), digest, &size);
    return Hex(digest, size);
}

std::string MD5Sum(std::string_view data) {
    const auto digest = Digest(data);
    std::string out;
    for (unsigned char byte : digest) {
        // Room for two hex digits and the terminator that snprintf writes.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    if (out.size() < 32)
        out.insert(0, 32 - out.size(), '0');
    return out;
}

std::int32_t MD5HashToInt(std::string_view input) {
    const auto digest = Digest(input);
    // Takes the first four digest bytes with the lowest first, whatever the machine's byte order:
    // 01 02 03 04 gives 0x04030201, or 67305985. The shifts are done unsigned, and a fourth byte
    // of 0x80 or more makes the result negative.
    const std::uint32_t value = std::uint32_t(digest[0]) | std::uint32_t(digest[1]) << 8 |
                                std::uint32_t(digest[2]) << 16 | std::uint32_t(digest[3]) << 24;
    return static_cast<std::int32_t>(value);
}

AesCipher CreateAES(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    return AesCipher(key, iv);
}

std::string Encrypt(std::string_view data, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    bool safeBase64) {
    // An empty text stays empty, with neither IV nor padding block; Decrypt mirrors this.
    if (data.empty())
        return {};
    // What does not decode as UTF-8 would not come back as it went in.
    if (!Utf::Utf16Length(data))
        throw std::invalid_argument("The text to encrypt is not UTF-8");
    std::string prefix;
    // Declared outside the branch because iv becomes a view of it and is still read when the
    // cipher is created.
    Bytes drawn;
    if (iv.empty()) {
        drawn = RandomBytes(16);
        // Zero bytes are drawn again, so that every byte is uniform over 1 to 255.
        for (auto& byte : drawn)
            while (byte == 0)
                byte = RandomBytes(1)[0];
        iv = drawn;
        // Without a given IV the result carries its own: 24 Base64 characters, a "|", then the
        // cipher text. The bar is in neither Base64 alphabet, so it separates the two clearly and
        // survives ToWebSafe. With a given IV there is no prefix, and Decrypt needs the same IV
        // passed in.
        prefix = EncodeBase64(drawn) + "|";
    }
    std::string out = prefix + EncodeBase64(CreateAES(key, iv).Encrypt(AsBytes(data)));
    return safeBase64 ? ToWebSafe(out) : out;
}

std::string Decrypt(std::string_view data, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    bool safeBase64) {
    if (data.empty())
        return {};
    // The web-safe mapping is undone over the whole text before it is split, as Encrypt applied it
    // last. This string also owns the characters that cipherText views.
    std::string text = safeBase64 ? FromWebSafe(data) : std::string(data);
    std::string_view cipherText = text;
    Bytes drawn;
    if (iv.empty()) {
        const auto bar = cipherText.find('|');
        if (bar == std::string_view::npos)
            throw DecodeError("The text has no IV");
        drawn = DecodeBase64(cipherText.substr(0, bar));
        // Checked here so that a damaged text raises DecodeError rather than the
        // std::invalid_argument of AesCipher.
        if (drawn.size() != 16)
            throw DecodeError("The IV does not have 16 bytes");
        iv = drawn;
        // The cipher text is the second piece; anything after a further "|" is not looked at.
        cipherText = cipherText.substr(bar + 1);
        cipherText = cipherText.substr(0, cipherText.find('|'));
    }
    const Bytes plain = CreateAES(key, iv).Decrypt(DecodeBase64(cipherText));
    return Utf::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

std::string EncryptData(std::string_view data, std::span<const std::uint8_t> iv, bool safeBase64) {
    return Encrypt(data, TAVIK_AES_KEY(), iv, safeBase64);
}

std::string DecryptData(std::string_view data, std::span<const std::uint8_t> iv, bool safeBase64) {
    return Decrypt(data, TAVIK_AES_KEY(), iv, safeBase64);
}

std::string StringToWebSafeBase64(std::string_view data) {
    return ToWebSafe(EncodeBase64(AsBytes(data)));
}

std::string JsonToBase64(const JsonValue::Map& data) {
    return StringToWebSafeBase64(JsonValue(data).Write());
}

std::string Base64ToWebSafeBase64(std::string_view data) {
    return ToWebSafe(data);
}

std::string StringToBase64(std::string_view data, bool safeBase64) {
    if (data.empty())
        return {};
    return safeBase64 ? StringToWebSafeBase64(data) : EncodeBase64(AsBytes(data));
}

std::string Base64ToString(std::string_view data, bool safeBase64) {
    if (data.empty())
        return {};
    // The mapping must come first, because DecodeBase64 rejects the web-safe characters.
    const Bytes bytes = DecodeBase64(safeBase64 ? FromWebSafe(data) : std::string(data));
    return Utf::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string CreateNick(std::string_view pid) {
    // Characters, not bytes: an id is cut only between code points.
    std::vector<std::size_t> starts;
    // UTF-8 continuation bytes have the top bits 10; every other byte starts a character, and its
    // offset is noted.
    for (std::size_t i = 0; i < pid.size(); ++i)
        if ((static_cast<unsigned char>(pid[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    const std::size_t count = starts.size();
    // Joins the first three characters and the last four: "abcdefghij" gives "User#abcghij". Short
    // ids overlap rather than being padded, so "abcde" gives "User#abcbcde" and "ab" gives
    // "User#abab".
    const std::size_t headEnd = count > 3 ? starts[3] : pid.size();
    const std::size_t tailStart = count > 4 ? starts[count - 4] : 0;
    return "User#" + std::string(pid.substr(0, headEnd)) + std::string(pid.substr(tailStart));
}

// Divides by 30, so 60 becomes 2; ConvertSpeedM2H turns 2 back into 60.
float ConvertSpeedH2M(float kmsSpeed) {
    return kmsSpeed * 4 / 120;
}

float ConvertSpeedM2H(float blockSpeed) {
    return blockSpeed * 120 * 0.25f;
}

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    // Every started group of three bytes takes four characters, so 5 bytes need 8. EVP_EncodeBlock
    // also writes a terminating zero, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

Bytes DecodeBase64(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            clean += c;
    if (clean.size() % 4 != 0)
        throw DecodeError("The text is not Base64");
    // At most two "=" at the end count as padding. A third one, or one in the middle, meets the
    // alphabet check below and is rejected.
    std::size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i < clean.size() - padding; ++i) {
        const char c = clean[i];
        const bool valid =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!valid)
            throw DecodeError("The text is not Base64");
    }
    Bytes out(clean.size() / 4 * 3);
    if (clean.empty())
        return out;
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                        static_cast<int>(clean.size()));
    if (written < 0)
        throw DecodeError("The text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes: for "YWI=" it reports 3, and taking off one
    // leaves the two bytes of "ab".
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

// Padding is mapped too, not dropped, so the length stays a multiple of four and FromWebSafe can
// restore the text exactly.
std::string ToWebSafe(std::string_view base64) {
    return MapChars(base64, "+/=", "-_,");
}

std::string FromWebSafe(std::string_view base64) {
    return MapChars(base64, "-_,", "+/=");
}

Bytes RandomBytes(std::size_t count) {
    Bytes out(count);
    // A count of 0 returns an empty result without asking the generator. A failure throws, so
    // callers never receive the zero-filled buffer as if it were random.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("The strong random generator failed");
    return out;
}

}  // namespace ConvertUtil
}  // namespace Tavik
