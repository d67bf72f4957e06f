// Desktop notifications: a summary and a body that the session's notification service shows.
// Sending never blocks and never fails the caller; without a service nothing shows, so the
// caller keeps the text in its log as well.
#pragma once

#include <string>

namespace desktop {

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void notify(const std::string& summary, const std::string& body) = 0;
};

} // namespace desktop
