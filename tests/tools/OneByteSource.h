// A byte source that hands out one byte per read, so every line end and every
// character of a text meets the edge of a read.
#pragma once

#include "files/LineReader.h"

#include <string>

namespace tarvolin::testing {

class OneByteSource : public ByteSource {
public:
    explicit OneByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t size) override
    {
        if (position_ == bytes_.size() || size == 0) return 0;
        *buffer = bytes_[position_++];
        return 1;
    }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

}  // namespace tarvolin::testing
