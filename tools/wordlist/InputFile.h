// A file the word-list maker reads, from its start as often as it needs.
#pragma once

#include "files/LineReader.h"

#include <string>

namespace tarvolin {

// Reading fails with the game's I/O error texts. A regular file is read again from
// the disk; anything else (a pipe, a terminal) cannot go back, so its bytes are kept
// in memory as they are first read.
class InputFile : public ByteSource {
public:
    explicit InputFile(const std::string& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;
    // Reads from the first byte again.
    void Rewind();

private:
    std::string path_;
    int fd_ = -1;
    bool seekable_ = false;
    bool rewound_ = false;
    std::string kept_;  // what a file that cannot seek gave, once rewound
    std::size_t keptPosition_ = 0;
};

}  // namespace tarvolin
