// The page's command bridge: a script message handler with reply named "tockwell". Each
// message is one command; each is answered exactly once, with its value or its error text.
#pragma once

#include "tockwell/native/CommandServices.h"

#include <webkit2/webkit2.h>

namespace tockwell {

inline constexpr const char* bridgeHandlerName = "tockwell";

class ScriptBridge {
public:
    ScriptBridge(WebKitUserContentManager* contentManager, CommandServices services);
    // Waits for a command still running on the worker thread.
    ~ScriptBridge();
    ScriptBridge(const ScriptBridge&) = delete;
    ScriptBridge& operator=(const ScriptBridge&) = delete;

private:
    static gboolean onMessage(WebKitUserContentManager* manager, JSCValue* message,
                              WebKitScriptMessageReply* reply, gpointer self);
    static void runOnWorker(gpointer job, gpointer unused);
    void handle(JSCValue* message, WebKitScriptMessageReply* reply);

    WebKitUserContentManager* contentManager;
    CommandServices services;
    gulong handlerId = 0;
    // One thread, so the waiting commands run one at a time and in order.
    GThreadPool* worker = nullptr;
};

} // namespace tockwell
