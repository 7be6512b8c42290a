// A few bytes that tell whether a file still holds what was read from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvolin {

// The length and a 64-bit FNV-1a digest of a file's bytes, whatever its size. Two different
// contents that a game could write never share one by accident; a program that can write the
// player's folder could forge one, but it could as well write the file.
struct FileFingerprint {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t digest = 14695981039346656037ull;

    void Add(const char* bytes, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            digest ^= static_cast<unsigned char>(bytes[i]);
            digest *= 1099511628211ull;
        }
        size += count;
    }
    friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

// The fingerprint of a file holding exactly `bytes`.
inline FileFingerprint FingerprintOf(const std::string& bytes)
{
    FileFingerprint print;
    print.exists = true;
    print.Add(bytes.data(), bytes.size());
    return print;
}

}  // namespace tarvolin
