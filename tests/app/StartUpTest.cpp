// The program's start with key tables that do not load: the error's text in a message box and exit
// status 1, with no window left behind. Each case puts one broken table in front of the embedded one.
#include "StartUp.h"
#include "dmKeys.h"
#include "locVortal.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeTimer.h"

#include <QApplication>
#include <gtest/gtest.h>

// Resource registration works on names outside any namespace. A table registered before the
// embedded set is found first, so each case re-registers the embedded set after its own.
static void UseEmbeddedTablesOnly() {
    Q_CLEANUP_RESOURCE(kes_bad_modifier);
    Q_CLEANUP_RESOURCE(kes_bad_code);
}
static void PutBadModifierFirst() {
    Q_CLEANUP_RESOURCE(kes);
    Q_INIT_RESOURCE(kes_bad_modifier);
    Q_INIT_RESOURCE(kes);
}
static void PutBadCodeFirst() {
    Q_CLEANUP_RESOURCE(kes);
    Q_INIT_RESOURCE(kes_bad_code);
    Q_INIT_RESOURCE(kes);
}

namespace {

struct TBrokenTable {
    const char* Name;
    void (*PutFirst)();
    const char* Message;
};

void PrintTo(const TBrokenTable& table, std::ostream* os) {
    *os << table.Name;
}

class StartUpWithABrokenTable : public ::testing::TestWithParam<TBrokenTable> {
protected:
    void SetUp() override {
        UseEmbeddedTablesOnly();
        GetParam().PutFirst();
    }
    void TearDown() override { UseEmbeddedTablesOnly(); }

    FakeClock Clock;
    FakeTimerFactory Timers{Clock};
    FakeMessageBox Boxes;
};

TEST_P(StartUpWithABrokenTable, ShowsTheErrorAndEndsWithStatus1) {
    // Should a window be made after all, its message loop ends at once instead of waiting for a user.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    const int status = RunMainWindow();
    QCoreApplication::removePostedEvents(qApp);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(Boxes.Texts, QStringList{QString::fromLatin1(GetParam().Message)});
    EXPECT_EQ(frmVortal_Kes_Commands, nullptr);
    EXPECT_EQ(dmKeys, nullptr);
    // The splash comes up before the tables are loaded; it goes with the window.
    EXPECT_EQ(frmSplash, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, StartUpWithABrokenTable,
                         ::testing::Values(TBrokenTable{"MisspeltModifier", &PutBadModifierFirst,
                                                        "Property LCtrll does not exist"},
                                           TBrokenTable{"UnreadableKeyCode", &PutBadCodeFirst,
                                                        "'$G9' is not a valid integer value"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
