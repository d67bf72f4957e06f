// Keeping the computer awake with one lock: taken from the first service that grants it,
// held while wanted and given back when no longer wanted or when this object goes (a lock
// that outlives Tockwell is the service's to drop: it is tied to Tockwell's own connection
// or file descriptor).
#pragma once

#include "tockwell/native/CommandServices.h"

#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace tockwell {

// Released when destroyed.
class InhibitorLock {
public:
    virtual ~InhibitorLock() = default;
};

class InhibitorService {
public:
    virtual ~InhibitorService() = default;
    // As the panel names it ("desktop portal", "logind").
    virtual std::string name() const = 0;
    // A lock against the screen sleeping and the system suspending on idle.
    virtual std::expected<std::unique_ptr<InhibitorLock>, std::string> acquire() = 0;
};

class KeepAwake {
public:
    // The services in the order they are asked.
    explicit KeepAwake(std::vector<std::unique_ptr<InhibitorService>> services);

    // Asking again while a lock is held keeps that lock.
    KeepAwakeStatus set(bool wanted);

private:
    KeepAwakeStatus acquireFirst();

    std::vector<std::unique_ptr<InhibitorService>> services;
    std::unique_ptr<InhibitorLock> lock;
    std::string holder;
};

} // namespace tockwell
