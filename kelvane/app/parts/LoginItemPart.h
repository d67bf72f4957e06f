// Starting Kelvane at login: the state the settings show is read again whenever Kelvane
// becomes active, since the desktop's own start-up settings may have changed it.
#pragma once

namespace kelvane {

class LoginItemPart {
public:
    virtual ~LoginItemPart() = default;
    virtual void refreshStatus() = 0;
};

class NoLoginItem final : public LoginItemPart {
public:
    void refreshStatus() override {}
};

} // namespace kelvane
