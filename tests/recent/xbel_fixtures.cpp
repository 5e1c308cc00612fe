/*
 * Builds test data for the recent-documents clearing tests: an XBEL document with any number of
 * bookmark entries, plus helpers that write a file with a given permission mode and read one back.
 * writeFileWithMode reports each failure through GoogleTest assertions, which return only from the
 * helper, so a caller that goes on afterwards should check HasFatalFailure.
 */
#include "xbel_fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray filledXbelList(int items) {
    QByteArray list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\"\n"
        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
        ">\n";
    // Entries differ only in their index, used in the file name and the count, so each href is
    // distinct; zero or a negative count yields just the header and the closing tag.
    for (int item = 0; item < items; ++item) {
        list +=
            QStringLiteral(
                "  <bookmark href=\"file:///home/someone/Documents/quarterly-report-%1.odt\" "
                "added=\"2024-05-01T10:00:00.000000Z\" modified=\"2024-05-01T10:00:00.000000Z\" "
                "visited=\"2024-05-01T10:00:00.000000Z\">\n"
                "    <info>\n"
                "      <metadata owner=\"http://freedesktop.org\">\n"
                "        <mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>\n"
                "        <bookmark:applications>\n"
                "          <bookmark:application name=\"LibreOffice Writer\" "
                "exec=\"&apos;libreoffice --writer %u&apos;\" "
                "modified=\"2024-05-01T10:00:00.000000Z\" count=\"%1\"/>\n"
                "        </bookmark:applications>\n"
                "      </metadata>\n"
                "    </info>\n"
                "  </bookmark>\n")
                .arg(item)
                .toUtf8();
    }
    // The closing tag gets no trailing newline.
    list += "</xbel>";
    return list;
}

void writeFileWithMode(const QString& path, const QByteArray& contents, mode_t mode) {
    // mkpath also succeeds when the folder already exists.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // Comparing against the full size makes a short write fail the test.
    ASSERT_EQ(file.write(contents), contents.size());
    // Closed before the mode is set, so a mode without write permission only applies once all
    // bytes are out.
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, which cannot be told apart from an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
