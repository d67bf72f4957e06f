/*
 * Maps each desklet kind to its stored name, title, base size and default offset. deskletKind
 * reverses rawValue by trying every kind, so a name is spelled in one place only.
 */
#include "kelvane/desklets/DeskletKind.h"

#include "kelvane/shared/KelvaneLanguage.h"

namespace kelvane {

std::string_view rawValue(DeskletKind kind) {
    switch (kind) {
    case DeskletKind::system:
        return "system";
    case DeskletKind::load:
        return "load";
    case DeskletKind::alarm:
        return "alarm";
    }
    return "system";
}

std::optional<DeskletKind> deskletKind(std::string_view raw) {
    for (DeskletKind kind : allDeskletKinds) {
        // The match is exact: "Load" or an empty text gives none.
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string title(DeskletKind kind) {
    switch (kind) {
    case DeskletKind::system:
        return kelvaneText("Systeminfo", "System information");
    case DeskletKind::load:
        return kelvaneText("Systemlast", "System load");
    case DeskletKind::alarm:
        return kelvaneText("Wecker", "Alarm clock");
    }
    return {};
}

core::Size baseSize(DeskletKind kind) {
    switch (kind) {
    case DeskletKind::system:
        return {370, 382};
    case DeskletKind::load:
        return {332, 184};
    case DeskletKind::alarm:
        return {300, 140};
    }
    return {};
}

double defaultTopOffset(DeskletKind kind) {
    switch (kind) {
    case DeskletKind::system:
        return 24;
    case DeskletKind::load:
        // The system window ends at 24 + 382 = 406, which leaves 14 points above this one.
        return 420;
    case DeskletKind::alarm:
        // With one network the load window ends at 420 + 184 + 142 = 746, again 14 points above.
        return 760;
    }
    return 0;
}

} // namespace kelvane
