// Xfce's desktop settings (the xfconf channel "xfce4-desktop") through xfconf-query, one
// property at a time.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// One value as xfconf-query takes it: its type ("string", "int", "double", ...) and text.
struct XfconfValue {
    std::string type;
    std::string text;
};

// The property's value as xfconf-query prints it, without the final line break; absent when
// the property does not exist or xfconf cannot be reached (which the log says).
std::optional<std::string> xfconfValue(const std::string& property);
// The properties below a folder, e.g. "/backdrop/screen0/monitorHDMI-1".
std::vector<std::string> xfconfProperties(const std::string& folder);
// Creates the property when it is missing; more than one value makes it an array.
std::expected<void, core::Error> setXfconf(const std::string& property,
                                           const std::vector<XfconfValue>& values);

// The numbers of an array value as xfconf-query prints it ("Value is an array with 4
// items:", a blank line, one number a line); empty when the text is anything else.
std::vector<double> xfconfNumbers(std::string_view printed);

} // namespace desktop
