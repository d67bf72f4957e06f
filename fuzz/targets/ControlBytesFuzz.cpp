// The bytes a client sends on a control socket: the server reads only the first, within its
// time-out, and any byte is either one of the three commands or nothing.
#include "fuzz/FuzzSupport.h"
#include "tockwell/native/ControlCommand.h"
#include "tockwell/native/LocalSocket.h"

#include <sys/socket.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int pair[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        return 0;
    }
    const tockwell::FileDescriptor server(pair[0]);
    {
        const tockwell::FileDescriptor client(pair[1]);
        // A socket buffer holds far more than the server ever reads.
        const std::size_t sent = std::min<std::size_t>(size, 4096);
        if (sent > 0) {
            (void)send(client.get(), data, sent, MSG_NOSIGNAL);
        }
    }
    const auto byte = tockwell::readOneByte(server, std::chrono::milliseconds(50));
    fuzzing::check(byte.has_value() == (size > 0), "the first byte, if any, is read");
    if (!byte) {
        return 0;
    }
    fuzzing::check(*byte == static_cast<char>(data[0]), "the first byte is the one read");
    if (const auto command = tockwell::controlCommandFromByte(*byte)) {
        fuzzing::check(tockwell::controlByte(*command) == *byte, "a command byte round-trips");
    } else {
        fuzzing::check(*byte != 's' && *byte != 't' && *byte != 'r', "s, t and r are commands");
    }
    return 0;
}
