// One clearing over every shape the lists can take on disk, in the user's own
// data folder and in the ones sandboxed applications keep in a private home:
// the lists end up empty, anything that is not a list file is left alone and
// reported, a linked folder is never followed, and nothing else in the tree
// changes.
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
#include <tuple>

#include "platform/qt/recent/recent_documents.h"
#include "platform/qt/recent/xbel_list.h"
#include "tree_snapshot.h"
#include "xbel_fixtures.h"

namespace {

using platform::Failure;
using platform::qt::emptyXbelDocument;
using platform::qt::RecentDocuments;

// A data folder the lists are kept in, relative to the tree of a case. The
// user's own is "data" ($XDG_DATA_HOME); the home is "home".
struct Place {
    // name is what PrintTo shows and what goes into instance names; data is relative to the tree's
    // root.
    std::string name;
    QString data;
};

// All three are relative to the tree root; both sandbox paths lie under "home", which makeTree
// makes HOME.
const QString ownData = QStringLiteral("data");
const QString flatpakData = QStringLiteral("home/.var/app/org.example.Editor/data");
const QString snapData = QStringLiteral("home/snap/editor/42/.local/share");

void PrintTo(const Place& p, std::ostream* out) {
    *out << p.name;
}

// Combined with every Case in the suite below, so each case runs once per place.
std::vector<Place> places() {
    return {{"Own", ownData}, {"Flatpak", flatpakData}, {"Snap", snapData}};
}

// The private tree of one case.
struct Tree {
    // Absolute root of the temporary tree; the other members join onto it with a slash.
    QString root;
    QString data = ownData;  // the data folder of the place under test
    QString path(const QString& relative) const { return root + QLatin1Char('/') + relative; }
    // listName stays relative, the form used as a key when entries are erased from tree snapshots;
    // list() is the same path made absolute.
    QString listName() const { return data + QStringLiteral("/recently-used.xbel"); }
    QString list() const { return path(listName()); }
    // Ends with a slash, so callers append file names directly.
    QString kde() const { return path(data + QStringLiteral("/RecentDocuments/")); }
};

// Untouched means the list itself is not checked, but it stays in the snapshot comparison and so
// must come out exactly as it was.
enum class ListAfter { Absent, EmptyDocument, Untouched };

// The defaults expect a list emptied to the empty document, no mode check, no problem reported,
// any inode and a writable folder.
struct Case {
    std::string name;
    std::function<void(const Tree&)> arrange;
    ListAfter list = ListAfter::EmptyDocument;
    // The permission bits are compared masked with 07777, so the special bits count as well.
    std::optional<mode_t> mode = std::nullopt;  // the list's permission bits afterwards
    bool reported = false;                      // a problem is written to standard error
    // When set, the list's inode afterwards must equal its inode before the clearing.
    bool sameInode = false;                     // emptied in place
    bool folderReadOnly = false;
    QStringList otherNames = {};  // hard links to the list, which must read empty too
    QStringList removed = {};     // KDE's document links in the data folder, which must be gone
};

// gtest names a failing case by this rather than by its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// ASSERT here returns only from the helper, and the calling arrange lambda keeps going.
void makeFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

// The target need not exist, which the DanglingSymlink case relies on.
void symlinkTo(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
}

// lstat describes a symlink itself rather than its target; a missing path gives 0, so an absent
// list has inode 0.
ino_t inodeOf(const QString& path) {
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_ino : 0;
}

// Built once and shared by every case that needs a non-empty list.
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
                 // The list cannot be parsed, yet it is still expected to be emptied and not
                 // reported, with no mode check.
                 writeFileWithMode(t.list(), "<xbel><bookmark href=\"\xff\xfe<<</info", 0600);
             }},
        {.name = "TenThousandEntries",
         .arrange = [](const Tree& t) { writeFileWithMode(t.list(), filledXbelList(10000), 0600); },
         .mode = 0600},
        {.name = "SymlinkToFileElsewhere",
         .arrange =
             [](const Tree& t) {
                 // The target lies outside the data folder; since the list is Untouched and
                 // reported, the snapshot check also proves the target keeps its items.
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
                 // A folder with a file inside stands in the list's place; both must be left as
                 // they are.
                 makeFolder(t.list());
                 writeFileWithMode(t.list() + QStringLiteral("/inside"), someItems, 0600);
             },
         .list = ListAfter::Untouched,
         .reported = true},
        {.name = "FifoInItsPlace",
         .arrange =
             [](const Tree& t) {
                 // mkfifo makes a named pipe in the list's place, which must be reported rather
                 // than emptied.
                 ASSERT_EQ(::mkfifo(QFile::encodeName(t.list()).constData(), 0600), 0);
             },
         .list = ListAfter::Untouched,
         .reported = true},
        {.name = "HardLinkEmptiedInPlace",
         .arrange =
             [](const Tree& t) {
                 // A second hard link in elsewhere shares the list's inode; expecting both names
                 // to read empty on the same inode means the clearing rewrites the file's contents
                 // instead of replacing its name.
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
                 // Only the two regular .desktop files (one of them hidden) and the link.desktop
                 // symlink are expected to go; the folder named folder.desktop, notes.txt,
                 // notes.desktop.bak, the file in sub, and the symlink's target in elsewhere must
                 // stay.
                 const QString kde = t.kde();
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
         .removed = {QStringLiteral("RecentDocuments/report.odt.desktop"),
                     QStringLiteral("RecentDocuments/.hidden.txt.desktop"),
                     QStringLiteral("RecentDocuments/link.desktop")}},
    };
}

