// Xfce's desktop picture per monitor, read from xfconfd over D-Bus so that a slow or hung
// daemon never holds up the main loop: a read answers at once with what the daemon said last
// and asks again in the background (one call per property at a time, each with a short
// time-out); an answer that changes a picture calls the changed handler.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

typedef struct _GCancellable GCancellable;
typedef struct _GDBusConnection GDBusConnection;
typedef struct _GError GError;

namespace desktop {

class XfconfPictures {
public:
    // busName is xfconfd's; tests name a service of their own.
    explicit XfconfPictures(std::string busName = "org.xfce.Xfconf");
    // Cancels the calls in flight; their answers are dropped.
    ~XfconfPictures();
    XfconfPictures(const XfconfPictures&) = delete;
    XfconfPictures& operator=(const XfconfPictures&) = delete;

    // The picture of workspace 0 on the monitor with this connector name, as last answered.
    std::optional<std::filesystem::path> picture(const std::string& monitorName);
    void setChangedHandler(std::function<void()> handler) { changed = std::move(handler); }

private:
    struct Property {
        std::optional<std::filesystem::path> picture;
        bool asking = false;
        std::int64_t answeredAtMicroseconds = 0;
    };

    void connected(GDBusConnection* connection);
    void ask(const std::string& property);
    void answered(const std::string& property, std::optional<std::filesystem::path> picture);
    void reportFailure(const GError* error);

    std::string busName;
    GCancellable* cancellable;
    GDBusConnection* bus = nullptr;
    std::map<std::string, Property> properties;
    std::function<void()> changed;
    bool failureReported = false;
};

} // namespace desktop
