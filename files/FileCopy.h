// Copying the bytes of one open file into another, for a file that gets its name by a copy.
#pragma once

#include <cstdint>
#include <string>

namespace tarvolin {

// Copies what `from` holds from its read position on into `to` from its start, going on
// after short and interrupted reads and writes, but reads no more than `most` + 1 bytes:
// it returns how many it copied, which is above `most` only when the source holds more
// than that (its rest is left unread). Throws IoError naming `fromPath` for a failed read
// and `toPath` for a failed write.
std::uint64_t CopyFileBytes(int from, const std::string& fromPath, int to, const std::string& toPath,
                            std::uint64_t most);

}  // namespace tarvolin
