// One error convention for everything that can fail: std::expected<T, Error>.
#pragma once

#include <expected>
#include <string>
#include <utility>

namespace core {

struct Error {
    std::string message;

    explicit Error(std::string text) : message(std::move(text)) {}
};

inline std::unexpected<Error> failure(std::string message) {
    return std::unexpected<Error>(Error(std::move(message)));
}

} // namespace core
