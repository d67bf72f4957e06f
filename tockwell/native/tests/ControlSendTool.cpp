// tockwell-control-send PATH BYTES: connects to a control socket, sends the bytes as given
// (possibly none) and waits until the server closes the connection. Exit 1 when the socket
// cannot be reached.
#include "tockwell/native/tests/ControlClient.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tockwell-control-send PATH BYTES\n");
        return 2;
    }
    auto connection = tockwell::connectToLocalSocket(argv[1]);
    if (!connection) {
        std::fprintf(stderr, "%s\n", connection.error().message.c_str());
        return 1;
    }
    const std::string bytes = argv[2];
    if (!bytes.empty() && send(connection->get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
                              static_cast<ssize_t>(bytes.size())) {
        std::perror("send");
        return 1;
    }
    return tockwell::testing::waitForClose(*connection) ? 0 : 1;
}
