// A save waiting for another game's folder lock leaves the windows repainting.
#include "files/Errors.h"
#include "files/Settings.h"
#include "files/SystemCalls.h"
#include "tests/core/LockHolder.h"
#include "tests/core/TempFolder.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/file.h>

namespace tarvolin {
namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Asks for a repaint at each refused attempt on the folder's lock, as a window moved or
// uncovered meanwhile would.
class RepaintAskingLocks : public SystemCalls {
public:
    explicit RepaintAskingLocks(QWidget& widget) : widget_(widget) {}
    int Flock(int fd, int operation) override
    {
        const int result = SystemCalls::Flock(fd, operation);
        if (result != 0 && (operation & LOCK_NB)) {
            ++attempts;
            widget_.update();
        }
        return result;
    }
    int attempts = 0;

private:
    QWidget& widget_;
};

TEST(SaveWaitTest, TheWindowsRepaintWhileASaveWaitsForAnotherGamesFolderLock)
{
    testing::TempFolder folder;
    testing::LockHolder other(folder.path());
    ASSERT_TRUE(other.held());
    PaintCounter window;
    window.resize(60, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    window.paints = 0;

    RepaintAskingLocks calls(window);
    {
        const ScopedSystemCalls scoped(calls);
        EXPECT_THROW(WriteSettings(SettingsPath(folder.path()), {"a.hwl", "3"}), IoError);
    }
    EXPECT_EQ(calls.attempts, 150) << "three seconds of attempts, twenty milliseconds apart";
    // Each attempt but the last is followed by a turn of the event loop.
    EXPECT_GE(window.paints, 100);
}

}  // namespace
}  // namespace tarvolin
