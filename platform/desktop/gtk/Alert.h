// A modal message with one "OK" button, brought in front of other applications.
#pragma once

#include <string>

namespace desktop {

// Returns when the user has closed it. Needs GTK to be initialised.
void showAlert(const std::string& message);

} // namespace desktop
