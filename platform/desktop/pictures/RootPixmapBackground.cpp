/*
 * Paints each monitor's picture into one pixmap as large as the root window and publishes its id
 * in root window properties. Every change makes a fresh pixmap, copies the old background into it,
 * paints one monitor's rectangle, publishes it and only then frees the one it replaced. Reading
 * trusts the record only while the pixmap shown is this program's own; otherwise it saves the
 * monitor's pixels to a file, or returns a marker path when no usable pixmap is published. Giving
 * that marker to setPicture takes the monitor's picture off again.
 */
#include "platform/desktop/pictures/RootPixmapBackground.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/desktop/x11/GdkScreenList.h"
#include "platform/desktop/x11/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cairo-xlib.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdkx.h>
#include <memory>

namespace desktop {
namespace {

constexpr const char* rootPixmapProperty = "_XROOTPMAP_ID";
constexpr const char* settingPixmapProperty = "ESETROOT_PMAP_ID";
// Names the pixmap this program published last. A setter that replaces only the two shared
// properties leaves this one behind, and the mismatch tells that the background shown is no longer
// ours.
constexpr const char* ownPixmapProperty = "_KELVANE_BACKGROUND_PIXMAP";

// What a pixmap must match to serve as the root background, and what cairo needs to draw on one.
struct RootGeometry {
    Window root;
    int width;
    int height;
    Visual* visual;
    unsigned depth;
};

RootGeometry rootGeometry(Display* x) {
    const int screen = DefaultScreen(x);
    return {RootWindow(x, screen), DisplayWidth(x, screen), DisplayHeight(x, screen),
            DefaultVisual(x, screen), unsigned(DefaultDepth(x, screen))};
}

// An empty answer becomes None, so callers have one value to test for a property that names no
// pixmap.
Pixmap pixmapProperty(Display* x, Window root, const char* name) {
    const auto items = windowProperty32(x, root, name, XA_PIXMAP);
    return items.empty() ? None : Pixmap(items.front());
}

// A pixmap another client made may be gone already.
bool pixmapFits(GdkDisplay* display, Pixmap pixmap, const RootGeometry& root) {
    if (pixmap == None) {
        return false;
    }
    Window ignoredRoot = None;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // Asking for the geometry of a freed pixmap raises an X error, which would end the program if
    // it were not trapped.
    gdk_x11_display_error_trap_push(display);
    const Status status = XGetGeometry(GDK_DISPLAY_XDISPLAY(display), pixmap, &ignoredRoot, &x, &y,
                                       &width, &height, &border, &depth);
    const bool failed = gdk_x11_display_error_trap_pop(display) != 0;
    // Callers wrap the pixmap with the root's size and visual and copy it pixel for pixel, so size
    // and depth must be equal. After a change from 1920x1080 to 2560x1440, for example, the old
    // pixmap is refused.
    return !failed && status != 0 && int(width) == root.width && int(height) == root.height &&
           depth == root.depth;
}

// A pixmap that outlives this process: made on a connection of its own whose resources the
// server keeps when it closes, as desktop-setting programs do.
std::expected<Pixmap, core::Error> makeLastingPixmap(GdkDisplay* display) {
    Display* own = XOpenDisplay(gdk_display_get_name(display));
    if (!own) {
        return core::failure("cannot open the display for the background");
    }
    const RootGeometry root = rootGeometry(own);
    const Pixmap pixmap =
        XCreatePixmap(own, root.root, unsigned(root.width), unsigned(root.height), root.depth);
    // Must come before the close: in the default mode the server destroys the pixmap together with
    // its connection. XCloseDisplay also sends the queued requests, so the id can be used on
    // another connection straight away.
    XSetCloseDownMode(own, RetainPermanent);
    XCloseDisplay(own);
    return pixmap;
}

using PixbufPointer = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

std::expected<PixbufPointer, core::Error> loadPicture(const std::filesystem::path& picture) {
    // Reading a pipe or a device named as the picture would wait for good.
    std::error_code notFound;
    // The overload with an error code answers false for a missing file or an unreadable folder
    // instead of throwing.
    if (!std::filesystem::is_regular_file(picture, notFound)) {
        return core::failure(picture.string() + " is not a picture file");
    }
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(picture.c_str(), &error);
    if (!pixbuf) {
        // Copied here because g_clear_error frees the message.
        std::string reason = error ? error->message : "unreadable";
        g_clear_error(&error);
        return core::failure("cannot read " + picture.string() + ": " + reason);
    }
    return PixbufPointer(pixbuf, g_object_unref);
}

// The monitor's rectangle in the root window's pixels.
core::Rect monitorPixels(GdkDisplay* display, const Screen& screen) {
    const GdkRectangle device = deviceRectangle(display, screen.frame);
    // A factor of zero or less counts as 1, so the rectangle cannot collapse. With a factor of 2,
    // a device rectangle at 1920,0 of 1280x720 becomes 3840,0 of 2560x1440.
    const double scale = screen.scaleFactor > 0 ? screen.scaleFactor : 1;
    return core::Rect(device.x * scale, device.y * scale, device.width * scale,
                      device.height * scale);
}

// Fills the monitor's rectangle with the colour, then lays the picture over it where pictureFit
// and placedPicture put it. A null picture leaves just the fill.
void paintPicture(cairo_t* context, GdkPixbuf* picture, const core::Rect& monitor,
                  const DesktopPictureOptions& options) {
    cairo_save(context);
    cairo_rectangle(context, monitor.minX(), monitor.minY(), monitor.width(), monitor.height());
    // Keeps a picture placed larger than the monitor from running onto its neighbours; the restore
    // at the end lifts the clip again.
    cairo_clip(context);
    const FillColour fill = options.fill.value_or(FillColour{});
    cairo_set_source_rgb(context, fill.red, fill.green, fill.blue);
    cairo_paint(context);
    if (!picture) {
        cairo_restore(context);
        return;
    }
    const core::Size size{double(gdk_pixbuf_get_width(picture)),
                          double(gdk_pixbuf_get_height(picture))};
    const core::Rect placed = placedPicture(size, monitor, pictureFit(options));
    // Maps the picture's own pixels onto the placed rectangle: 4000x2000 placed as 1920x960 is
    // scaled by 0.48 both ways. The translation comes first, since after the scaling its offset
    // would be scaled too.
    cairo_translate(context, placed.minX(), placed.minY());
    cairo_scale(context, placed.width() / size.width, placed.height() / size.height);
    gdk_cairo_set_source_pixbuf(context, picture, 0, 0);
    // The filter belongs to the source pattern, so it can be set only once the picture has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
    cairo_paint(context);
    cairo_restore(context);
}

// What the other monitors showed stays; without a usable old pixmap they are black.
void paintBackground(GdkDisplay* display, Pixmap target, Pixmap old, const RootGeometry& root,
                     GdkPixbuf* picture, const core::Rect& monitor,
                     const DesktopPictureOptions& options) {
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    cairo_surface_t* surface =
        cairo_xlib_surface_create(x, target, root.visual, root.width, root.height);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_paint(context);
    // The id comes from a property and may name a pixmap that is gone or has another size, so it
    // is checked before cairo wraps it.
    if (pixmapFits(display, old, root)) {
        cairo_surface_t* previous =
            cairo_xlib_surface_create(x, old, root.visual, root.width, root.height);
        cairo_set_source_surface(context, previous, 0, 0);
        cairo_paint(context);
        cairo_surface_destroy(previous);
    }
    // Painted last, over the copy of the old background, so that only this monitor's rectangle
    // changes.
    paintPicture(context, picture, monitor, options);
    cairo_destroy(context);
    // Completes cairo's pending drawing, so that the pixmap is finished before paint publishes it.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

// Points all three properties at the pixmap. Their agreement is what ownBackgroundPublished and
// freeReplaced test for later.
void publish(Display* x, Window root, Pixmap pixmap) {
    for (const char* name : {rootPixmapProperty, settingPixmapProperty, ownPixmapProperty}) {
        // Xlib takes format 32 data as an array of unsigned long, which is what a Pixmap is, so
        // the variable's address fits on 64-bit systems too.
        XChangeProperty(x, root, XInternAtom(x, name, False), XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pixmap), 1);
    }
    XSetWindowBackgroundPixmap(x, root, pixmap);
    // Setting the background pixmap changes no pixels by itself; clearing the window repaints it
    // with the new one.
    XClearWindow(x, root);
}

// A lasting pixmap goes with the connection that made it.
void freePixmap(GdkDisplay* display, Pixmap pixmap) {
    gdk_x11_display_error_trap_push(display);
    // XKillClient takes any resource of a client and destroys all that its closed connection left
    // behind. A connection from makeLastingPixmap made just the one pixmap. The trap absorbs the
    // error for an id that is already gone.
    XKillClient(GDK_DISPLAY_XDISPLAY(display), pixmap);
    gdk_x11_display_error_trap_pop_ignored(display);
}

// The root window as it was before any program published a background: the server's own
// (or the compositor's fill).
void unpublish(GdkDisplay* display) {
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const Window root = DefaultRootWindow(x);
    // Read before the loop deletes the property, as the id is needed for freeing the pixmap at the
    // end.
    const Pixmap own = pixmapProperty(x, root, ownPixmapProperty);
    // The two shared properties go whoever set them, so this may run only while our own background
    // is the one shown; takePictureOff checks that first.
    for (const char* name : {rootPixmapProperty, settingPixmapProperty, ownPixmapProperty}) {
        XDeleteProperty(x, root, XInternAtom(x, name, False));
    }
    XSetWindowBackgroundPixmap(x, root, None);
    XClearWindow(x, root);
    if (own != None) {
        freePixmap(display, own);
    }
    XFlush(x);
}

// The previous setter left its pixmap to whoever comes next; freeing it is this program's
// job. Only a pixmap named by both properties was left that way.
void freeReplaced(GdkDisplay* display, Pixmap rootPixmap, Pixmap settingPixmap, Pixmap fresh) {
    // When the two ids differ, the pixmap may belong to a program still running, and XKillClient
    // would close that program's connection. A pixmap published here passes the test, because
    // publish writes the same id to both.
    if (settingPixmap == None || settingPixmap != rootPixmap || settingPixmap == fresh) {
        return;
    }
    freePixmap(display, settingPixmap);
}

// Each option is decided by itself: with just a fill wanted, the recorded scaling and clipping
// stay. Presence counts, not value, so clipping given as false overrides a recorded true.
DesktopPictureOptions keptOptions(const DesktopPictureOptions& wanted,
                                  const DesktopPictureOptions& recorded) {
    return {wanted.scaling ? wanted.scaling : recorded.scaling,
            wanted.allowClipping ? wanted.allowClipping : recorded.allowClipping,
            wanted.fill ? wanted.fill : recorded.fill};
}

// Leaves ASCII letters, digits and hyphens, so no slash or dot from the key gets into the path.
// "HDMI-1" stays as it is and "DP/1.2" becomes "DP_1_2".
std::string fileNamePart(const std::string& key) {
    std::string name = key;
    for (char& character : name) {
        if (!g_ascii_isalnum(character) && character != '-') {
            character = '_';
        }
    }
    return name;
}

} // namespace

bool ownBackgroundPublished(GdkDisplay* display) {
    // Without an X server there is no root window and nothing of ours can be published.
    if (!GDK_IS_X11_DISPLAY(display)) {
        return false;
    }
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const Window root = DefaultRootWindow(x);
    const Pixmap shown = pixmapProperty(x, root, rootPixmapProperty);
    // None is ruled out first, because two missing properties would otherwise compare equal and
    // pass for our own background.
    return shown != None && shown == pixmapProperty(x, root, ownPixmapProperty);
}

// The display is kept as a plain pointer and not released here, so it must outlive this object.
RootPixmapBackground::RootPixmapBackground(GdkDisplay* gdkDisplay, DesktopPictureRecord ownRecord)
    : display(gdkDisplay), record(std::move(ownRecord)) {}

// A marker that is compared, not opened. currentSetting returns it when no usable pixmap is
// published and setPicture recognises it, so a caller can keep and give back "no background" like
// any picture.
std::filesystem::path RootPixmapBackground::nothingPublished() const {
    return record.file().parent_path() / "no-published-background";
}

std::optional<DesktopPictureSetting> RootPixmapBackground::currentSetting(const Screen& screen) {
    if (!GDK_IS_X11_DISPLAY(display)) {
        return std::nullopt;
    }
    // The record says what this program painted last, which is out of date once another program
    // has published its own background.
    if (ownBackgroundPublished(display)) {
        if (auto recorded = record.setting(screen)) {
            return recorded;
        }
    }
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const RootGeometry root = rootGeometry(x);
    if (!pixmapFits(display, pixmapProperty(x, root.root, rootPixmapProperty), root)) {
        return DesktopPictureSetting{nothingPublished(), {}};
    }
    const auto saved = saveMonitorPixels(screen);
    if (!saved) {
        core::logWarning("The background of " + screen.displayKey +
                         " cannot be kept: " + saved.error().message);
        // Absent means that the background could not be kept, unlike the marker above, which says
        // that there was none.
        return std::nullopt;
    }
    // The saved copy already has the monitor's pixel size, so it goes back one to one.
    return DesktopPictureSetting{*saved, {ImageScaling::none, std::nullopt, std::nullopt}};
}

// Copies the monitor's part of the published pixmap into a PNG beside the record. The file name
// depends only on the monitor, so a later save replaces the earlier one.
std::expected<std::filesystem::path, core::Error>
RootPixmapBackground::saveMonitorPixels(const Screen& screen) {
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const RootGeometry root = rootGeometry(x);
    const Pixmap shown = pixmapProperty(x, root.root, rootPixmapProperty);
    if (!pixmapFits(display, shown, root)) {
        return core::failure("no background picture is published");
    }
    const core::Rect monitor = monitorPixels(display, screen);
    cairo_surface_t* source =
        cairo_xlib_surface_create(x, shown, root.visual, root.width, root.height);
    cairo_surface_t* copy =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(monitor.width()), int(monitor.height()));
    cairo_t* context = cairo_create(copy);
    // Moves the monitor's corner to 0,0 of the copy: for a monitor at 1920,0 the root's image is
    // laid at -1920,0.
    cairo_set_source_surface(context, source, -monitor.minX(), -monitor.minY());
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_destroy(source);
    std::error_code ignored;
    // The error is left to the write below, which reports when the file cannot be made.
    std::filesystem::create_directories(record.file().parent_path(), ignored);
    const auto file = record.file().parent_path() /
                      ("previous-background-" + fileNamePart(screen.legacyKey) + ".png");
    // Encoded in memory and written whole: a full disk must not leave a cut-off picture that a
    // later restore would put on the desktop.
    std::string png;
    const cairo_status_t encoded = cairo_surface_write_to_png_stream(
        copy,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo hands over the PNG in pieces, which are joined in order.
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(copy);
    if (encoded != CAIRO_STATUS_SUCCESS) {
        return core::failure("cannot encode the background of " + screen.displayKey + ": " +
                             cairo_status_to_string(encoded));
    }
    if (auto written = core::writeFileAtomically(file, png); !written) {
        return std::unexpected(written.error());
    }
    return file;
}

std::expected<void, core::Error>
RootPixmapBackground::setPicture(const Screen& screen, const std::filesystem::path& picture,
                                 const DesktopPictureOptions& options) {
    if (picture == nothingPublished()) {
        return takePictureOff(screen);
    }
    // Loaded before anything is recorded or painted, so an unreadable file leaves both the record
    // and the screen as they were.
    const auto image = loadPicture(picture);
    if (!image) {
        return std::unexpected(image.error());
    }
    const DesktopPictureOptions shown =
        keptOptions(options, record.setting(screen).value_or(DesktopPictureSetting{}).options);
    // Recorded before it shows: a record left by a program killed in between is trusted only
    // while a pixmap of its own is published.
    if (auto recorded = record.setPicture(screen, picture, shown); !recorded) {
        return recorded;
    }
    return paint(screen, image->get(), shown);
}

std::expected<void, core::Error> RootPixmapBackground::takePictureOff(const Screen& screen) {
    if (auto forgotten = record.forget(screen); !forgotten) {
        return forgotten;
    }
    if (!ownBackgroundPublished(display)) {
        return {}; // another program's background shows now: it stays
    }
    const auto screens = GdkScreenList(display).screens();
    // Runs after the record has forgotten this monitor, so a picture found here belongs to another
    // one. If there is none, the whole background goes; otherwise only this monitor's part turns
    // black.
    const bool othersShowPictures = std::ranges::any_of(
        screens, [this](const Screen& other) { return record.setting(other).has_value(); });
    if (!othersShowPictures) {
        unpublish(display);
        return {};
    }
    return paint(screen, nullptr, {});
}

// A fresh pixmap with the picture (or, without one, black) on the screen's monitor and what
// the published one showed on the others.
std::expected<void, core::Error> RootPixmapBackground::paint(const Screen& screen,
                                                             GdkPixbuf* picture,
                                                             const DesktopPictureOptions& options) {
    const auto fresh = makeLastingPixmap(display);
    if (!fresh) {
        return std::unexpected(fresh.error());
    }
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const RootGeometry root = rootGeometry(x);
    // Both ids are read before publish overwrites them; afterwards the replaced pixmap could not
    // be found to be freed.
    const Pixmap rootPixmap = pixmapProperty(x, root.root, rootPixmapProperty);
    const Pixmap settingPixmap = pixmapProperty(x, root.root, settingPixmapProperty);
    paintBackground(display, *fresh, rootPixmap, root, picture, monitorPixels(display, screen),
                    options);
    publish(x, root.root, *fresh);
    // Has to follow both the painting, which copies from the old pixmap, and the publishing, until
    // which the properties still name it.
    freeReplaced(display, rootPixmap, settingPixmap, *fresh);
    // Nothing here waits for a reply, so without the flush the requests could sit in Xlib's
    // buffer.
    XFlush(x);
    return {};
}

} // namespace desktop
