/*
 * Tests the delayed loading of a panel picture for a found key binding. A successful Find makes
 * the binding current and pending and starts an 800 ms one-shot panel timer. When the timer fires,
 * the picture named after the binding's display category is loaded, reported through
 * PictureReports and recorded in Shown. Finding the same binding again, missing, or finding
 * another binding of the already loaded picture cancels or skips that load, on a timeline driven
 * by Timers.Advance. The last cases check LoadPanelPicture on its own and the rule that turns a
 * category into a picture name.
 */
#include "Felleskode/QtPrinters.h"
#include "Resources.h"
#include "ShippedKeysFixture.h"

namespace {

// Q with left Shift and left Ctrl has the finer category "Electrical Power Controls", which has a picture.
class PanelSchedule : public ShippedKeysTest {
protected:
    // Every PanelSchedule test starts with the panel visible, so Find schedules pictures; Power
    // stays null if the binding is absent, which the first test asserts.
    PanelSchedule() {
        Keys->PanelVisible = true;
        Power = Binding("Q", {"LShift", "LCtrl"});
    }
    QString FindPower() { return Find('Q', {"LShift", "LCtrl"}); }
    // Another binding with a picture of its own.
    TKey_Kes* OtherPanelBinding() const {
        // Scans the full key list, not just the filtered grid, and returns the first key whose
        // display category differs from Power's, whose upper-cased picture name is a shipped
        // resource, and whose key name is one letter A to Z, so that FindKey can reach it; it
        // returns nullptr if none fits.
        for (TSDLItem* item : Keys->Keys().AllItems()) {
            auto* key = static_cast<TKey_Kes*>(item);
            const QString name = PanelPictureName(key->DisplayCategory()).toUpper();
            if (key->DisplayCategory() != Power->DisplayCategory() && ResourceExists(name) &&
                key->KeyName().size() == 1 && key->KeyName()[0] >= u'A' && key->KeyName()[0] <= u'Z')
                return key;
        }
        return nullptr;
    }
    // Searches by the key's first character code and its modifier flags, so it only suits the
    // single-letter keys picked above.
    QString FindKey(const TKey_Kes& key) { return Find(quint16(key.KeyName()[0].unicode()), FlagsOf(key)); }

