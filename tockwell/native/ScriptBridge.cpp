/*
 * Takes text messages from the page, parses and prepares them as commands, and runs them either at
 * once on the main thread or on a single worker thread. A worker's result travels in a
 * PendingReply to a callback on the main context, where the reply is sent. Both routes, and the
 * refusals before them, end in answer(), which turns a CommandResult into a JavaScript value or an
 * error text. The worker pool must exist before the signal is connected, and messages must stop
 * before the pool is freed.
 */
#include "tockwell/native/ScriptBridge.h"

#include "platform/core/Log.h"
#include "tockwell/native/CommandSet.h"

#include <memory>
#include <string>

namespace tockwell {
namespace {

// A call whose answer is sent later, from the main thread.
struct PendingReply {
    PreparedCommand command;
    WebKitScriptMessageReply* reply;
    JSCContext* context;
    // The worker writes this before it schedules the callback that reads it, so no lock is needed.
    CommandResult result = core::Json(nullptr);

    // Takes its own references, because the signal handler returns long before the worker is done
    // with the command.
    PendingReply(PreparedCommand prepared, WebKitScriptMessageReply* messageReply,
                 JSCContext* jsContext)
        : command(std::move(prepared)), reply(webkit_script_message_reply_ref(messageReply)),
          context(JSC_CONTEXT(g_object_ref(jsContext))) {}
    ~PendingReply() {
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    }
    // A copy would give back the same two references a second time.
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;
};

// Sends the value, or an error text if the command failed or its value cannot be written as JSON.
void answer(WebKitScriptMessageReply* reply, JSCContext* context, const CommandResult& result) {
    if (!result) {
        webkit_script_message_reply_return_error_message(reply, result.error().c_str());
        return;
    }
    // Invalid UTF-8 in a text (from a child's output, say) is replaced rather than thrown on.
    const auto json =
        core::formatJson(*result, core::JsonLayout::Compact, core::InvalidText::Replace);
    if (!json) {
        webkit_script_message_reply_return_error_message(reply, json.error().message.c_str());
        return;
    }
    JSCValue* value = jsc_value_new_from_json(context, json->c_str());
    webkit_script_message_reply_return_value(reply, value);
    // The reply keeps what it needs of the value, so only the local reference is dropped here.
    g_object_unref(value);
}

// Removing the source makes this run once; GLib then calls deletePending on the same job.
gboolean answerFromMainThread(gpointer pending) {
    auto* job = static_cast<PendingReply*>(pending);
    answer(job->reply, job->context, job->result);
    return G_SOURCE_REMOVE;
}

void deletePending(gpointer pending) {
    delete static_cast<PendingReply*>(pending);
}

} // namespace

ScriptBridge::ScriptBridge(WebKitUserContentManager* manager, CommandServices commandServices)
    : contentManager(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(manager))),
      services(commandServices) {
    worker = g_thread_pool_new(runOnWorker, nullptr, 1, FALSE, nullptr);
    // The detail after "::" limits the signal to this handler name. Connecting before registering
    // means that no message can arrive without a listener.
    const std::string signal =
        std::string("script-message-with-reply-received::") + bridgeHandlerName;
    handlerId = g_signal_connect(contentManager, signal.c_str(), G_CALLBACK(onMessage), this);
    if (!webkit_user_content_manager_register_script_message_handler_with_reply(
            contentManager, bridgeHandlerName, nullptr)) {
        core::logError("cannot register the page's command bridge");
    }
}

// The signal goes first, so no new job can be pushed into a pool that is closing. Freeing with
// FALSE, TRUE still runs the queued commands and waits for them.
ScriptBridge::~ScriptBridge() {
    g_signal_handler_disconnect(contentManager, handlerId);
    webkit_user_content_manager_unregister_script_message_handler(contentManager,
                                                                  bridgeHandlerName);
    g_thread_pool_free(worker, FALSE, TRUE);
    g_object_unref(contentManager);
}

gboolean ScriptBridge::onMessage(WebKitUserContentManager*, JSCValue* message,
                                 WebKitScriptMessageReply* reply, gpointer self) {
    static_cast<ScriptBridge*>(self)->handle(message, reply);
    // TRUE tells WebKit that the reply is taken care of, even when it is sent later.
    return TRUE;
}

void ScriptBridge::handle(JSCValue* message, WebKitScriptMessageReply* reply) {
    JSCContext* context = jsc_value_get_context(message);
    if (!jsc_value_is_string(message)) {
        answer(reply, context, std::unexpected("Malformed command message: not text"));
        return;
    }
    gchar* text = jsc_value_to_string(message);
    // A std::string must not be built from a null pointer, so a failed conversion becomes an empty
    // message and goes on to the parser.
    const std::string messageText = text != nullptr ? text : "";
    g_free(text);
    auto call = parseCommandMessage(messageText);
    if (!call) {
        answer(reply, context, std::unexpected(call.error()));
        return;
    }
    auto prepared = prepareCommand(*call, services);
    if (!prepared) {
        core::logWarning("page command refused: " + prepared.error());
        answer(reply, context, std::unexpected(prepared.error()));
        return;
    }
    if (prepared->execution == Execution::mainThread) {
        answer(reply, context, prepared->run());
        return;
    }
    auto job = std::make_unique<PendingReply>(std::move(*prepared), reply, context);
    GError* error = nullptr;
    if (!g_thread_pool_push(worker, job.get(), &error)) {
        answer(reply, context,
               std::unexpected(std::string("Cannot run the command: ") +
                               (error != nullptr ? error->message : "")));
        g_clear_error(&error);
        return;
    }
    // From here the job belongs to the worker and then to deletePending. The main loop is busy in
    // this call, so the job cannot have been deleted yet.
    job.release();
}

void ScriptBridge::runOnWorker(gpointer pending, gpointer) {
    auto* job = static_cast<PendingReply*>(pending);
    job->result = job->command.run();
    // The null context is the default one; while the main loop runs, it calls answerFromMainThread
    // there.
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, answerFromMainThread, job,
                               deletePending);
}

} // namespace tockwell
