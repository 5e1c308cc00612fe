// One clearing over every shape the lists can take on disk, in a private data
// folder: the lists end up empty, anything that is not a list file is left
// alone and reported, and nothing else in the tree changes.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/qt/recent/recent_documents.h"
#include "platform/qt/recent/xbel_list.h"
#include "tree_snapshot.h"
#include "xbel_fixtures.h"

namespace {

using platform::qt::emptyXbelDocument;
using platform::qt::RecentDocuments;

// The private tree of one case.
struct Tree {
    QString root;
    QString path(const QString& relative) const { return root + QLatin1Char('/') + relative; }
    QString list() const { return path(QStringLiteral("data/recently-used.xbel")); }
};

enum class ListAfter { Absent, EmptyDocument, Untouched };

struct Case {
    std::string name;
    std::function<void(const Tree&)> arrange;
    ListAfter list = ListAfter::EmptyDocument;
    std::optional<mode_t> mode = std::nullopt;  // the list's permission bits afterwards
    bool reported = false;                      // a problem is written to standard error
    bool sameInode = false;                     // emptied in place
    bool folderReadOnly = false;
    QStringList otherNames = {};  // hard links to the list, which must read empty too
    QStringList removed = {};     // KDE's document links, which must be gone
};

// gtest names a failing case by this rather than by its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

void makeFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

void symlinkTo(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
}

ino_t inodeOf(const QString& path) {
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_ino : 0;
}

const QByteArray someItems = filledXbelList(3);

std::vector<Case> cases() {
    return {
        {.name = "RegularFileKeepsItsMode",
         .arrange = [](const Tree& t) { writeFileWithMode(t.list(), someItems, 0600); },
         .mode = 0600},
        {.name = "AbsentStaysAbsent", .arrange = [](const Tree&) {}, .list = ListAfter::Absent},
        {.name = "EmptyFile",
         .arrange = [](const Tree& t) { writeFileWithMode(t.list(), {}, 0644); },
         .mode = 0644},
        {.name = "Malformed",
         .arrange =
             [](const Tree& t) {
                 writeFileWithMode(t.list(), "<xbel><bookmark href=\"\xff\xfe<<</info", 0600);
             }},
        {.name = "TenThousandEntries",
         .arrange = [](const Tree& t) { writeFileWithMode(t.list(), filledXbelList(10000), 0600); },
         .mode = 0600},
        {.name = "SymlinkToFileElsewhere",
         .arrange =
             [](const Tree& t) {
                 writeFileWithMode(t.path("elsewhere/kept.xbel"), someItems, 0600);
                 symlinkTo(t.path("elsewhere/kept.xbel"), t.list());
             },
         .list = ListAfter::Untouched,
         .reported = true},
        {.name = "DanglingSymlink",
         .arrange = [](const Tree& t) { symlinkTo(t.path("elsewhere/missing.xbel"), t.list()); },
         .list = ListAfter::Untouched,
         .reported = true},
        {.name = "FolderInItsPlace",
         .arrange =
             [](const Tree& t) {
                 makeFolder(t.list());
                 writeFileWithMode(t.list() + QStringLiteral("/inside"), someItems, 0600);
             },
         .list = ListAfter::Untouched,
         .reported = true},
        {.name = "FifoInItsPlace",
         .arrange =
             [](const Tree& t) {
                 ASSERT_EQ(::mkfifo(QFile::encodeName(t.list()).constData(), 0600), 0);
             },
         .list = ListAfter::Untouched,
         .reported = true},
        {.name = "HardLinkEmptiedInPlace",
         .arrange =
             [](const Tree& t) {
                 writeFileWithMode(t.list(), someItems, 0640);
                 ASSERT_EQ(
                     ::link(QFile::encodeName(t.list()).constData(),
                            QFile::encodeName(t.path("elsewhere/other-name.xbel")).constData()),
                     0);
             },
         .mode = 0640,
         .sameInode = true,
         .otherNames = {QStringLiteral("elsewhere/other-name.xbel")}},
        {.name = "ReadOnlyFolderEmptiedInPlace",
         .arrange = [](const Tree& t) { writeFileWithMode(t.list(), someItems, 0600); },
         .mode = 0600,
         .sameInode = true,
         .folderReadOnly = true},
        {.name = "ReadOnlyFileKeepsItsMode",
         .arrange = [](const Tree& t) { writeFileWithMode(t.list(), someItems, 0400); },
         .mode = 0400},
        {.name = "KdeDocumentLinksOnly",
         .arrange =
             [](const Tree& t) {
                 const QString kde = t.path(QStringLiteral("data/RecentDocuments/"));
                 makeFolder(kde + QStringLiteral("sub"));
                 makeFolder(kde + QStringLiteral("folder.desktop"));
                 writeFileWithMode(kde + QStringLiteral("report.odt.desktop"), "[Desktop Entry]\n",
                                   0600);
                 writeFileWithMode(kde + QStringLiteral(".hidden.txt.desktop"), "[Desktop Entry]\n",
                                   0600);
                 writeFileWithMode(kde + QStringLiteral("notes.txt"), "keep me", 0600);
                 writeFileWithMode(kde + QStringLiteral("notes.desktop.bak"), "keep me", 0600);
                 writeFileWithMode(kde + QStringLiteral("sub/inner.desktop"), "keep me", 0600);
                 writeFileWithMode(t.path("elsewhere/kept.desktop"), "keep me", 0600);
                 symlinkTo(t.path("elsewhere/kept.desktop"), kde + QStringLiteral("link.desktop"));
             },
         .list = ListAfter::Absent,
         .removed = {QStringLiteral("data/RecentDocuments/report.odt.desktop"),
                     QStringLiteral("data/RecentDocuments/.hidden.txt.desktop"),
                     QStringLiteral("data/RecentDocuments/link.desktop")}},
    };
}

// Runs one clearing with this tree as the user's data folder and no session
// bus, and returns the problems it reported.
QStringList clearInProcess() {
    QStringList problems;
    RecentDocuments recentDocuments;
    recentDocuments.onProblem = [&problems](const QString& problem) { problems << problem; };
    recentDocuments.clear();
    return problems;
}

// Root writes into any folder whatever its mode, so a folder that cannot be
// written is only real for another user: run the clearing as "nobody" on a
// tree that user owns.
QStringList clearAsUnprivilegedUser(const Tree& tree) {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        ADD_FAILURE() << "no user \"nobody\" to run as";
        return {};
    }
    const QString clearer = tree.path(QStringLiteral("clear"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(WISPLET_RECENT_CLEAR), clearer));
    EXPECT_EQ(QProcess::execute(QStringLiteral("chown"),
                                {QStringLiteral("-R"), QStringLiteral("nobody:"), tree.root}),
              0);
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                              QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                              QStringLiteral("--clear-groups"), clearer});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    QStringList problems = QString::fromLocal8Bit(process.readAllStandardError())
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ::unlink(QFile::encodeName(clearer).constData());
    return problems;
}

