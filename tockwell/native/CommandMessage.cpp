/*
 * Turns JSON text into a CommandCall by checking size, syntax and outer shape in that order, and
 * leaves unknown names and ill-typed arguments to prepareCommand.
 */
#include "tockwell/native/CommandMessage.h"

namespace tockwell {
namespace {

std::unexpected<std::string> malformed(const std::string& reason) {
    return std::unexpected("Malformed command message: " + reason);
}

} // namespace

std::expected<CommandCall, std::string> parseCommandMessage(std::string_view message) {
    // Tested before parsing, so oversized text costs no parse; exactly 65536 bytes still pass.
    if (message.size() > commandMessageLimitBytes) {
        return malformed("longer than " + std::to_string(commandMessageLimitBytes) + " bytes");
    }
    auto parsed = core::parseJson(message);
    if (!parsed) {
        return malformed(parsed.error().message);
    }
    if (!parsed->is_object()) {
        return malformed("not a JSON object");
    }
    const auto name = parsed->find("command");
    if (name == parsed->end() || !name->is_string()) {
        return malformed("\"command\" must be text");
    }
    CommandCall call{name->get<std::string>(), core::Json::object()};
    if (const auto arguments = parsed->find("args"); arguments != parsed->end()) {
        // A null "args" is refused too: only leaving it out gives the empty object set above.
        if (!arguments->is_object()) {
            return malformed("\"args\" must be an object");
        }
        call.arguments = *arguments;
    }
    return call;
}

} // namespace tockwell
