// Notifications that a test reads back instead of a notification service showing them.
#pragma once

#include "platform/desktop/Notifications.h"

#include <vector>

namespace desktop::testing {

class FakeNotifications final : public Notifications {
public:
    struct Sent {
        std::string summary;
        std::string body;
        bool operator==(const Sent&) const = default;
    };

    void notify(const std::string& summary, const std::string& body) override {
        sent.push_back({summary, body});
    }

    std::vector<Sent> sent;
};

} // namespace desktop::testing
