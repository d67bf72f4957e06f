#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace core {
namespace {

std::string& programName() {
    static std::string name = "kelvane";
    return name;
}

void write(std::string_view level, std::string_view message) {
    std::fprintf(stderr, "%s: %.*s%.*s\n", programName().c_str(), static_cast<int>(level.size()),
                 level.data(), static_cast<int>(message.size()), message.data());
}

} // namespace

void setLogProgramName(std::string_view name) {
    programName() = std::string(name);
}
void logInfo(std::string_view message) {
    write("", message);
}
void logWarning(std::string_view message) {
    write("warning: ", message);
}
void logError(std::string_view message) {
    write("error: ", message);
}

} // namespace core
