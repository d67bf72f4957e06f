/*
 * Delivers one command byte to a listening instance by trying the socket paths repeatedly until a
 * connection succeeds.
 */
#include "tockwell/native/HandOver.h"

#include "tockwell/native/LocalSocket.h"

#include <thread>

namespace tockwell {
namespace {

bool sendToFirstListener(std::span<const std::filesystem::path> paths, char byte) {
    for (const auto& path : paths) {
        auto connection = connectToLocalSocket(path);
        if (connection) {
            // Once connected the hand-over counts as done, as with any one-way message.
            [[maybe_unused]] auto sent = sendOneByte(*connection, byte);
            return true;
        }
    }
    return false;
}

} // namespace

HandOverResult handOver(std::span<const std::filesystem::path> paths, ControlCommand command,
                        HandOverPolicy policy) {
    for (int attempt = 0; attempt < policy.attempts; ++attempt) {
        if (sendToFirstListener(paths, controlByte(command))) {
            return HandOverResult::delivered;
        }
        // The pause follows the last failed attempt too: with the defaults, 10 rounds of 40 ms add
        // up to 400 ms before nobodyListening. With zero attempts no path is tried.
        std::this_thread::sleep_for(policy.pause);
    }
    return HandOverResult::nobodyListening;
}

} // namespace tockwell
