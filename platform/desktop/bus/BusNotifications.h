// Distributed notifications as D-Bus signals on the session bus: one object path and
// interface, the notification's name as the signal's member, its text as the only string
// argument (no argument when there is none). Without a session bus, posting and observing do
// nothing; the failure is logged once.
#pragma once

#include "platform/desktop/DistributedNotifications.h"

#include <gio/gio.h>
#include <list>
#include <string>
#include <vector>

namespace desktop {

class BusNotifications final : public DistributedNotifications {
public:
    BusNotifications(std::string objectPath, std::string interfaceName);
    ~BusNotifications() override;
    BusNotifications(const BusNotifications&) = delete;
    BusNotifications& operator=(const BusNotifications&) = delete;

    void post(std::string_view name, const std::optional<std::string>& object) override;
    void observe(std::string_view name, Observer observer) override;

private:
    std::string path;
    std::string interface;
    GDBusConnection* connection = nullptr;
    std::list<Observer> observers; // stable addresses for the subscriptions' user data
    std::vector<guint> subscriptions;
};

} // namespace desktop
