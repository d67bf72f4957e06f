// Notifications through org.freedesktop.Notifications on the session bus, sent with GDBus
// asynchronously and with a short time-out, so that a slow or missing service never holds up
// the main loop. A service that cannot be reached is logged once.
#pragma once

#include "platform/desktop/Notifications.h"

#include <memory>
#include <string>

typedef struct _GCancellable GCancellable;

namespace desktop {

class GioNotifications final : public Notifications {
public:
    // applicationName is what the service shows as the sender.
    explicit GioNotifications(std::string applicationName);
    // Calls still in flight are cancelled.
    ~GioNotifications() override;
    GioNotifications(const GioNotifications&) = delete;
    GioNotifications& operator=(const GioNotifications&) = delete;

    void notify(const std::string& summary, const std::string& body) override;

private:
    std::string applicationName;
    GCancellable* cancellable;
    std::shared_ptr<bool> failureLogged = std::make_shared<bool>(false);
};

} // namespace desktop
