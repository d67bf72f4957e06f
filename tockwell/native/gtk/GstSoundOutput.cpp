/*
 * Finds out whether sound can be played by really opening audio sinks. findOutput() starts
 * GStreamer, lists the ranked sinks from the highest rank down and returns the name of the first
 * one that opens() accepts. If none does, the error names those tried.
 */
#include "tockwell/native/gtk/GstSoundOutput.h"

#include <gst/gst.h>

namespace tockwell {
namespace {

// The limit is per sink, so several sinks that hang add up: three could take about nine seconds.
constexpr GstClockTime openTimeoutNanoseconds = 3 * GST_SECOND;

// Opening an audio sink (its READY state) connects to the sound server or the device.
bool opens(GstElementFactory* factory) {
    GstElement* sink = gst_element_factory_create(factory, nullptr);
    if (sink == nullptr) {
        return false;
    }
    // A state change may finish later, in which case the first call does not fail yet; the second
    // waits for the outcome. Running into the time-out counts as not opening.
    bool opened = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE &&
                  gst_element_get_state(sink, nullptr, nullptr, openTimeoutNanoseconds) ==
                      GST_STATE_CHANGE_SUCCESS;
    // An element must be back in the NULL state before its last reference goes; this also closes
    // the device again.
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return opened;
}

} // namespace

std::expected<std::string, std::string> GstSoundOutput::findOutput() {
    // Initialising again after a first success is harmless, so each call can do it.
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        std::string text = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        return std::unexpected("GStreamer does not start: " + text);
    }
    // The stand-ins that play nothing (fakesink and the like) have no rank.
    GList* factories = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_SINK | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL);
    factories = g_list_sort(factories, gst_plugin_feature_rank_compare_func);
    std::string tried;
    // Starts as a failure; its empty text is never returned, because the end of the method builds
    // the real message.
    std::expected<std::string, std::string> found = std::unexpected("");
    for (GList* item = factories; item != nullptr; item = item->next) {
        auto* factory = GST_ELEMENT_FACTORY(item->data);
        // Copied into a string, so the name outlives the factory list.
        const std::string name = gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
        if (opens(factory)) {
            found = name;
            break;
        }
        // Two failures read "first, second"; the separator is left out before the first name.
        tried += (tried.empty() ? "" : ", ") + name;
    }
    gst_plugin_feature_list_free(factories);
    if (!found) {
        return std::unexpected(tried.empty() ? "no GStreamer audio output is installed"
                                             : "no audio output opens (tried " + tried + ")");
    }
    return found;
}

} // namespace tockwell
