// The system's word that it has woken from suspend: logind's PrepareForSleep(false) on the
// system bus, where there is one; the page's own timer catches up otherwise.
#pragma once

#include <functional>
#include <gio/gio.h>

namespace tockwell {

class ResumeWatch {
public:
    // Called on the main thread after each resume.
    explicit ResumeWatch(std::function<void()> resumed);
    ~ResumeWatch();
    ResumeWatch(const ResumeWatch&) = delete;
    ResumeWatch& operator=(const ResumeWatch&) = delete;

private:
    static void onBus(GObject* source, GAsyncResult* result, gpointer self);
    static void onSignal(GDBusConnection* connection, const gchar* sender, const gchar* path,
                         const gchar* interface, const gchar* signal, GVariant* parameters,
                         gpointer self);

    std::function<void()> resumed;
    GCancellable* cancellable;
    GDBusConnection* bus = nullptr;
    guint subscription = 0;
};

} // namespace tockwell
