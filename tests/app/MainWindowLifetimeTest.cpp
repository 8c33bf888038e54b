// The main window from creation to its end: placement, the two heights, the splash hand-over, the
// fades, About, and what the destruction gives back.
#include "MainWindowFixture.h"

#include "AL_ZoomImg.h"
#include "PictureImage.h"
#include "PreparedTextLabel.h"
#include "VirtualKeys.h"
#include "animator.h"
#include "dlgSplash.h"
#include "dmKeys.h"

#include <QPointer>
#include <QScreen>

#include <vector>

namespace {

// Records, at every resize of one widget, whether another may draw on the screen.
class TDrawingAtResize : public QObject {
public:
    TDrawingAtResize(QWidget* resized, QWidget* watched) : FWatched(watched) {
        resized->installEventFilter(this);
    }
    std::vector<bool> Seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) Seen.push_back(FWatched->updatesEnabled());
        return false;
    }

private:
    QWidget* FWatched;
};

class MainWindowLifetime : public TMainWindowFixture {
protected:
    void TearDown() override {
        TMainWindowFixture::TearDown();
        TAnimator::FreeRunner();
    }

    // Moves the clock on and lets the event loop turn: timers, one animation pass, an activation.
    void After(quint64 ms) {
        Timers.Advance(ms);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // The start-up course up to the moment the main window is opaque.
    void FinishStartUp() {
        After(0);
        After(500);     // the splash has faded in and took the activation
        After(2000);    // TimerSplash gives the activation back; the splash holds 100 ms...
        After(100);
        After(200);     // ...and fades out in 200 ms
        After(300);     // the main window fades in from 50 in 300 ms
    }
};

} // namespace

TEST_F(MainWindowLifetime, IsPlacedByItsDesignedHeightThenCollapsed) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Window->y(), (screen.height() - 780) / 4);
    EXPECT_EQ(Window->x(), (screen.width() - 760) / 2);
    EXPECT_EQ(Window->Height(), 320);
}

TEST_F(MainWindowLifetime, TheSizeButtonSwitchesBetweenTheTwoHeights) {
    TDrawingAtResize topDrawing(Window->pnlBottom, Window->pnlTop);
    Window->imgFormSize->clicked();
    EXPECT_TRUE(dmKeys->PanelVisible);
    EXPECT_EQ(Window->Height(), 913);
    EXPECT_EQ(Window->pnlBottom->geometry(), QRect(0, 294, 752, 887 - 294));
    EXPECT_TRUE(Window->pnlTop->updatesEnabled());
    Window->imgFormSize->clicked();
    EXPECT_FALSE(dmKeys->PanelVisible);
    EXPECT_EQ(Window->Height(), 320);
    EXPECT_EQ(Window->pnlBottom->height(), 0);
    EXPECT_TRUE(Window->pnlTop->updatesEnabled());
    // The top panel drew nothing while the window changed its height, either way.
    EXPECT_EQ(topDrawing.Seen, (std::vector<bool>{false, false}));
}

TEST_F(MainWindowLifetime, ExpandingBeforeAnyKeyChangesOnlyTheHeight) {
    Window->imgFormSizeClick();
    Pump();
    EXPECT_EQ(Window->lblCommand->text(), QStringLiteral("Command"));
    EXPECT_TRUE(Window->lblKey->text().isEmpty());
    EXPECT_FALSE(Window->Viewer()->isVisible());
}

TEST_F(MainWindowLifetime, ExpandingAfterAKeyShowsItsPanelPictureOnceLoaded) {
    HookTap('S');
    ASSERT_EQ(Window->lblCommand->text(), QStringLiteral("Stopwatch lap"));
    Window->imgFormSizeClick();
    Pump();
    EXPECT_FALSE(Window->Viewer()->isVisible());
    Timers.Advance(799);
    EXPECT_FALSE(Window->Viewer()->isVisible());
    Timers.Advance(1);
    EXPECT_TRUE(Window->Viewer()->isVisible());
    EXPECT_FALSE(Window->Viewer()->Picture().isNull());
}

TEST_F(MainWindowLifetime, DestructionGivesBackTheLayoutTheDatabaseAndTheViewer) {
    EXPECT_EQ(LoadedKeyboardLayouts(), 1);
    EXPECT_NE(dmKeys, nullptr);
    // The viewer is released by the destruction handler, after the database, while the window still
    // stands; the window's children would go only after it.
    bool viewerReleasedByTheWindow = false;
    QObject::connect(Window->Viewer(), &QObject::destroyed, [&] {
        viewerReleasedByTheWindow = frmVortal_Kes_Commands != nullptr && dmKeys == nullptr;
    });
    Window.reset();
    EXPECT_TRUE(viewerReleasedByTheWindow);
    EXPECT_EQ(LoadedKeyboardLayouts(), 0);
    EXPECT_EQ(dmKeys, nullptr);
    EXPECT_EQ(frmVortal_Kes_Commands, nullptr);
}

TEST_F(MainWindowLifetime, StartsTransparentUnderTheStartUpSplash) {
    EXPECT_EQ(Window->AlphaBlendValue(), 0);
    ASSERT_NE(frmSplash, nullptr);
    EXPECT_FALSE(Window->TimerSplash->Enabled());
}