// Runs one clearing with this tree as the user's data folder and no session
// bus, and returns the problems it reported.
QList<Failure> clearInProcess() {
    // Runs in this process with the environment makeTree set, and keeps the problems in the order
    // they were reported.
    QList<Failure> problems;
    RecentDocuments recentDocuments;
    recentDocuments.onProblem = [&problems](const Failure& problem) { problems << problem; };
    recentDocuments.clear();
    return problems;
}

// Used only in failure messages, with each problem's line followed by its indented notice.
std::string shown(const QList<Failure>& problems) {
    std::string text;
    for (const Failure& problem : problems) {
        text += problem.line + "\n  " + problem.notice + "\n";
    }
    return text;
}

// Root writes into any folder whatever its mode, so a folder that cannot be
// written is only real for another user: run the clearing as "nobody" on a
// tree that user owns.
QList<Failure> clearAsUnprivilegedUser(const Tree& tree) {
    // Without a "nobody" user the case fails with no problems returned, so the test's own checks
    // fail as well.
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        ADD_FAILURE() << "no user \"nobody\" to run as";
        return {};
    }
    // The clearing program is copied inside the tree so that the recursive chown below gives it to
    // nobody along with the rest.
    const QString clearer = tree.path(QStringLiteral("clear"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(WISPLET_RECENT_CLEAR), clearer));
    // "nobody:" with an empty group sets the group to that user's login group.
    EXPECT_EQ(QProcess::execute(QStringLiteral("chown"),
                                {QStringLiteral("-R"), QStringLiteral("nobody:"), tree.root}),
              0);
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // setpriv switches the real and effective user and group and drops supplementary groups; with
    // no arguments the program clears once and quits at once, using the inherited environment that
    // points at the tree.
    process.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                              QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                              QStringLiteral("--clear-groups"), clearer});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    // The program writes one "wisplet: " line to standard error and one "notice: " line to
    // standard output per problem, and these are paired by index.
    const QStringList lines = QString::fromUtf8(process.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList notices = QString::fromUtf8(process.readAllStandardOutput())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ::unlink(QFile::encodeName(clearer).constData());
    EXPECT_EQ(lines.size(), notices.size());
    QList<Failure> problems;
    // The loop is bounded by both counts, so it stays in range when they differ; the mismatch
    // itself has already been flagged.
    for (qsizetype i = 0; i < lines.size() && i < notices.size(); ++i) {
        // section with index 1 keeps everything after the first separator, so a colon inside the
        // message itself survives.
        problems.append({lines[i].section(QStringLiteral("wisplet: "), 1).toStdString(),
                         notices[i].section(QStringLiteral("notice: "), 1).toStdString()});
    }
    return problems;
}

