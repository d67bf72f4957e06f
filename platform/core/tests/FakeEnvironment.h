// An environment for tests: the given variables, where empty counts as unset like the
// process environment's lookup.
#pragma once

#include "platform/core/Paths.h"

#include <map>
#include <optional>
#include <string>

namespace core::testing {

inline EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> variables) {
    return
        [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
            auto found = variables.find(name);
            if (found == variables.end() || found->second.empty()) {
                return std::nullopt;
            }
            return found->second;
        };
}

} // namespace core::testing
