/*
 * Builds a large XBEL bookmark document in memory: a fixed header, then one formatted entry per
 * index, then the closing tag, all appended to one string.
 */
#include "large_xbel_list.h"

#include <array>
#include <cstdio>

namespace bench {

namespace {

// One entry as GTK writes it, with a folder deep enough to make it typical.
constexpr const char* Entry =
    "  <bookmark href=\"file:///home/someone/Documents/Projects/Reports/2024/"
    "report-%05d.odt\" added=\"2024-05-01T10:00:00.000000Z\" "
    "modified=\"2024-05-02T11:30:00.000000Z\" visited=\"2024-05-02T11:30:00.000000Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"LibreOffice Writer\" "
    "exec=\"&apos;libreoffice --writer %%u&apos;\" modified=\"2024-05-02T11:30:00.000000Z\" "
    "count=\"3\"/>\n"
    "          <bookmark:application name=\"Text Editor\" exec=\"&apos;gedit %%u&apos;\" "
    "modified=\"2024-05-01T10:00:00.000000Z\" count=\"1\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n";

}  // namespace

// With entries of 0 or less the result is only the header followed by </xbel>.
std::string largeXbelList(int entries) {
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\"\n"
        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
        ">\n";
    std::array<char, 1024> buffer{};
    for (int entry = 0; entry < entries; ++entry) {
        // %05d pads the index, so entry 7 yields report-00007.odt and every href differs. The
        // doubled %% in the format prints as a single %. snprintf returns the number of characters
        // produced, and that count is what gets appended.
        const int length = std::snprintf(buffer.data(), buffer.size(), Entry, entry);
        list.append(buffer.data(), static_cast<std::size_t>(length));
    }
    // Closes the root element that the header opened.
    list += "</xbel>";
    return list;
}

}  // namespace bench