class PrivateTree {
  protected:
    // ASSERT in this void method returns only from it; the environment variables are process-wide
    // and are set anew for every test.
    void makeTree() {
        ASSERT_TRUE(scratch_.isValid());
        tree_.root = scratch_.path();
        makeFolder(tree_.path(QStringLiteral("data")));
        makeFolder(tree_.path(QStringLiteral("home")));
        makeFolder(tree_.path(QStringLiteral("run")));
        makeFolder(tree_.path(QStringLiteral("elsewhere")));
        // The user's data folder is the tree's "data", which is also Tree's default data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(tree_.path(QStringLiteral("data"))));
        qputenv("HOME", QFile::encodeName(tree_.path(QStringLiteral("home"))));
        // No session bus: the activity history is out of reach and not an error.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tree_.path(QStringLiteral("run"))));
    }
    // TearDown runs before members are destroyed, so this chmod happens before scratch_ removes
    // the tree.
    void unmakeTree() {
        // Let the temporary tree be removed when not running as root.
        ::chmod(QFile::encodeName(tree_.path(tree_.data)).constData(), 0700);
    }

    QTemporaryDir scratch_;
    Tree tree_;
};

// SetUp first builds the tree with data set to the user's own folder, then switches data to the
// place under test and makes that folder; for Own the folder already exists and mkpath still
// succeeds.
class RecentListsTest : public PrivateTree, public testing::TestWithParam<std::tuple<Place, Case>> {
  protected:
    void SetUp() override {
        makeTree();
        tree_.data = std::get<Place>(GetParam()).data;
        makeFolder(tree_.path(tree_.data));
    }
    void TearDown() override { unmakeTree(); }
};

TEST_P(RecentListsTest, EmptiesTheListsAndTouchesNothingElse) {
    const Case& c = std::get<Case>(GetParam());
    // arrange runs while the folder can still be written; a read-only folder is set only
    // afterwards.
    c.arrange(tree_);
    if (c.folderReadOnly) {
        ASSERT_EQ(::chmod(QFile::encodeName(tree_.path(tree_.data)).constData(), 0555), 0);
    }
    // Both the inode and the snapshot are taken after arranging and before clearing, so they
    // describe exactly what the clearing found.
    const ino_t inodeBefore = inodeOf(tree_.list());
    const TreeSnapshot before = snapshotTree(tree_.root);

    // Root's writes ignore folder modes, so a read-only folder only means something under another
    // user; in every other case the clearing runs in process.
    const QList<Failure> problems =
        c.folderReadOnly && ::geteuid() == 0 ? clearAsUnprivilegedUser(tree_) : clearInProcess();

    if (c.reported) {
        ASSERT_EQ(problems.size(), 1) << shown(problems);
        // The single problem's line must contain the list's absolute path.
        EXPECT_NE(problems.front().line.find(tree_.list().toStdString()), std::string::npos)
            << shown(problems);
    } else {
        EXPECT_TRUE(problems.isEmpty()) << shown(problems);
    }

    // Not const, because the list's own entries are erased from it below.
    TreeSnapshot after = snapshotTree(tree_.root);
    struct stat list {};
    // lstat, so a list that is a link is seen as the link and not followed.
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
        expected.erase(tree_.listName());
        after.erase(tree_.listName());
    }
    for (const QString& otherName : c.otherNames) {
        expected.erase(otherName);
        after.erase(otherName);
    }
    for (const QString& link : c.removed) {
        const QString removed = tree_.data + QLatin1Char('/') + link;
        // Checks that each removed path really existed before, so a misspelled entry cannot pass
        // unnoticed.
        EXPECT_TRUE(expected.contains(removed)) << removed.toStdString();
        expected.erase(removed);
    }
    EXPECT_EQ(treeDifferences(expected, after), std::vector<std::string>{});
}

// Instance names join place and case, for example Own_RegularFileKeepsItsMode.
INSTANTIATE_TEST_SUITE_P(OnDisk, RecentListsTest,
                         testing::Combine(testing::ValuesIn(places()), testing::ValuesIn(cases())),
                         [](const testing::TestParamInfo<std::tuple<Place, Case>>& param) {
                             return std::get<Place>(param.param).name + "_" +
                                    std::get<Case>(param.param).name;
                         });

// Full lists and KDE links that a clearing must not reach: a linked folder on
// the way to a sandbox's data leads out of the home, and Snap's "common" is no
// revision. Each layout links into "elsewhere", which holds full lists.
struct Unreached {
    // arrange builds a layout where a clearing could reach lists only by following a link or by
    // treating common as a revision.
    std::string name;
    std::function<void(const Tree&)> arrange;
};

void PrintTo(const Unreached& u, std::ostream* out) {
    *out << u.name;
}