class RecentListsTest : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        tree_.root = scratch_.path();
        makeFolder(tree_.path(QStringLiteral("data")));
        makeFolder(tree_.path(QStringLiteral("home")));
        makeFolder(tree_.path(QStringLiteral("run")));
        makeFolder(tree_.path(QStringLiteral("elsewhere")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(tree_.path(QStringLiteral("data"))));
        qputenv("HOME", QFile::encodeName(tree_.path(QStringLiteral("home"))));
        // No session bus: the activity history is out of reach and not an error.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tree_.path(QStringLiteral("run"))));
    }
    void TearDown() override {
        // Let the temporary tree be removed when not running as root.
        ::chmod(QFile::encodeName(tree_.path(QStringLiteral("data"))).constData(), 0700);
    }

    QTemporaryDir scratch_;
    Tree tree_;
};

TEST_P(RecentListsTest, EmptiesTheListsAndTouchesNothingElse) {
    const Case& c = GetParam();
    c.arrange(tree_);
    if (c.folderReadOnly) {
        ASSERT_EQ(::chmod(QFile::encodeName(tree_.path(QStringLiteral("data"))).constData(), 0555),
                  0);
    }
    const ino_t inodeBefore = inodeOf(tree_.list());
    const TreeSnapshot before = snapshotTree(tree_.root);

    const QStringList problems =
        c.folderReadOnly && ::geteuid() == 0 ? clearAsUnprivilegedUser(tree_) : clearInProcess();

    if (c.reported) {
        ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(problems.front().contains(tree_.list())) << problems.front().toStdString();
    } else {
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }

    TreeSnapshot after = snapshotTree(tree_.root);
    struct stat list {};
    const bool listExists = ::lstat(QFile::encodeName(tree_.list()).constData(), &list) == 0;
    switch (c.list) {
        case ListAfter::Absent:
            EXPECT_FALSE(listExists);
            break;
        case ListAfter::EmptyDocument:
            ASSERT_TRUE(listExists);
            EXPECT_TRUE(S_ISREG(list.st_mode));
            EXPECT_EQ(readWholeFile(tree_.list()), emptyXbelDocument());
            if (c.mode) {
                EXPECT_EQ(list.st_mode & 07777, *c.mode);
            }
            if (c.sameInode) {
                EXPECT_EQ(list.st_ino, inodeBefore);
            }
            for (const QString& otherName : c.otherNames) {
                EXPECT_EQ(inodeOf(tree_.path(otherName)), inodeBefore);
                EXPECT_EQ(readWholeFile(tree_.path(otherName)), emptyXbelDocument());
            }
            break;
        case ListAfter::Untouched:
            break;
    }

    // Everything but the list itself is exactly as it was.
    TreeSnapshot expected = before;
    if (c.list != ListAfter::Untouched) {
        const QString listName = QStringLiteral("data/recently-used.xbel");
        expected.erase(listName);
        after.erase(listName);
    }
    for (const QString& otherName : c.otherNames) {
        expected.erase(otherName);
        after.erase(otherName);
    }
    for (const QString& removed : c.removed) {
        EXPECT_TRUE(expected.contains(removed)) << removed.toStdString();
        expected.erase(removed);
    }
    EXPECT_EQ(treeDifferences(expected, after), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(OnDisk, RecentListsTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& param) {
                             return param.param.name;
                         });

}  // namespace
