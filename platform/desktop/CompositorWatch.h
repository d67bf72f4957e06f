// Whether a compositing manager runs, which transparent windows need, and when that changes.
#pragma once

#include <functional>

namespace desktop {

class CompositorWatch {
public:
    virtual ~CompositorWatch() = default;
    virtual bool isComposited() const = 0;
    virtual void setChangedHandler(std::function<void()> handler) = 0;
};

} // namespace desktop
