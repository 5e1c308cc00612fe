// A GTK program that still had items in memory may save them again just after
// the list was emptied; the clearing looks again a little later, a bounded
// number of times, and leaves a list that stayed empty alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt/recent/recent_documents.h"
#include "platform/qt/recent/xbel_list.h"
#include "xbel_fixtures.h"

namespace {

using platform::qt::emptyXbelDocument;
using platform::qt::RecentDocuments;

class SecondLookTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_.path()));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch_.path()));
        list_ = scratch_.filePath(QStringLiteral("recently-used.xbel"));
        recentDocuments_.onProblem = [this](const QString& problem) { problems_ << problem; };
    }

    // True while the clearing still means to look at the list again.
    bool looksAgainLater() const {
        const auto* recheck = recentDocuments_.findChild<QTimer*>();
        return recheck != nullptr && recheck->isActive();
    }

    // Runs the event loop until the clearing has no further look planned,
    // calling `step` after each round of events. A generous limit only keeps
    // a broken timer from hanging the suite.
    void runUntilDone(const std::function<void()>& step) {
        const QDeadlineTimer limit(60000);
        while (looksAgainLater() && !limit.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            step();
        }
        ASSERT_FALSE(looksAgainLater());
    }

    QTemporaryDir scratch_;
    QString list_;
    RecentDocuments recentDocuments_;
    QStringList problems_;
};

TEST_F(SecondLookTest, ItemsWrittenBackAreEmptiedAgain) {
    writeFileWithMode(list_, filledXbelList(5), 0600);
    recentDocuments_.clear();
    ASSERT_EQ(readWholeFile(list_), emptyXbelDocument());
    // A GTK program saves its old items, and later one more.
    writeFileWithMode(list_, filledXbelList(5), 0600);
    runUntilDone([] {});
    EXPECT_EQ(readWholeFile(list_), emptyXbelDocument());
    EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SecondLookTest, LooksAgainOnlyABoundedNumberOfTimes) {
    writeFileWithMode(list_, filledXbelList(5), 0600);
    recentDocuments_.clear();
    // A program that keeps writing its items back each time they are gone.
    int emptiedAgain = 0;
    writeFileWithMode(list_, filledXbelList(5), 0600);
    runUntilDone([&] {
        if (readWholeFile(list_) == emptyXbelDocument()) {
            ++emptiedAgain;
            writeFileWithMode(list_, filledXbelList(5), 0600);
        }
    });
    EXPECT_EQ(emptiedAgain, 2);
    EXPECT_EQ(readWholeFile(list_), filledXbelList(5));
}

TEST_F(SecondLookTest, ListThatStayedEmptyIsNotRewritten) {
    writeFileWithMode(list_, filledXbelList(5), 0600);
    recentDocuments_.clear();
    struct stat emptied {};
    ASSERT_EQ(::lstat(QFile::encodeName(list_).constData(), &emptied), 0);
    runUntilDone([] {});
    struct stat later {};
    ASSERT_EQ(::lstat(QFile::encodeName(list_).constData(), &later), 0);
    EXPECT_EQ(later.st_ino, emptied.st_ino);
    EXPECT_EQ(later.st_mtim.tv_nsec, emptied.st_mtim.tv_nsec);
    EXPECT_EQ(readWholeFile(list_), emptyXbelDocument());
}

}  // namespace
