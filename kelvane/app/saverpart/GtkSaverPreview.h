// The preview window in GTK: a titled, resizable window whose drawing area shows the
// saver-mode scene, advanced by the window's frame clock while it is on screen. Closing it
// only hides it, so it is reused.
#pragma once

#include "kelvane/app/saverpart/SaverPreview.h"
#include "kelvane/saver/SaverScene.h"
#include "kelvane/scene/drawing/SceneRenderer.h"

#include <gtk/gtk.h>
#include <memory>

namespace kelvane {

class GtkSaverPreview final : public SaverPreview {
public:
    GtkSaverPreview(SaverPictures pictures, const SaverPreviewLook& look,
                    const KelvaneWalkSettings& settings);
    ~GtkSaverPreview() override;
    GtkSaverPreview(const GtkSaverPreview&) = delete;
    GtkSaverPreview& operator=(const GtkSaverPreview&) = delete;

    void present() override;
    void apply(const SaverPreviewLook& look) override;
    void apply(const KelvaneWalkSettings& settings) override;

private:
    static gboolean drawn(GtkWidget* area, cairo_t* context, gpointer preview);
    static gboolean ticked(GtkWidget* area, GdkFrameClock* clock, gpointer preview);
    static void resized(GtkWidget* area, GdkRectangle* allocation, gpointer preview);

    SaverScene saver;
    SceneRenderer renderer;
    GtkWidget* window;
    GtkWidget* area;
    guint tick = 0;
    gint64 lastFrameMicroseconds = 0;
};

} // namespace kelvane
