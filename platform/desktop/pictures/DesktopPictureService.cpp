/*
 * Joins a reader and a writer for the same desktop family, so that pictures are read from and set
 * on the same desktop. Both are made once, at construction, and the calls are passed on to them.
 */
#include "platform/desktop/pictures/DesktopPictureService.h"

#include "platform/desktop/pictures/GnomeBackground.h"
#include "platform/desktop/pictures/RootPixmapBackground.h"
#include "platform/desktop/pictures/XfceBackdrop.h"

namespace desktop {
namespace {

std::unique_ptr<DesktopPictureWriter>
makeWriter(DesktopFamily family, const DesktopPictureRecord& record, GdkDisplay* display) {
    switch (family) {
    case DesktopFamily::gnome:
        return std::make_unique<GnomeBackground>();
    case DesktopFamily::xfce:
        return std::make_unique<XfceBackdrop>();
    case DesktopFamily::plainX11:
        // Leaves the switch for the shared return, so that any family gets a writer: the service
        // calls it without checking for null. Only this writer uses the display and the record.
        break;
    }
    return std::make_unique<RootPixmapBackground>(display, record);
}

} // namespace

DesktopPictureService::DesktopPictureService(DesktopFamily family,
                                             const DesktopPictureRecord& record,
                                             GdkDisplay* display)
    : reader(family, record), writer(makeWriter(family, record, display)) {}

} // namespace desktop
