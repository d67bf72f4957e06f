// The web view that shows the page: its own web context serving the page folder on the
// application's URI scheme, persistent local storage, sound allowed to start by itself and
// timers that keep running while the window is hidden.
#pragma once

#include <filesystem>
#include <webkit2/webkit2.h>

namespace tockwell {

struct PageViewOptions {
    std::filesystem::path pageFolder;
    // Where local storage and the other website data persist.
    std::filesystem::path dataFolder;
    std::filesystem::path cacheFolder;
};

// A floating reference that the window takes; contentManager receives the page's
// messages. The scheme's handler keeps its own copy of the page folder.
WebKitWebView* createPageView(const PageViewOptions& options,
                              WebKitUserContentManager* contentManager);

} // namespace tockwell