// A data folder in "elsewhere" with a full GTK list and one KDE link.
QString fullDataElsewhere(const Tree& t, const QString& name) {
    // Returns the absolute data folder it filled, so a case can link straight to it.
    QString data = t.path(QStringLiteral("elsewhere/") + name);
    writeFileWithMode(data + QStringLiteral("/recently-used.xbel"), someItems, 0600);
    writeFileWithMode(data + QStringLiteral("/RecentDocuments/report.odt.desktop"),
                      "[Desktop Entry]\n", 0600);
    return data;
}

// In each layout except SnapCommonIsNoRevision, one symlink on the way from home leads into
// elsewhere; the test requires no change anywhere and no problem reported.
std::vector<Unreached> unreached() {
    return {
        {"SnapCurrentLinksOut",
         [](const Tree& t) {
             // The link is at editor/current and leads to a folder holding .local/share.
             fullDataElsewhere(t, QStringLiteral("rev/.local/share"));
             makeFolder(t.path(QStringLiteral("home/snap/editor")));
             symlinkTo(t.path(QStringLiteral("elsewhere/rev")),
                       t.path(QStringLiteral("home/snap/editor/current")));
         }},
        {"SnapRevisionLinksOut",
         [](const Tree& t) {
             // The same target as above, but linked as if it were revision 43.
             fullDataElsewhere(t, QStringLiteral("rev/.local/share"));
             makeFolder(t.path(QStringLiteral("home/snap/editor")));
             symlinkTo(t.path(QStringLiteral("elsewhere/rev")),
                       t.path(QStringLiteral("home/snap/editor/43")));
         }},
        {"SnapLinksOut",
         [](const Tree& t) {
             // Here the whole editor folder under snap is a link.
             fullDataElsewhere(t, QStringLiteral("snap/42/.local/share"));
             makeFolder(t.path(QStringLiteral("home/snap")));
             symlinkTo(t.path(QStringLiteral("elsewhere/snap")),
                       t.path(QStringLiteral("home/snap/editor")));
         }},
        {"SnapLocalLinksOut",
         [](const Tree& t) {
             // Only .local inside a real revision folder is a link.
             fullDataElsewhere(t, QStringLiteral("local/share"));
             makeFolder(t.path(QStringLiteral("home/snap/editor/42")));
             symlinkTo(t.path(QStringLiteral("elsewhere/local")),
                       t.path(QStringLiteral("home/snap/editor/42/.local")));
         }},
        {"SnapCommonIsNoRevision",
         [](const Tree& t) {
             // A real, unlinked list under common must stay full.
             const QString common = t.path(QStringLiteral("home/snap/editor/common/.local/share"));
             writeFileWithMode(common + QStringLiteral("/recently-used.xbel"), someItems, 0600);
         }},
        {"FlatpakAppLinksOut",
         [](const Tree& t) {
             // The application folder under .var/app is itself a link.
             fullDataElsewhere(t, QStringLiteral("app/data"));
             makeFolder(t.path(QStringLiteral("home/.var/app")));
             symlinkTo(t.path(QStringLiteral("elsewhere/app")),
                       t.path(QStringLiteral("home/.var/app/org.example.Linked")));
         }},
        {"FlatpakDataLinksOut",
         [](const Tree& t) {
             // Only the data folder of a real application folder is a link.
             const QString data = fullDataElsewhere(t, QStringLiteral("data"));
             makeFolder(t.path(QStringLiteral("home/.var/app/org.example.Editor")));
             symlinkTo(data, t.path(QStringLiteral("home/.var/app/org.example.Editor/data")));
         }},
        {"FlatpakVarLinksOut",
         [](const Tree& t) {
             // .var itself is a link, with no .var folder made in home first.
             fullDataElsewhere(t, QStringLiteral("var/app/org.example.Editor/data"));
             symlinkTo(t.path(QStringLiteral("elsewhere/var")),
                       t.path(QStringLiteral("home/.var")));
         }},
        {"FlatpakKdeFolderLinksOut",
         [](const Tree& t) {
             // The Flatpak data folder is real and has no list; only its RecentDocuments is a link
             // to a folder holding a KDE link.
             const QString data = fullDataElsewhere(t, QStringLiteral("data"));
             makeFolder(t.path(flatpakData));
             symlinkTo(data + QStringLiteral("/RecentDocuments"),
                       t.path(flatpakData + QStringLiteral("/RecentDocuments")));
         }},
    };
}

