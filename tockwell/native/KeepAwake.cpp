/*
 * Holds at most one inhibitor lock, with lock and holder set and cleared together as requests come
 * in.
 */
#include "tockwell/native/KeepAwake.h"

#include "platform/core/Log.h"

namespace tockwell {

KeepAwake::KeepAwake(std::vector<std::unique_ptr<InhibitorService>> inhibitorServices)
    : services(std::move(inhibitorServices)) {}

KeepAwakeStatus KeepAwake::set(bool wanted) {
    if (!wanted) {
        if (lock) {
            lock.reset();
            // The holder's name is cleared only after this line has used it.
            core::logInfo("keep-awake lock given back to " + holder);
            holder.clear();
        }
        return {};
    }
    if (lock) {
        return {true, holder, ""};
    }
    return acquireFirst();
}

KeepAwakeStatus KeepAwake::acquireFirst() {
    std::string reasons;
    for (const auto& service : services) {
        auto acquired = service->acquire();
        if (acquired) {
            lock = std::move(*acquired);
            holder = service->name();
            core::logInfo("keep-awake lock held through " + holder);
            return {true, holder, ""};
        }
        reasons += (reasons.empty() ? "" : "; ") + service->name() + ": " + acquired.error();
    }
    // Every refusal adds at least a colon, so empty reasons mean an empty service list.
    if (reasons.empty()) {
        reasons = "no inhibitor service is known";
    }
    core::logWarning("cannot keep the computer awake: " + reasons);
    // The failure is not remembered, so the next set(true) asks the services again, starting with
    // the first.
    return {false, "", reasons};
}

} // namespace tockwell
