// What the alarm desklet asks of Tockwell, the alarm clock: the text of its next alarm, and
// showing, hiding or launching it.
#pragma once

#include <string>

namespace kelvane {

class TockwellRemote {
public:
    virtual ~TockwellRemote() = default;
    // The alarm card's line: the next alarm, or why there is none to show.
    virtual std::string alarmText() = 0;
    // Hides Tockwell's window when it shows, shows it when hidden; launches Tockwell when it
    // is not running.
    virtual void toggle() = 0;
    // Brings Tockwell up, launching it when it is not running.
    virtual void open() = 0;
};

} // namespace kelvane
