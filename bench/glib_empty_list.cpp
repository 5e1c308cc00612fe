/*
 * Empties a bookmark file through GLib: load it, remove each URI it lists, and save it back to the
 * same path. Any load or save error becomes a std::runtime_error.
 */
#include "glib_empty_list.h"

#include <glib.h>

#include <memory>
#include <stdexcept>

namespace bench {

namespace {

struct BookmarkFileDeleter {
    void operator()(GBookmarkFile* file) const { g_bookmark_file_free(file); }
};

// Takes ownership of the GError, frees it and throws its message, or "?" when no error was set.
[[noreturn]] void fail(const char* what, GError* error) {
    const std::string message = std::string(what) + ": " + (error ? error->message : "?");
    g_clear_error(&error);
    throw std::runtime_error(message);
}

}  // namespace

int emptyListWithGlib(const std::string& path) {
    std::unique_ptr<GBookmarkFile, BookmarkFileDeleter> bookmarks(g_bookmark_file_new());
    GError* error = nullptr;
    if (!g_bookmark_file_load_from_file(bookmarks.get(), path.c_str(), &error)) {
        fail("GLib cannot load the list", error);
    }
    gsize count = 0;
    // The URI array is a separate copy, so removing items does not disturb the loop; an empty list
    // gives a count of 0.
    gchar** uris = g_bookmark_file_get_uris(bookmarks.get(), &count);
    for (gsize i = 0; i < count; ++i) {
        g_bookmark_file_remove_item(bookmarks.get(), uris[i], nullptr);
    }
    g_strfreev(uris);
    if (!g_bookmark_file_to_file(bookmarks.get(), path.c_str(), &error)) {
        fail("GLib cannot write the list", error);
    }
    return static_cast<int>(count);
}

}  // namespace bench
