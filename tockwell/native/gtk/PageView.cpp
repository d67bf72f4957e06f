/*
 * Builds the web view and everything it needs before its first load: a context with its own
 * storage folders and URI scheme, settings and the autoplay policy. Loading the start address then
 * comes back into servePageFile, which checks the host, resolves the path to a file in the page
 * folder and answers with the file's bytes, type and content security policy. A request that fails
 * any of these steps ends with an error and no content. Load failures and the end of the web
 * process are only logged here.
 */
#include "tockwell/native/gtk/PageView.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/PreferredLanguages.h"
#include "tockwell/native/PageAssets.h"

#include <string>
#include <vector>

namespace tockwell {
namespace {

// 16 * 1024 * 1024 is 16777216 bytes, or 16 MiB; it applies to one file, not to the page as a
// whole.
constexpr std::size_t pageFileLimitBytes = 16 * 1024 * 1024;

// Every refusal reaches WebKit as "not found", whatever the cause; only the message tells them
// apart. The error stays ours after the call and is freed here.
void failRequest(WebKitURISchemeRequest* request, const std::string& message) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

// An address that cannot be parsed counts as foreign, and so does one without a host, since
// g_strcmp0 accepts null.
bool isOnPageHost(WebKitURISchemeRequest* request) {
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_NONE, nullptr);
    if (uri == nullptr) {
        return false;
    }
    // The host string belongs to the parsed address, so the comparison is finished before that is
    // released.
    const bool ours = g_strcmp0(g_uri_get_host(uri), pageHost) == 0;
    g_uri_unref(uri);
    return ours;
}

// WebKit calls this for each request on the scheme; folder is the heap copy of the path that
// createContext registered.
void servePageFile(WebKitURISchemeRequest* request, gpointer folder) {
    const auto& pageFolder = *static_cast<const std::filesystem::path*>(folder);
    // The path alone does not carry the host, so without this check any host name on the scheme
    // would get the page's files.
    if (!isOnPageHost(request)) {
        failRequest(request, "unknown page host");
        return;
    }
    auto asset = resolvePageAsset(pageFolder, webkit_uri_scheme_request_get_path(request));
    if (!asset) {
        core::logWarning("page request refused: " + asset.error().message);
        failRequest(request, asset.error().message);
        return;
    }
    auto contents = core::readFile(asset->file, pageFileLimitBytes);
    if (!contents) {
        core::logWarning("page file unreadable: " + contents.error().message);
        failRequest(request, contents.error().message);
        return;
    }
    // g_bytes_new copies the contents, so the stream does not depend on the local buffer, which is
    // gone when this function returns while WebKit may still be reading.
    GBytes* bytes = g_bytes_new(contents->data(), contents->size());
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(contents->size()));
    webkit_uri_scheme_response_set_content_type(response, asset->mimeType.c_str());
    webkit_uri_scheme_response_set_status(response, 200, "OK");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy", pageContentSecurityPolicy);
    // The response takes the headers.
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    // The request holds the response, the response its stream and the stream its bytes; these
    // calls give up only the references taken here.
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

void deletePageFolder(gpointer folder) {
    delete static_cast<std::filesystem::path*>(folder);
}

// navigator.languages would otherwise follow WebKit's own guess, not the user's list.
void givePreferredLanguages(WebKitWebContext* context) {
    // The list below only borrows the characters of these strings, so tags has to live until the
    // call at the end.
    const auto tags = core::languageTags(core::preferredLanguages(core::processEnvironment()));
    // With no preference found, WebKit's own choice stays in force.
    if (tags.empty()) {
        return;
    }
    std::vector<const gchar*> list;
    for (const std::string& tag : tags) {
        list.push_back(tag.c_str());
    }
    // WebKit takes a null-terminated array: the two tags "de" and "en" make three entries, the
    // last one null.
    list.push_back(nullptr);
    webkit_web_context_set_preferred_languages(context, list.data());
}

// Returns a reference that the caller has to release. The scheme is registered here, before a view
// exists, because the first load already needs it.
WebKitWebContext* createContext(const PageViewOptions& options) {
    WebKitWebsiteDataManager* dataManager = webkit_website_data_manager_new(
        "base-data-directory", options.dataFolder.c_str(), "base-cache-directory",
        options.cacheFolder.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(dataManager);
    // The context keeps its own reference to the data manager.
    g_object_unref(dataManager);
    // Marks the scheme as secure, so that WebKit does not treat the page as insecure content.
    webkit_security_manager_register_uri_scheme_as_secure(
        webkit_web_context_get_security_manager(context), pageScheme);
    // The handler can be called long after options is gone, so it gets a copy of the folder, which
    // WebKit deletes through deletePageFolder when it drops the handler.
    webkit_web_context_register_uri_scheme(context, pageScheme, servePageFile,
                                           new std::filesystem::path(options.pageFolder),
                                           deletePageFolder);
    givePreferredLanguages(context);
    return context;
}

// Alarms must ring on time while the window is hidden.
void keepTimersRunningWhenHidden(WebKitSettings* settings) {
    // The switch has no setter of its own and is looked up by its identifier. If WebKit does not
    // list it, the loop changes nothing and reports nothing.
    WebKitFeatureList* features = webkit_settings_get_all_features();
    for (gsize index = 0; index < webkit_feature_list_get_length(features); ++index) {
        WebKitFeature* feature = webkit_feature_list_get(features, index);
        if (g_strcmp0(webkit_feature_get_identifier(feature), "HiddenPageDOMTimerThrottling") ==
            0) {
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
        }
    }
    webkit_feature_list_unref(features);
}

// A clock page that changes a few cells a second is cheapest painted directly: with
// software rendering, composited layers cost a frame of the whole window for every change,
// more memory and a slower first paint. It draws no 3D.
void paintWithoutCompositing(WebKitSettings* settings) {
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_webgl(settings, FALSE);
}

// The page's drop-down lists open as GTK menus: dark ones, like the page.
void openDarkDropDowns() {
    // The default GtkSettings object is shared by the process, so this darkens the program's other
    // GTK windows and dialogs too.
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
}

gboolean logLoadFailure(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer) {
    core::logError(std::string("cannot load ") + uri + ": " + error->message);
    // FALSE lets WebKit go on with its own handling, which shows an error page.
    return FALSE;
}

void logWebProcessEnd(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer) {
    core::logError(reason == WEBKIT_WEB_PROCESS_CRASHED
                       ? "the page's web process crashed"
                       : "the page's web process ran out of memory");
}

} // namespace

WebKitWebView* createPageView(const PageViewOptions& options,
                              WebKitUserContentManager* contentManager) {
    WebKitWebContext* context = createContext(options);
    WebKitSettings* settings = webkit_settings_new();
    keepTimersRunningWhenHidden(settings);
    paintWithoutCompositing(settings);
    openDarkDropDowns();
    WebKitWebsitePolicies* policies =
        webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
    // The context, content manager and policies can be set only while the view is being
    // constructed, so all of them have to be ready by now.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings, "user-content-manager",
        contentManager, "website-policies", policies, nullptr));
    // The view has taken its own references, so the ones from creation are dropped.
    g_object_unref(policies);
    g_object_unref(settings);
    g_object_unref(context);
    g_signal_connect(view, "load-failed", G_CALLBACK(logLoadFailure), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(logWebProcessEnd), nullptr);
    // Loading comes last, so that the settings and both log handlers are in place for the first
    // load.
    webkit_web_view_load_uri(view, pageStartUri);
    return view;
}

} // namespace tockwell