    TKey_Kes* Power = nullptr;
};

TEST_F(PanelSchedule, AFoundBindingLoadsItsPicture800msLater) {
    ASSERT_NE(Power, nullptr);
    ASSERT_EQ(Power->Category_Ekstra(), QStringLiteral("Electrical Power Controls"));
    EXPECT_EQ(FindPower(), Power->CommandName());
    EXPECT_EQ(Category, Power->Category()); // the main category, not the finer one
    // Find makes Power the current key and leaves it pending on the timer; the load itself waits.
    EXPECT_EQ(Keys->CurrentKeyID(), Power->ID());
    EXPECT_EQ(Keys->PendingKey(), Power);
    EXPECT_TRUE(Keys->PanelTimer().Enabled());
    EXPECT_EQ(Keys->PanelTimer().Interval(), 800);
    // Meanwhile Keys shows the binding's finer category, remembered for the grid.
    ASSERT_GT(Keys->Keys().Count(), 1);
    for (int i = 0; i < Keys->Keys().Count(); ++i)
        EXPECT_EQ(static_cast<TKey_Kes*>(Keys->Keys().Items(i))->Category_Ekstra(), Power->Category_Ekstra());
    // The saved filter is one Name=Value line ending in CR LF.
    EXPECT_EQ(Keys->SavedFilter(), QStringLiteral("Category_Ekstra=Electrical Power Controls\r\n"));

    // At 799 ms nothing has fired yet; the 800th ms fires the timer and reports the picture as
    // loaded.
    Timers.Advance(799);
    EXPECT_TRUE(PictureReports.isEmpty());
    Timers.Advance(1);
    EXPECT_EQ(PictureReports, QList<bool>{true});
    ASSERT_EQ(Shown.size(), 1);
    // The resource is looked up by the upper-cased name, while CurrentPicture keeps
    // PanelPictureName's case.
    EXPECT_EQ(Shown[0], LoadResource("ELECTRICAL_POWER_CONTROLS"));
    EXPECT_EQ(Keys->CurrentPicture(), QStringLiteral("Electrical_Power_Controls"));
    EXPECT_FALSE(Keys->PanelTimer().Enabled());
    // The timer is one-shot: five more seconds bring no second report.
    Timers.Advance(5000);
    EXPECT_EQ(PictureReports.size(), 1);
}

TEST_F(PanelSchedule, TheSameBindingReportedAgainCancelsItsLoad) {
    FindPower();
    Timers.Advance(400);
    // A second Find of the pending binding 400 ms in disables the timer instead of restarting it,
    // and the third Find later schedules nothing either, so no picture is ever reported.
    FindPower();
    EXPECT_FALSE(Keys->PanelTimer().Enabled());
    Timers.Advance(2000);
    FindPower();
    Timers.Advance(2000);
    EXPECT_TRUE(PictureReports.isEmpty());
    EXPECT_TRUE(Shown.isEmpty());

    // A binding of a different picture still schedules and loads normally after the cancelled one.
    TKey_Kes* other = OtherPanelBinding();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(FindKey(*other), other->CommandName());
    EXPECT_EQ(Keys->PendingKey(), other);
    Timers.Advance(800);
    EXPECT_EQ(PictureReports, QList<bool>{true});
    EXPECT_EQ(Keys->CurrentPicture(), PanelPictureName(other->DisplayCategory()));
}

TEST_F(PanelSchedule, AMissAfterAHitHidesAtOnceAndCancelsThePendingPicture) {
    FindPower();
    Timers.Advance(300);
    // Find returns an empty name for Z with both Ctrl keys, and the miss reports false at once,
    // without waiting for the timer.
    EXPECT_EQ(Find('Z', {"LCtrl", "RCtrl"}), QString());
    EXPECT_EQ(PictureReports, QList<bool>{false});
    EXPECT_EQ(Keys->CurrentKeyID(), -1);
    EXPECT_EQ(Keys->CurrentPicture(), QString());
    EXPECT_EQ(Keys->Keys().Count(), 0);
    EXPECT_FALSE(Keys->PanelTimer().Enabled());
    // The previous key's picture never turns up beside the miss.
    Timers.Advance(5000);
    EXPECT_EQ(PictureReports, QList<bool>{false});
    EXPECT_TRUE(Shown.isEmpty());
    // After a miss the same binding schedules again, and its picture loads.
    FindPower();
    EXPECT_TRUE(Keys->PanelTimer().Enabled());
    Timers.Advance(800);
    EXPECT_EQ(PictureReports, (QList<bool>{false, true}));
    EXPECT_EQ(Shown.size(), 1);
}

TEST_F(PanelSchedule, AnotherBindingOfTheLoadedPictureCausesNoCallBack) {
    FindPower();
    Timers.Advance(800);
    TKey_Kes* sibling = nullptr;
    // Keeps the last other single-letter binding that shares Power's display category, so its
    // picture is the one already shown.
    for (TSDLItem* item : Keys->Keys().AllItems()) {
        auto* key = static_cast<TKey_Kes*>(item);
        if (key != Power && key->DisplayCategory() == Power->DisplayCategory() &&
            key->KeyName().size() == 1 && key->KeyName()[0] >= u'A' && key->KeyName()[0] <= u'Z')
            sibling = key;
    }
    ASSERT_NE(sibling, nullptr);
    EXPECT_EQ(FindKey(*sibling), sibling->CommandName());
    // Even after a full 800 ms there is no second report and no second load.
    Timers.Advance(800);
    EXPECT_EQ(PictureReports, QList<bool>{true});
    EXPECT_EQ(Shown.size(), 1);
}

TEST_F(PanelSchedule, ACategoryWithoutPictureHidesTheViewerSilentlyOnce) {
    // General has no picture resource: after the delay the load reports false, still records
    // General as the current picture, and shows neither a message box nor a picture.
    EXPECT_EQ(Find('Z', {"LCtrl"}), QStringLiteral("Time accelerate"));
    Timers.Advance(800);
    EXPECT_EQ(PictureReports, QList<bool>{false});
    EXPECT_EQ(Keys->CurrentPicture(), QStringLiteral("General"));
    EXPECT_TRUE(Boxes.Texts.isEmpty());
    EXPECT_TRUE(Shown.isEmpty());

    TKey_Kes* other = nullptr;
    for (TSDLItem* item : Keys->Keys().AllItems()) {
        auto* key = static_cast<TKey_Kes*>(item);
        if (key->DisplayCategory() == QStringLiteral("General") && key->CommandName() != "Time accelerate" &&
            key->KeyName().size() == 1 && key->KeyName()[0] >= u'A' && key->KeyName()[0] <= u'Z')
            other = key;
    }
    ASSERT_NE(other, nullptr);
    // A second General binding brings no second false report, because its picture is already the
    // current one.
    FindKey(*other);
    Timers.Advance(800);
    EXPECT_EQ(PictureReports, QList<bool>{false});
}

TEST_F(PanelSchedule, TheMainCategoryFiltersWhenThereIsNoFinerOne) {
    const TKey_Kes* accelerate = Binding("Z", {"LCtrl"});
    ASSERT_TRUE(accelerate->Category_Ekstra().isEmpty());
    // With Category_Ekstra empty, the filter falls back to the main category, in the same
    // Name=Value CR LF form.
    Find('Z', {"LCtrl"});
    EXPECT_EQ(Keys->SavedFilter(), QStringLiteral("Category=General\r\n"));
    for (int i = 0; i < Keys->Keys().Count(); ++i)
        EXPECT_EQ(static_cast<TKey_Kes*>(Keys->Keys().Items(i))->Category(), QStringLiteral("General"));
}

TEST_F(PanelSchedule, HidingThePanelStopsSchedulingButNotAPendingLoad) {
    FindPower();
    // With the panel hidden, the Find of Z does not replace the pending Power binding, and the
    // timer already running still loads Power's picture.
    Keys->PanelVisible = false;
    Find('Z', {"LCtrl"});
    EXPECT_EQ(Keys->PendingKey(), Power);
    Timers.Advance(800);
    EXPECT_EQ(PictureReports, QList<bool>{true});
}

TEST_F(ShippedKeysTest, LoadPanelPictureReportsWhatItCould) {
    // With a listener set, each call reports at once: false for no key, and false again when there
    // is no viewer.
    Keys->LoadPanelPicture(nullptr);
    EXPECT_EQ(PictureReports, QList<bool>{false});
    TKey_Kes* power = Binding("Q", {"LShift", "LCtrl"});
    Keys->Viewer = nullptr; // no viewer to show it in
    Keys->LoadPanelPicture(power);
    EXPECT_EQ(PictureReports, (QList<bool>{false, false}));
    // With OnPanelPicture cleared nothing is reported, and firing the timer with nothing pending
    // adds no report either.
    Keys->OnPanelPicture = nullptr;
    Keys->LoadPanelPicture(nullptr);
    Keys->PanelTimerTimer(); // nothing pending
    EXPECT_EQ(PictureReports.size(), 2);
}

struct TPictureNameCase {
    const char* Category;
    const char* Name;
};

class PanelPictureNameTest : public ::testing::TestWithParam<TPictureNameCase> {};

TEST_P(PanelPictureNameTest, FollowsTheFourReplacements) {
    EXPECT_EQ(PanelPictureName(QString::fromLatin1(GetParam().Category)),
              QString::fromLatin1(GetParam().Name));
}

// The cases fix these outcomes: a single space or a hyphen becomes an underscore, and an & with no
// spaces around it is kept. Two spaces vanish, while three leave one underscore. The separators in
// Radio & Data - Panel collapse to single underscores, and an empty category gives an empty name.
INSTANTIATE_TEST_SUITE_P(Names, PanelPictureNameTest,
                         ::testing::Values(TPictureNameCase{"Electrical Power Controls",
                                                            "Electrical_Power_Controls"},
                                           TPictureNameCase{"Radio & Data - Panel", "Radio_Data_Panel"},
                                           TPictureNameCase{"Fuel ", "Fuel_"}, TPictureNameCase{"A-B", "A_B"},
                                           TPictureNameCase{"A  B", "AB"}, TPictureNameCase{"A   B", "A_B"},
                                           TPictureNameCase{"A&B", "A&B"},
                                           TPictureNameCase{"General", "General"}, TPictureNameCase{"", ""}));

} // namespace
