// Owns one file descriptor and closes it when it goes.
#pragma once

#include <unistd.h>
#include <utility>

namespace tockwell {

// Move-only, so that one object at a time is responsible for closing; -1 marks an object that
// holds nothing.
class UniqueDescriptor {
public:
    UniqueDescriptor() = default;
    explicit UniqueDescriptor(int owned) : descriptor(owned) {}
    UniqueDescriptor(UniqueDescriptor&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1)) {}
    UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
        // The source is emptied before reset runs, so moving an object onto itself closes nothing
        // and keeps the descriptor.
        reset(std::exchange(other.descriptor, -1));
        return *this;
    }
    UniqueDescriptor(const UniqueDescriptor&) = delete;
    UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;
    ~UniqueDescriptor() { reset(); }

    int get() const { return descriptor; }
    bool isOpen() const { return descriptor >= 0; }
    // The replacement must not be the descriptor already held, which would be closed and then
    // kept.
    void reset(int replacement = -1) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        descriptor = replacement;
    }

private:
    int descriptor = -1;
};

} // namespace tockwell