class UnreachedListsTest : public PrivateTree, public testing::TestWithParam<Unreached> {
  protected:
    // tree_.data stays the user's own, empty data folder.
    void SetUp() override { makeTree(); }
    void TearDown() override { unmakeTree(); }
};

// No problem may be reported, unlike the list-is-a-link cases, which report; the snapshot after
// must equal the one before.
TEST_P(UnreachedListsTest, StayFullAndUnreported) {
    GetParam().arrange(tree_);
    const TreeSnapshot before = snapshotTree(tree_.root);
    const QList<Failure> problems = clearInProcess();
    EXPECT_TRUE(problems.isEmpty()) << shown(problems);
    EXPECT_EQ(treeDifferences(before, snapshotTree(tree_.root)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(OnDisk, UnreachedListsTest, testing::ValuesIn(unreached()),
                         [](const testing::TestParamInfo<Unreached>& param) {
                             return param.param.name;
                         });

// Every application's and every revision's list in one clearing, beside the
// user's own.
class SandboxedListsTest : public PrivateTree, public testing::Test {
  protected:
    void SetUp() override { makeTree(); }
    void TearDown() override { unmakeTree(); }
};

// Two Flatpak applications, Snap revisions 42 and 41 of editor, and x1 of viewer, beside the
// user's own folder: each gets a full list and one KDE link.
TEST_F(SandboxedListsTest, EveryApplicationAndRevisionIsEmptied) {
    const Tree& t = tree_;
    const QStringList folders = {
        ownData,
        flatpakData,
        QStringLiteral("home/.var/app/org.example.Viewer/data"),
        snapData,
        QStringLiteral("home/snap/editor/41/.local/share"),
        QStringLiteral("home/snap/viewer/x1/.local/share"),
    };
    for (const QString& folder : folders) {
        writeFileWithMode(t.path(folder + QStringLiteral("/recently-used.xbel")), someItems, 0600);
        writeFileWithMode(t.path(folder + QStringLiteral("/RecentDocuments/a.txt.desktop")),
                          "[Desktop Entry]\n", 0600);
    }
    // Every list must read as the empty document, every link must be gone, and there must be no
    // problem.
    EXPECT_TRUE(clearInProcess().isEmpty());
    for (const QString& folder : folders) {
        EXPECT_EQ(readWholeFile(t.path(folder + QStringLiteral("/recently-used.xbel"))),
                  emptyXbelDocument())
            << folder.toStdString();
        EXPECT_FALSE(
            QFile::exists(t.path(folder + QStringLiteral("/RecentDocuments/a.txt.desktop"))))
            << folder.toStdString();
    }
}

// What a person is told of a list that could not be emptied: the list as
// they know it (their own, a sandboxed application's by its id, KDE's folder)
// and why, in words, with the system's reason; the line for standard error
// keeps the path and the system's reason.
struct Told {
    // name labels the case; arrange makes the failure happen.
    std::string name;
    QString data;  // the data folder the lists are in
    std::function<void(const Tree&)> arrange;
    bool asAnotherUser = false;  // the reason is a permission, which root has
    // Every reported line must contain this text and also the absolute data folder.
    QString lineHas;             // the system's reason, or the program's own
    // Expected notices in report order, compared as a whole list.
    QStringList notices;
};

void PrintTo(const Told& t, std::ostream* out) {
    *out << t.name;
}

std::vector<Told> told() {
    // Shared by the own and Flatpak cases; t.list() resolves against the data folder that SetUp
    // set for the case.
    const auto linkedList = [](const Tree& t) {
        writeFileWithMode(t.path(QStringLiteral("elsewhere/kept.xbel")), someItems, 0600);
        symlinkTo(t.path(QStringLiteral("elsewhere/kept.xbel")), t.list());
    };
    return {
        {"OwnListIsALink",
         ownData,
         linkedList,
         false,
         QStringLiteral("symbolic link"),
         {QStringLiteral("Wisplet could not empty your recent documents: your list is a link to "
                         "another file, which Wisplet leaves alone")}},
        {"FlatpakListIsALink",
         flatpakData,
         linkedList,
         false,
         QStringLiteral("symbolic link"),
         {QStringLiteral("Wisplet could not empty the recent documents of org.example.Editor: its "
                         "list is a link to another file, which Wisplet leaves alone")}},
        {"SnapListIsAFolder",
         snapData,
         [](const Tree& t) { makeFolder(t.list()); },
         false,
         QStringLiteral("folder"),
         {QStringLiteral("Wisplet could not empty the recent documents of editor: its list is a "
                         "folder, not a file, which Wisplet leaves alone")}},
        {"OwnListIsAFifo",
         ownData,
         [](const Tree& t) {
             // A named pipe in the list's place.
             ASSERT_EQ(::mkfifo(QFile::encodeName(t.list()).constData(), 0600), 0);
         },
         false,
         QStringLiteral("not a regular file"),
         {QStringLiteral("Wisplet could not empty your recent documents: your list is not an "
                         "ordinary file, which Wisplet leaves alone")}},
        {"OwnListAndFolderReadOnly",
         ownData,
         [](const Tree& t) {
             // With the list at 0400 and its folder at 0555, the list can be neither rewritten in
             // place nor replaced.
             writeFileWithMode(t.list(), someItems, 0400);
             ::chmod(QFile::encodeName(t.path(t.data)).constData(), 0555);
         },
         true,
         QStringLiteral("Permission denied"),
         {QStringLiteral("Wisplet could not empty your recent documents: your list cannot be "
                         "written (Permission denied)")}},
        {"OwnFolderUnreadable",
         ownData,
         [](const Tree& t) { ::chmod(QFile::encodeName(t.path(t.data)).constData(), 0); },
         true,
         QStringLiteral("Permission denied"),
         {QStringLiteral("Wisplet could not empty your recent documents: your list cannot be "
                         "reached (Permission denied)"),
          QStringLiteral("Wisplet could not empty KDE's RecentDocuments folder: the folder "
                         "cannot be read (Permission denied)")}},
        {"FlatpakKdeLinkKept",
         flatpakData,
         [](const Tree& t) {
             // The KDE folder at 0555 keeps its link from being removed.
             writeFileWithMode(t.kde() + QStringLiteral("report.odt.desktop"), "[Desktop Entry]\n",
                               0600);
             ::chmod(QFile::encodeName(t.kde()).constData(), 0555);
         },
         true,
         QStringLiteral("Permission denied"),
         {QStringLiteral("Wisplet could not empty the RecentDocuments folder of "
                         "org.example.Editor: a document's link in it cannot be removed "
                         "(Permission denied)")}},
    };
}

class FailureTextsTest : public PrivateTree, public testing::TestWithParam<Told> {
  protected:
    void SetUp() override {
        makeTree();
        tree_.data = GetParam().data;
        makeFolder(tree_.path(tree_.data));
    }
    // The KDE folder's mode is restored first, with the result ignored because most cases never
    // make that folder.
    void TearDown() override {
        ::chmod(QFile::encodeName(tree_.kde()).constData(), 0700);
        unmakeTree();
    }
};

TEST_P(FailureTextsTest, SayWhyInThePersonsWordsWithTheSystemsReason) {
    const Told& t = GetParam();
    t.arrange(tree_);
    // Cases whose reason is a permission run as nobody when the test runs as root, since root is
    // not denied.
    const QList<Failure> problems =
        t.asAnotherUser && ::geteuid() == 0 ? clearAsUnprivilegedUser(tree_) : clearInProcess();
    QStringList notices;
    for (const Failure& problem : problems) {
        notices << QString::fromStdString(problem.notice);
        const QString line = QString::fromStdString(problem.line);
        // The problem line for standard error must keep the data folder's absolute path; the
        // notice instead names the list as the person knows it.
        EXPECT_TRUE(line.contains(tree_.path(tree_.data))) << problem.line;
        EXPECT_TRUE(line.contains(t.lineHas)) << problem.line;
    }
    EXPECT_EQ(notices, t.notices) << shown(problems);
}

// Instance names are the case names alone, for example
// OnDisk/FailureTextsTest.SayWhyInThePersonsWordsWithTheSystemsReason/OwnListIsALink.
INSTANTIATE_TEST_SUITE_P(OnDisk, FailureTextsTest, testing::ValuesIn(told()),
                         [](const testing::TestParamInfo<Told>& param) {
                             return param.param.name;
                         });

}  // namespace
