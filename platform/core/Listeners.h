// A list of parameterless listeners that can be added and removed by id, and told all at
// once; a listener may remove itself while being told.
#pragma once

#include <functional>
#include <map>

namespace core {

class Listeners {
public:
    using Id = unsigned;

    Id add(std::function<void()> listener) {
        listeners.emplace(++lastId, std::move(listener));
        return lastId;
    }
    void remove(Id id) { listeners.erase(id); }
    void tellAll() const {
        const auto told = listeners;
        for (const auto& [id, listener] : told) {
            listener();
        }
    }

private:
    Id lastId = 0;
    std::map<Id, std::function<void()>> listeners;
};

} // namespace core
