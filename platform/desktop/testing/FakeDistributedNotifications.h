// Distributed notifications inside one process: what was posted is recorded, and a test
// delivers a notification to the observers as another program would.
#pragma once

#include "platform/desktop/DistributedNotifications.h"

#include <map>
#include <utility>
#include <vector>

namespace desktop {

class FakeDistributedNotifications final : public DistributedNotifications {
public:
    struct Posted {
        std::string name;
        std::optional<std::string> object;
    };

    void post(std::string_view name, const std::optional<std::string>& object) override {
        posted.push_back({std::string(name), object});
    }
    void observe(std::string_view name, Observer observer) override {
        observers[std::string(name)].push_back(std::move(observer));
    }
    void deliver(const std::string& name, const std::optional<std::string>& object) {
        for (const Observer& observer : observers[name]) {
            observer(object);
        }
    }

    std::vector<Posted> posted;

private:
    std::map<std::string, std::vector<Observer>> observers;
};

} // namespace desktop
