// The settings file: where it lives, what survives a run, and what happens to
// a file that cannot be read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/qt/qt_settings_store.h"
#include "qt_program_fixture.h"

namespace wisplet::qt_tests {

namespace {

using platform::qt::QtSettingsStore;

// Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
// cannot tell those two apart.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from the helper, and the calling test keeps running;
// Truncate keeps earlier bytes from surviving past the new ones.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(SettingsFile, RoundTripInTheWispletGroup) {
    QTemporaryDir folder;
    {
        QtSettingsStore store(folder.path());
        // A key that was never written reads as nullopt, not as an empty string.
        EXPECT_EQ(store.read("Brantwick", "Wisplet", "txtDocs"), std::nullopt);
        store.write("Brantwick", "Wisplet", "txtDocs", "15");
        store.write("Brantwick", "Wisplet", "optDDouble", "False");
        // A write can be read back from the same store at once, while the file does not exist yet.
        EXPECT_EQ(store.read("Brantwick", "Wisplet", "txtDocs"), "15");
        EXPECT_FALSE(QFile::exists(folder.filePath("Brantwick.conf")));  // only at flush
        // flush gives nullopt on success; on failure it gives a message.
        EXPECT_EQ(store.flush(), std::nullopt);
    }
    // Reading the file with QSettings, apart from the store, shows the on-disk layout: an INI
    // group named Wisplet, with the key names as given.
    QSettings file(folder.filePath("Brantwick.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("Wisplet/txtDocs").toString(), QStringLiteral("15"));
    EXPECT_EQ(file.value("Wisplet/optDDouble").toString(), QStringLiteral("False"));

    // A second store on the same folder sees what the first one flushed, and still reports nullopt
    // for a key that neither store ever wrote.
    QtSettingsStore again(folder.path());
    EXPECT_EQ(again.read("Brantwick", "Wisplet", "txtDocs"), "15");
    EXPECT_EQ(again.read("Brantwick", "Wisplet", "optDDouble"), "False");
    EXPECT_EQ(again.read("Brantwick", "Wisplet", "optDMinutes"), std::nullopt);
}

TEST(SettingsFile, OtherEntriesOfTheFileAreKept) {
    QTemporaryDir folder;
    // The existing [Other] group must survive the flush, so the store merges into what is already
    // on disk rather than writing only its own values.
    writeFile(folder.filePath("Brantwick.conf"), "[Other]\nkept=yes\n[Wisplet]\ntxtDocs=3\n");
    QtSettingsStore store(folder.path());
    store.write("Brantwick", "Wisplet", "txtDocs", "4");
    EXPECT_EQ(store.flush(), std::nullopt);
    QSettings file(folder.filePath("Brantwick.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("Other/kept").toString(), QStringLiteral("yes"));
    EXPECT_EQ(file.value("Wisplet/txtDocs").toString(), QStringLiteral("4"));
}

TEST(SettingsFile, TheConfigFolderComesFromTheEnvironment) {
    // The old value is put back at the end; EXPECT does not return early, so the restore always
    // runs.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(QtSettingsStore::userConfigFolder(), QStringLiteral("/somewhere/config"));
    // Only an absolute value is taken as given; a relative one falls back to the home folder's
    // .config.
    qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
    EXPECT_EQ(QtSettingsStore::userConfigFolder(), QDir::homePath() + QStringLiteral("/.config"));
    qputenv("XDG_CONFIG_HOME", saved);
}

// name labels the case in output and in instance names; bytes is written to the file exactly as
// given.
struct DamagedCase {
    const char* name;
    QByteArray bytes;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const DamagedCase& damaged, std::ostream* out) {
    *out << damaged.name;
}

class DamagedSettingsFile : public ::testing::TestWithParam<DamagedCase> {};

// A file that cannot be parsed counts as empty and stays as it is until the
// end of the run; then it is kept aside and the new values are written.
TEST_P(DamagedSettingsFile, CountsAsEmptyAndIsKeptAsideAtTheEnd) {
    // The check order matters: a read finds nothing, a write leaves the damaged file byte for byte
    // unchanged until flush, and only then are the old bytes in path.damaged and a new file at
    // path that QSettings parses without error.
    QTemporaryDir folder;
    const QString path = folder.filePath("Brantwick.conf");
    writeFile(path, GetParam().bytes);
    QtSettingsStore store(folder.path());
    EXPECT_EQ(store.read("Brantwick", "Wisplet", "txtDocs"), std::nullopt);
    store.write("Brantwick", "Wisplet", "txtDocs", "7");
    EXPECT_EQ(contents(path), GetParam().bytes);
    EXPECT_EQ(store.flush(), std::nullopt);
    EXPECT_EQ(contents(path + QStringLiteral(".damaged")), GetParam().bytes);
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.status(), QSettings::NoError);
    EXPECT_EQ(file.value("Wisplet/txtDocs").toString(), QStringLiteral("7"));
}

// The naming lambda gives each instance its case name, so for example the Garbage case runs as
// Qt/DamagedSettingsFile.CountsAsEmptyAndIsKeptAsideAtTheEnd/Garbage.
INSTANTIATE_TEST_SUITE_P(
    Qt, DamagedSettingsFile,
    ::testing::Values(DamagedCase{"Garbage", QByteArray("[Wisplet\ntxtDocs 12\n=\n[[[\n")},
                      DamagedCase{"Binary",
                                  QByteArray("\x00\xff\xfe[\x01\x02]\x00=\x80\x81\n", 12)},
                      // A line Qt finds malformed only when it reads the section.
                      DamagedCase{"ByteOrderMark",
                                  QByteArray("\xef\xbb\xbf[Wisplet]\r\ntxtDocs=7\r\n")}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SettingsFile, AnUnreadableFileIsLeftAloneAndTheWriteFailureReported) {
    // Root reads any file whatever its mode: a folder in the file's place
    // cannot be read, nor replaced, by anyone.
    QTemporaryDir folder;
    const QString path = folder.filePath("Brantwick.conf");
    // mkpath makes Brantwick.conf a folder that holds a subfolder.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    QtSettingsStore store(folder.path());
    // A path that cannot be read as a file counts as empty, with no error at read time.
    EXPECT_EQ(store.read("Brantwick", "Wisplet", "optDDouble"), std::nullopt);
    store.write("Brantwick", "Wisplet", "optDDouble", "True");
    // The failure comes only from flush, and its message names the file; the folder and its
    // contents must still be there afterwards.
    auto failure = store.flush();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("Brantwick.conf"), std::string::npos);
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

TEST(SettingsFile, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir folder;
    writeFile(folder.filePath("file"), "not a folder");
    // The store is pointed at a folder below a regular file, which cannot be made; neither
    // construction nor write fails, but flush reports an error.
    QtSettingsStore store(folder.filePath("file/config"));
    store.write("Brantwick", "Wisplet", "txtDocs", "1");
    EXPECT_TRUE(store.flush().has_value());
}

class StartingWithDamagedSettings : public QtProgramTest {};

TEST_F(StartingWithDamagedSettings, TheDefaultsApplyAndTheEndWritesTheValues) {
    // Because the QByteArray is built with an explicit length, it copies past the embedded NUL;
    // subtracting 1 from sizeof drops only the literal's own terminating NUL.
    const char damaged[] = "[Wisplet\x00\x01 garbage";
    const QByteArray garbage(damaged, sizeof damaged - 1);  // the NUL inside too
    writeFile(settingsPath(), garbage);
    start();
    // After start the options show their defaults: optDDouble on, optDMinutes off, txtDocs "1",
    // while the damaged file stays untouched through startup.
    EXPECT_TRUE(frmWisplet->optDDouble.value());
    EXPECT_FALSE(frmWisplet->optDMinutes.value());
    EXPECT_EQ(frmWisplet->txtDocs.text(), "1");
    EXPECT_EQ(contents(settingsPath()), garbage);

    // A stop from the task manager ends the program once; by the time it returns, the damaged
    // bytes are kept in .damaged and the new file holds the defaults as True and 1.
    binding_->stopFromOutside(platform::vbAppTaskManager);
    EXPECT_EQ(binding_->quits, 1);
    EXPECT_EQ(contents(settingsPath() + QStringLiteral(".damaged")), garbage);
    QSettings file(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Wisplet/optDDouble").toString(), QStringLiteral("True"));
    EXPECT_EQ(file.value("Wisplet/txtDocs").toString(), QStringLiteral("1"));
}

}  // namespace
}  // namespace wisplet::qt_tests
