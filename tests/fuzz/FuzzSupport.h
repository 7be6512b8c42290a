// What the fuzz targets share: a check that stops the run, the text rules written out
// plainly as a reference, and a scratch folder for targets that need real files.
#pragma once

#include "files/SystemCalls.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tarvolin::fuzz {

// A mismatch with the reference is a finding like a crash: stop and keep the input.
#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

// Reads bytes from the front of a fuzz input; past the end it gives zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
    std::string Bytes(std::size_t count)
    {
        count = std::min(count, size_ - position_);
        std::string bytes(reinterpret_cast<const char*>(data_ + position_), count);
        position_ += count;
        return bytes;
    }
    std::string Rest() { return Bytes(size_ - position_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// The lines of a text, each cut to `limit` bytes, written as plainly as the rules say
// them: CR ends a line and an LF right after it is skipped; Ctrl+Z ends the line and the
// text; an LF alone is an ordinary character. Lines past the end are empty.
class ReferenceLines {
public:
    explicit ReferenceLines(const std::string& text, std::size_t limit)
    {
        std::string line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\x1a') break;
            if (c == '\r') {
                lines_.push_back(line.substr(0, limit));
                line.clear();
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                continue;
            }
            line += c;
        }
        lines_.push_back(line.substr(0, limit));
    }
    // Line `index`, counted from 0.
    std::string operator[](std::uint64_t index) const { return index < lines_.size() ? lines_[index] : std::string(); }
    std::size_t size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
};

// The integer text rules, written out on their own: leading spaces, then a sign and
// decimal digits within 32 bits, or "$" and at most FFFFFFFF in hexadecimal.
inline std::optional<std::int32_t> ReferenceInteger(const std::string& text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    const auto digitsOnly = [](const std::string& digits, const char* allowed) {
        return !digits.empty() && digits.find_first_not_of(allowed) == std::string::npos;
    };
    const auto withoutLeadingZeros = [](const std::string& digits) {
        const auto first = digits.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : digits.substr(first);
    };
    if (text[i] == '$') {
        const std::string digits = text.substr(i + 1);
        if (!digitsOnly(digits, "0123456789abcdefABCDEF")) return std::nullopt;
        const std::string value = withoutLeadingZeros(digits);
        if (value.size() > 8) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(value, nullptr, 16)));
    }
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::string digits = text.substr(i);
    if (!digitsOnly(digits, "0123456789")) return std::nullopt;
    const std::string value = withoutLeadingZeros(digits);
    if (value.size() > 10) return std::nullopt;
    const std::int64_t magnitude = std::stoll(value);
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(signedValue);
}

// A folder of its own for the run, removed when the run ends.
class ScratchFolder {
public:
    static ScratchFolder& Get()
    {
        static ScratchFolder folder;
        return folder;
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Empties the folder, so that every input starts from the same files.
    void Clear() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    std::string path_;
};

// The real calls without the waits for the disk: fuzzing checks what is written, and
// syncing every save would slow it a hundredfold.
class UnsyncedCalls : public SystemCalls {
public:
    int Fsync(int) override { return 0; }
};

// Puts the current folder back when the input is done.
class CurrentFolderKept {
public:
    CurrentFolderKept() : saved_(std::filesystem::current_path()) {}
    ~CurrentFolderKept() { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_;
};

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    std::fclose(file);
}

inline std::string ReadFile(const std::string& path)
{
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(file != nullptr);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

}  // namespace tarvolin::fuzz