TEST_F(MainWindowLifetime, AfterTheStartUpSplashTheWindowIsOpaque) {
    FinishStartUp();
    EXPECT_EQ(frmSplash, nullptr);
    EXPECT_EQ(Window->AlphaBlendValue(), 255);
    EXPECT_FALSE(Window->TimerSplash->Enabled());
    EXPECT_EQ(Window->TimerSplash->Interval(), 2000);
}

TEST_F(MainWindowLifetime, ASplashFadedOutFadesTheTransparentWindowInFrom50) {
    FinishStartUp();
    Window->SetAlphaBlendValue(0);
    Window->SplashFadedOut(nullptr);
    After(0);
    After(3);
    EXPECT_GE(Window->AlphaBlendValue(), 50);
    EXPECT_LE(Window->AlphaBlendValue(), 55);
    After(147);
    EXPECT_GT(Window->AlphaBlendValue(), 50);
    EXPECT_LT(Window->AlphaBlendValue(), 255);
    After(150);
    EXPECT_EQ(Window->AlphaBlendValue(), 255);
}

TEST_F(MainWindowLifetime, AboutShowsTheSplashWithALongerHoldAndLeavesTheWindowOpaque) {
    FinishStartUp();
    ASSERT_EQ(Window->AlphaBlendValue(), 255);
    Window->imgClose->customClick();
    EXPECT_EQ(Window->TimerSplash->Interval(), 6000);
    ASSERT_NE(frmSplash, nullptr);
    After(0);
    After(500);
    EXPECT_TRUE(Window->TimerSplash->Enabled());
    After(5999);
    EXPECT_TRUE(Window->TimerSplash->Enabled());
    After(1); // the window takes the activation back: the splash holds 100 ms and fades out in 200 ms
    EXPECT_FALSE(Window->TimerSplash->Enabled());
    After(100);
    ASSERT_NE(frmSplash, nullptr);
    After(200);
    EXPECT_EQ(frmSplash, nullptr);
    EXPECT_EQ(Window->AlphaBlendValue(), 255);
    EXPECT_EQ(Window->TimerSplash->Interval(), 2000);
    // A later About starts from 6000 ms anew.
    Window->imgCloseClick();
    Window->imgClosePropertiesCustomClick();
    EXPECT_EQ(Window->TimerSplash->Interval(), 6000);
}

TEST_F(MainWindowLifetime, CloseHoldsTheWindowOpaqueThenFadesItOutAndCloses) {
    FinishStartUp();
    Window->imgClose->clicked();
    After(0);
    After(99);
    EXPECT_EQ(Window->AlphaBlendValue(), 255);
    EXPECT_TRUE(Window->isVisible());
    After(151);
    EXPECT_GT(Window->AlphaBlendValue(), 0);
    EXPECT_LT(Window->AlphaBlendValue(), 255);
    After(150);
    EXPECT_EQ(Window->AlphaBlendValue(), 0);
    EXPECT_FALSE(Window->isVisible());
}

// The window manager frames the window only once it shows; the splash opened before that centres on
// the outer size all the same, as About does later.
TEST_F(MainWindowLifetime, TheStartUpSplashIsCentredOnTheWindowsOuterSize) {
    ASSERT_NE(frmSplash, nullptr);
    const QSize splash = frmSplash->frameGeometry().size();
    EXPECT_EQ(frmSplash->pos(), Window->frameGeometry().topLeft() + QPoint((Window->Width() - splash.width()) / 2,
                                                                            8 + (Window->Height() - splash.height()) / 2));
}

// About chosen again while its splash still shows: the newer splash replaces the older one, and each
// goes only when its own fade-out has ended.
TEST_F(MainWindowLifetime, ASecondAboutReplacesTheSplashAndEachGoesAfterItsOwnFadeOut) {
    FinishStartUp();
    Window->imgClosePropertiesCustomClick();
    QPointer<TfrmSplash> older = frmSplash;
    Window->imgClosePropertiesCustomClick();
    QPointer<TfrmSplash> newer = frmSplash;
    ASSERT_NE(older, newer);
    Window->SplashFadedOut(older);
    EXPECT_TRUE(older.isNull()) << "the older splash stays allocated";
    ASSERT_FALSE(newer.isNull()) << "the newer splash was freed while it showed";
    EXPECT_EQ(frmSplash, newer.data());
    Window->SplashFadedOut(newer);
    EXPECT_TRUE(newer.isNull());
    EXPECT_EQ(frmSplash, nullptr);
}

// Without the hook (here: no X display), keys of other applications never show: the command's hint
// says so where the user looks for them.
TEST_F(MainWindowLifetime, WithoutTheHookTheCommandsHintSaysWhyOtherApplicationsKeysDoNotShow) {
    ASSERT_FALSE(Window->Hooked());
    EXPECT_TRUE(Window->lblCommand->toolTip().contains(QStringLiteral("not seen"))) << Window->lblCommand->toolTip().toStdString();
    EXPECT_EQ(Window->lblCommand->text(), QStringLiteral("Command"));
}
