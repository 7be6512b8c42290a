// FIFOs and sockets in a test's folder: names the game must neither wait on nor remove.
#pragma once

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvolin::testing {

inline void MakeFifo(const TempFolder& folder, const std::string& name)
{
    ASSERT_EQ(mkfifo(folder.File(name).c_str(), 0666), 0);
}

inline void MakeSocket(const TempFolder& folder, const std::string& name)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder.File(name);
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

}  // namespace tarvolin::testing
