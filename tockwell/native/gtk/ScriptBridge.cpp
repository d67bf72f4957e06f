/*
 * Takes the page's messages, runs them as commands and sends each result back as the reply to its
 * message. On the main thread, handle parses and prepares the command and submits it to the queue,
 * which starts work through startOnWorker. The pool's single thread runs the work, and
 * finishOnMainThread then hands the result to the queue's callback. WebKit and JavaScript objects
 * are touched only on the main thread; a WorkerJob is what crosses between the two.
 */
#include "tockwell/native/gtk/ScriptBridge.h"

#include "platform/core/Log.h"
#include "tockwell/native/CommandSet.h"

#include <memory>
#include <string>

namespace tockwell {
namespace {

// The page's pending call, held until its command has run.
class Reply {
public:
    // The answer may go out long after WebKit's signal has returned, so both objects are kept by
    // reference until then.
    Reply(WebKitScriptMessageReply* messageReply, JSCContext* jsContext)
        : reply(webkit_script_message_reply_ref(messageReply)),
          context(JSC_CONTEXT(g_object_ref(jsContext))) {}
    ~Reply() {
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    }
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    // An error becomes the error message of the page's call, and a result that cannot be written
    // as JSON is reported the same way.
    void send(const CommandResult& result) const {
        if (!result) {
            webkit_script_message_reply_return_error_message(reply, result.error().c_str());
            return;
        }
        // Invalid UTF-8 in a text (from a child's output, say) is replaced, not thrown on.
        const auto json =
            core::formatJson(*result, core::JsonLayout::Compact, core::InvalidText::Replace);
        if (!json) {
            webkit_script_message_reply_return_error_message(reply, json.error().message.c_str());
            return;
        }
        JSCValue* value = jsc_value_new_from_json(context, json->c_str());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
    }

private:
    WebKitScriptMessageReply* reply;
    JSCContext* context;
};

// A command on the worker thread and what to do with its result on the main thread.
struct WorkerJob {
    std::function<CommandResult()> work;
    CommandQueue::Finished finished;
    CommandResult result = core::Json(nullptr);
};

// Moves the result out, so it can run only once per job; G_SOURCE_REMOVE keeps the main loop from
// calling it again.
gboolean finishOnMainThread(gpointer pending) {
    auto* job = static_cast<WorkerJob*>(pending);
    job->finished(std::move(job->result));
    return G_SOURCE_REMOVE;
}

void deleteJob(gpointer pending) {
    delete static_cast<WorkerJob*>(pending);
}

} // namespace

ScriptBridge::ScriptBridge(WebKitUserContentManager* manager, CommandServices commandServices)
    : contentManager(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(manager))), services(commandServices),
      queue([this](std::function<CommandResult()> work, CommandQueue::Finished finished) {
          startOnWorker(std::move(work), std::move(finished));
      }) {
    // One thread at most, so two commands never run side by side in the pool. The pool gets no
    // shared data, as each job carries its own.
    worker = g_thread_pool_new(runOnWorker, nullptr, 1, FALSE, nullptr);
    const std::string signal =
        std::string("script-message-with-reply-received::") + bridgeHandlerName;
    // Connected before the handler is registered, so that no message can arrive unheard. The
    // signal's detail is the handler name, here "tockwell".
    handlerId = g_signal_connect(contentManager, signal.c_str(), G_CALLBACK(onMessage), this);
    if (!webkit_user_content_manager_register_script_message_handler_with_reply(
            contentManager, bridgeHandlerName, nullptr)) {
        core::logError("cannot register the page's command bridge");
    }
}

ScriptBridge::~ScriptBridge() {
    // Messages are cut off first, so none can enter the bridge while the rest is taken down.
    g_signal_handler_disconnect(contentManager, handlerId);
    webkit_user_content_manager_unregister_script_message_handler(contentManager,
                                                                  bridgeHandlerName);
    g_thread_pool_free(worker, FALSE, TRUE);
    g_object_unref(contentManager);
}

gboolean ScriptBridge::onMessage(WebKitUserContentManager*, JSCValue* message,
                                 WebKitScriptMessageReply* reply, gpointer self) {
    static_cast<ScriptBridge*>(self)->handle(message, reply);
    // TRUE claims the message, which allows the reply to be sent later.
    return TRUE;
}

void ScriptBridge::handle(JSCValue* message, WebKitScriptMessageReply* messageReply) {
    // Shared, because the callback given to the queue has to be copyable and a Reply is not.
    auto reply = std::make_shared<Reply>(messageReply, jsc_value_get_context(message));
    if (!jsc_value_is_string(message)) {
        reply->send(std::unexpected("Malformed command message: not text"));
        return;
    }
    // The returned text belongs to the caller, so it is copied into a string and freed before
    // parsing. A null becomes empty text and is left to the parser.
    gchar* text = jsc_value_to_string(message);
    const std::string messageText = text != nullptr ? text : "";
    g_free(text);
    auto call = parseCommandMessage(messageText);
    if (!call) {
        reply->send(std::unexpected(call.error()));
        return;
    }
    auto prepared = prepareCommand(*call, services);
    if (!prepared) {
        core::logWarning("page command refused: " + prepared.error());
        reply->send(std::unexpected(prepared.error()));
        return;
    }
    // The callback holds the last reference to the reply once this function returns, which keeps
    // the page's call open until the result is there.
    queue.submit(std::move(*prepared),
                 [reply](const CommandResult& result) { reply->send(result); });
}

void ScriptBridge::startOnWorker(std::function<CommandResult()> work,
                                 CommandQueue::Finished finished) {
    auto job = std::make_unique<WorkerJob>(std::move(work), std::move(finished));
    GError* error = nullptr;
    if (!g_thread_pool_push(worker, job.get(), &error)) {
        const std::string reason = error != nullptr ? error->message : "";
        g_clear_error(&error);
        job->finished(std::unexpected("Cannot run the command: " + reason));
        return;
    }
    // The pool's thread has the job now, and deleteJob frees it after finishOnMainThread; keeping
    // it here would free it twice.
    job.release();
}

void ScriptBridge::runOnWorker(gpointer pending, gpointer) {
    auto* job = static_cast<WorkerJob*>(pending);
    // Written before the job is passed on and read only afterwards, so the result needs no lock.
    job->result = job->work();
    // The null context is the default one, which the main thread's loop runs.
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, finishOnMainThread, job, deleteJob);
}

} // namespace tockwell
