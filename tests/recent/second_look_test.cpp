// A GTK program that still had items in memory may save them again just after
// the list was emptied; the clearing watches the list for a short while and
// empties it again, a bounded number of times, and leaves alone a list that
// stayed empty or that is saved once the moment has passed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "platform/qt/recent/recent_documents.h"
#include "platform/qt/recent/xbel_list.h"
#include "platform/qt/recent/xbel_write_back_watch.h"
#include "xbel_fixtures.h"

namespace {

using platform::qt::emptyXbelDocument;
using platform::qt::RecentDocuments;
using platform::qt::XbelWriteBackWatch;

// GLib saves a new file and renames it over the list; others write in place.
void saveAsGlibDoes(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
    ASSERT_TRUE(file.commit());
}

void saveInPlace(const QString& path, const QByteArray& contents) {
    writeFileWithMode(path, contents, 0600);
}

// Runs the event loop for `ms`, calling `step` after each round of events.
void runFor(
    int ms, const std::function<void()>& step = [] {}) {
    const QDeadlineTimer limit(ms);
    while (!limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        step();
    }
}

struct stat statOf(const QString& path) {
    struct stat found {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &found), 0);
    return found;
}

class SecondLookTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_.path()));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch_.path()));
        list_ = scratch_.filePath(QStringLiteral("recently-used.xbel"));
        recentDocuments_.onProblem = [this](const platform::Failure& problem) {
            problems_ << QString::fromStdString(problem.line);
        };
        writeFileWithMode(list_, filledXbelList(5), 0600);
    }

    [[nodiscard]] bool watching() const {
        const auto* watch = recentDocuments_.findChild<XbelWriteBackWatch*>();
        return watch != nullptr && watch->watching();
    }

    QTemporaryDir scratch_;
    QString list_;
    RecentDocuments recentDocuments_;
    QStringList problems_;
};

TEST_F(SecondLookTest, ItemsSavedBackAreEmptiedAgainEitherWay) {
    for (const auto& save : {saveAsGlibDoes, saveInPlace}) {
        recentDocuments_.clear();
        ASSERT_EQ(readWholeFile(list_), emptyXbelDocument());
        save(list_, filledXbelList(5));
        const QDeadlineTimer limit(5000);
        while (readWholeFile(list_) != emptyXbelDocument() && !limit.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        EXPECT_EQ(readWholeFile(list_), emptyXbelDocument());
    }
    EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SecondLookTest, EmptiesAgainOnlyABoundedNumberOfTimes) {
    recentDocuments_.clear();
    // A program that saves its items back each time they are gone.
    int emptiedAgain = 0;
    saveAsGlibDoes(list_, filledXbelList(5));
    runFor(1000, [&] {
        if (readWholeFile(list_) == emptyXbelDocument()) {
            ++emptiedAgain;
            saveAsGlibDoes(list_, filledXbelList(5));
        }
    });
    EXPECT_EQ(emptiedAgain, 2);
    EXPECT_EQ(readWholeFile(list_), filledXbelList(5));
    EXPECT_FALSE(watching());
}

// The watch lasts its whole two seconds: a program that saves late in it is
// still undone, one that saves after it has done new work. (The waits are
// where the saves fall, not a measure of anything.)
TEST_F(SecondLookTest, TheWatchHoldsForItsWholeTwoSeconds) {
    struct Case {
        int savedAfterMs;
        bool emptiedAgain;
    };
    for (const Case& c : {Case{1600, true}, Case{2300, false}}) {
        SCOPED_TRACE("saved after " + std::to_string(c.savedAfterMs) + " ms");
        writeFileWithMode(list_, filledXbelList(5), 0600);
        recentDocuments_.clear();
        ASSERT_EQ(readWholeFile(list_), emptyXbelDocument());
        runFor(c.savedAfterMs);
        saveAsGlibDoes(list_, filledXbelList(1));
        runFor(300);
        EXPECT_EQ(readWholeFile(list_), c.emptiedAgain ? emptyXbelDocument() : filledXbelList(1));
        runFor(2300 - c.savedAfterMs);
    }
}

TEST_F(SecondLookTest, ListSavedAfterTheMomentIsTheUsersNewWork) {
    recentDocuments_.clear();
    runFor(2500);
    saveAsGlibDoes(list_, filledXbelList(1));
    runFor(300);
    EXPECT_EQ(readWholeFile(list_), filledXbelList(1));
    EXPECT_FALSE(watching());
}

TEST_F(SecondLookTest, ListThatStayedEmptyIsNotRewritten) {
    recentDocuments_.clear();
    const struct stat emptied = statOf(list_);
    EXPECT_TRUE(watching());
    // Other files saved in the same folder meanwhile.
    saveAsGlibDoes(scratch_.filePath(QStringLiteral("mimeapps.list")), "[Default Applications]\n");
    runFor(300);
    const struct stat later = statOf(list_);
    EXPECT_EQ(later.st_ino, emptied.st_ino);
    EXPECT_EQ(later.st_mtim.tv_nsec, emptied.st_mtim.tv_nsec);
    EXPECT_EQ(readWholeFile(list_), emptyXbelDocument());
}

}  // namespace
