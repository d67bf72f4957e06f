// Notifications between programs of one user, each a name with an optional text. Nothing is
// kept: only those observing at the moment of posting hear it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

class DistributedNotifications {
public:
    using Observer = std::function<void(const std::optional<std::string>& object)>;

    virtual ~DistributedNotifications() = default;
    virtual void post(std::string_view name, const std::optional<std::string>& object) = 0;
    // Observers stay for the lifetime of this object.
    virtual void observe(std::string_view name, Observer observer) = 0;
};

} // namespace desktop
