/*
 * Hashes and seals text with libsodium, under two keys derived from one key kept in a file.
 * makeSodiumCipher initialises the library first, since making a key needs its random numbers,
 * then loads or creates the stored key and hands it to SodiumCipher, which keeps just the derived
 * pair. Results are hexadecimal, so they can be stored as plain text, and open reverses seal when
 * key and label are the same.
 */
#include "platform/desktop/sodium_cipher.h"

#include <sodium.h>

#include <array>

#include "platform/desktop/file_io.h"
#include "platform/services/startup_error.h"

namespace hm::desktop {
namespace {

constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toHex(std::string_view bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The call also writes a closing zero, hence the extra one in the size; it lands on the
    // string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytesOf(bytes), bytes.size());
    return hex;
}

// Empty when it is not hexadecimal.
std::string fromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    if (bytes.empty()) return {};
    // With no end pointer passed, the call fails unless it can use the whole text, so a stray
    // character or an odd digit gives an empty result.
    const int status = sodium_hex2bin(writableBytesOf(bytes), bytes.size(), hex.data(), hex.size(), nullptr,
                                      nullptr, nullptr);
    return status == 0 ? bytes : "";
}

std::string loadOrMakeKey(const fs::path& file, Notices& notices) {
    const auto stored = readFile(file);
    if (stored && stored->size() == crypto_kdf_KEYBYTES) return *stored;

    std::error_code error;
    if (fs::exists(file, error)) {
        // The old file is moved aside under a free name, not overwritten.
        fs::rename(file, nameForDamaged(file), error);
        notices.post("The key to your coin balance was damaged, so the balance starts afresh.");
    }
    std::string key(crypto_kdf_KEYBYTES, '\0');
    crypto_kdf_keygen(writableBytesOf(key));
    // If the old file could not be moved, it is left in place and the new key is not written.
    if (!error) error = replaceFile(file, key, Contents::Secret);
    if (error) notices.cannotWrite(error.message());
    // A key that could not be saved still serves this run, but what it seals cannot be opened
    // after the next start.
    return key;
}

class SodiumCipher final : public Cipher {
public:
    explicit SodiumCipher(std::string_view key) {
        constexpr char kContext[] = "settings";
        // The numbers 1 and 2 select separate keys from the same source. Changing a number or the
        // context, which must be 8 characters, would make everything stored so far unreadable.
        crypto_kdf_derive_from_key(hashKey_.data(), hashKey_.size(), 1, kContext, bytesOf(key));
        crypto_kdf_derive_from_key(sealKey_.data(), sealKey_.size(), 2, kContext, bytesOf(key));
    }

    std::string hash(std::string_view text) const override {
        // The same text under the same key gives the same digest: 16 bytes, so 32 hexadecimal
        // digits.
        std::string digest(crypto_generichash_BYTES_MIN, '\0');
        crypto_generichash(writableBytesOf(digest), digest.size(), bytesOf(text), text.size(),
                           hashKey_.data(), hashKey_.size());
        return toHex(digest);
    }

    // A sealed text is its nonce, the enciphered bytes and their tag.
    std::string seal(std::string_view text, std::string_view label) const override {
        // A text of 5 bytes takes 24 + 5 + 16 = 45 bytes, or 90 digits.
        std::string sealed(kNonceSize + text.size() + kTagSize, '\0');
        unsigned char* nonce = writableBytesOf(sealed);
        // A nonce must not repeat under one key; at 24 bytes it is long enough to be drawn at
        // random. Sealing the same text twice therefore gives different results.
        randombytes_buf(nonce, kNonceSize);
        // The label is covered by the tag but not stored, so open has to be given the same one.
        crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, bytesOf(text), text.size(),
                                                   bytesOf(label), label.size(), nullptr, nonce,
                                                   sealKey_.data());
        return toHex(sealed);
    }

    std::optional<std::string> open(std::string_view hex, std::string_view label) const override {
        const std::string sealed = fromHex(hex);
        // Malformed hexadecimal arrives here as an empty string. The check also keeps the
        // subtraction below from wrapping round.
        if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
        std::string text(sealed.size() - kNonceSize - kTagSize, '\0');
        const unsigned char* nonce = bytesOf(sealed);
        const int status = crypto_aead_xchacha20poly1305_ietf_decrypt(
            writableBytesOf(text), nullptr, nullptr, nonce + kNonceSize, sealed.size() - kNonceSize,
            bytesOf(label), label.size(), nonce, sealKey_.data());
        // A different key, another label or a single changed byte all end here.
        if (status != 0) return std::nullopt;
        return text;
    }

private:
    std::array<unsigned char, crypto_generichash_KEYBYTES> hashKey_;
    std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES> sealKey_;
};

}  // namespace

std::unique_ptr<Cipher> makeSodiumCipher(const fs::path& keyFile, Notices& notices) {
    // A library that is already initialised returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw StartupError("The system's source of random numbers is not available.");
    return std::make_unique<SodiumCipher>(loadOrMakeKey(keyFile, notices));
}

}  // namespace hm::desktop
