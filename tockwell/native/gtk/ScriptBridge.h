// The page's command bridge: a script message handler with reply named "tockwell". Each
// message is one command; the commands run in order, one at a time, and each is answered
// exactly once, with its value or its error text.
#pragma once

#include "tockwell/native/CommandQueue.h"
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
    void startOnWorker(std::function<CommandResult()> work, CommandQueue::Finished finished);

    WebKitUserContentManager* contentManager;
    CommandServices services;
    gulong handlerId = 0;
    CommandQueue queue;
    // The queue hands it one command at a time.
    GThreadPool* worker = nullptr;
};

} // namespace tockwell
