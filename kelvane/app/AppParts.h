// The parts of Kelvane that App drives but that are built on their own, one interface each.
// A part this build or desktop does not have is a null object, so App never asks whether a
// part exists; tests hand in fakes.
#pragma once

#include "kelvane/app/parts/DeskletsPart.h"
#include "kelvane/app/parts/DockPart.h"
#include "kelvane/app/parts/HotKeysPart.h"
#include "kelvane/app/parts/LoginItemPart.h"
#include "kelvane/app/parts/SaverPart.h"
#include "kelvane/app/parts/SettingsWindowPart.h"
#include "kelvane/app/parts/TextDiagnosticsPart.h"
#include "kelvane/app/parts/WalkPart.h"

#include <memory>

namespace kelvane {

struct AppParts {
    std::shared_ptr<TextDiagnosticsPart> textDiagnostics = std::make_shared<NoTextDiagnostics>();
    std::shared_ptr<SaverPart> saver = std::make_shared<NoSaver>();
    std::shared_ptr<SettingsWindowPart> settings = std::make_shared<NoSettingsWindow>();
    std::shared_ptr<DeskletsPart> desklets = std::make_shared<NoDesklets>();
    std::shared_ptr<HotKeysPart> hotKeys = std::make_shared<NoHotKeys>();
    std::shared_ptr<DockPart> dock = std::make_shared<NoDock>();
    std::shared_ptr<WalkPart> walk = std::make_shared<NoWalk>();
    std::shared_ptr<LoginItemPart> loginItem = std::make_shared<NoLoginItem>();
};

} // namespace kelvane
