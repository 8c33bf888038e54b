/*
 * Tests finding the command bound to a key code and a set of modifier flags. The fixture's Find
 * asks the shipped key database and leaves the category it reports in Category, and Binding
 * fetches the binding a case expects. After a lookup the key list stays filtered to what matched.
 * The standalone tests build small tables in which two bindings share a key and flags, and check
 * that such a lookup answers nothing and lists both in one message box.
 */
#include "Felleskode/QtPrinters.h"
#include "FixtureTables.h"
#include "ShippedKeysFixture.h"
#include "VirtualKeys.h"

namespace {

// The key-name table names VK_NEXT PAGEDOWN, and that name still finds the binding spelled
// PageDown.
TEST_F(ShippedKeysTest, PageDownWithoutModifiersIsNamedByTheKeyNameTable) {
    const TKey_Kes* expected = Binding("PageDown");
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(expected->KeyName(), QStringLiteral("PageDown"));
    EXPECT_EQ(Find(VK_NEXT), expected->CommandName());
    EXPECT_EQ(Category, expected->Category());
    // The lookup leaves the key list filtered to its one match.
    ASSERT_EQ(Keys->Keys().Count(), 1);
    EXPECT_EQ(Keys->Keys().Items(0), expected);
}

TEST_F(ShippedKeysTest, TheModifierSetMustMatchExactlyWithSidesApart) {
    EXPECT_EQ(Find('Z', {"LCtrl"}), QStringLiteral("Time accelerate"));
    EXPECT_EQ(Category, QStringLiteral("General"));
    // Both Ctrl keys down is a different set from LCtrl alone, so nothing is found.
    EXPECT_EQ(Find('Z', {"LCtrl", "RCtrl"}), QString());
    const TKey_Kes* right = Binding("Z", {"RCtrl"});
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(Find('Z', {"RCtrl"}), right->CommandName());
    EXPECT_NE(right->CommandName(), QStringLiteral("Time accelerate"));
    EXPECT_TRUE(Boxes.Texts.isEmpty());
}

TEST_F(ShippedKeysTest, EveryBindingOfALetterIsFoundWithItsOwnFlags) {
    int tested = 0;
    for (TSDLItem* item : std::vector<TSDLItem*>(Keys->Keys().AllItems())) {
        auto* key = static_cast<TKey_Kes*>(item);
        // The codes of the letters A to Z equal the letters' own codes, so the name's character
        // can stand in for the key.
        if (key->KeyName().size() != 1 || key->KeyName()[0] < u'A' || key->KeyName()[0] > u'Z') continue;
        EXPECT_EQ(Find(quint16(key->KeyName()[0].unicode()), FlagsOf(*key)), key->CommandName()) << key->ID();
        EXPECT_EQ(Category, key->Category());
        ++tested;
    }
    EXPECT_GT(tested, 100);
}

TEST_F(ShippedKeysTest, AKeyWithoutBindingLeavesTheCategoryAsItWas) {
    // Seeded so that the test shows a miss writes no category.
    Category = QStringLiteral("kept");
    EXPECT_EQ(Find('Z', {"LCtrl", "LShift", "LAlt", "RAlt"}), QString());
    EXPECT_EQ(Category, QStringLiteral("kept"));
    EXPECT_EQ(Keys->Keys().Count(), 0);
    EXPECT_TRUE(Keys->Keys().Filtered());
}

TEST_F(ShippedKeysTest, AKeyWithNoNameAtAllFindsNothing) {
    // 0xE8 gets neither a character nor a table name, so there is no key name to look up.
    EXPECT_EQ(Find(0xE8), QString());
    EXPECT_TRUE(Boxes.Texts.isEmpty());
}

TEST_F(ShippedKeysTest, WithThePanelHiddenOnlyCommandAndCategoryAreAnswered) {
    // With the panel hidden, the lookup still answers command and category, but it starts no panel
    // timer and sets no current or pending key.
    Keys->PanelVisible = false;
    EXPECT_EQ(Find('Q', {"LShift", "LCtrl"}), Binding("Q", {"LShift", "LCtrl"})->CommandName());
    EXPECT_FALSE(Keys->PanelTimer().Enabled());
    EXPECT_EQ(Keys->CurrentKeyID(), 0);
    EXPECT_EQ(Keys->PendingKey(), nullptr);
    EXPECT_EQ(Find('Z', {"RAlt", "RWin"}), QString());
    Timers.Advance(5000);
    EXPECT_EQ(Keys->CurrentKeyID(), 0);
    EXPECT_TRUE(PictureReports.isEmpty());
    EXPECT_TRUE(Shown.isEmpty());
}

// Two bindings of one key and one modifier set.
TEST(FindCommandDuplicates, ShowOneMessageListingBothAndAnswerNothing) {
    FakeClock clock;
    FakeTimerFactory timers(clock);
    FakeMessageBox boxes;
    // Trim reset and Gear up share a key and flags once case is ignored: z against Z, and
    // lower-case reformers against mixed case.
    TFixtureTables tables = KeysOnly(
        {"key = 'Z'@ reformers = 'LCtrl'@ name = 'Time accelerate'@ category = 'General'",
         "key = 'Z'@ reformers = 'LShift'@ name = 'Time normal'@ category = 'General'",
         "key = 'Z'@ reformers = 'RAlt';'LCtrl';'RWin'@ name = 'Trim reset'@ category = 'Flight Control'",
         "key = 'z'@ reformers = 'lctrl';'ralt';'rwin'@ name = 'Gear up'@ category = 'Systems'"});
    tables.Set("VK_KEYS", {"VK_NEXT\t22\tPAGEDOWN"});
    TdmKeys keys(tables.Source());
    // Seeded so the test shows the command is cleared and the category is left alone.
    QString command = "x";
    QString category = "y";
    keys.PanelVisible = true;
    // The flags go LAlt, RAlt, LWin, RWin, LShift, RShift, LCtrl, RCtrl, so this asks for Z with
    // RAlt, RWin and LCtrl.
    keys.FindCommand('Z', false, true, false, true, false, false, true, false, command, category);
    EXPECT_EQ(command, QString());
    EXPECT_EQ(category, QStringLiteral("y"));
    ASSERT_EQ(boxes.Texts.size(), 1);
    // Each duplicate is listed as its category, its command and its quoted key as the table spells
    // it, then Shift, Alt, Ctrl and Win columns holding the side that is set.
    EXPECT_EQ(boxes.Texts[0],
              QString(26, u' ') +
                  "ERROR IN SHORTCUTS!!!\r\n\r\nPlease send printscreen of error to "
                  "\"support@kestrova-shortcuts.example\"\r\n\r\n\r\nDUPLICATED SHORTCUTS:\r\n\r\n"
                  "Flight Control-Trim reset-\"Z\"--RAlt-LCtrl-RWin\r\n\r\n"
                  "Systems-Gear up-\"z\"--RAlt-LCtrl-RWin\r\n\r\n");
    // A duplicate starts no panel timer and sets no current key.
    EXPECT_FALSE(keys.PanelTimer().Enabled());
    EXPECT_EQ(keys.CurrentKeyID(), 0);
}

// The box's own event loop goes on delivering keys, and each is looked up while the box is open.
TEST(FindCommandDuplicates, OpenOneMessageAtATime) {
    FakeClock clock;
    FakeTimerFactory timers(clock);
    FakeMessageBox boxes;
    TdmKeys keys(KeysOnly({"key = 'Z'@ reformers = 'LCtrl'@ name = 'One'@ category = 'C'",
                           "key = 'Z'@ reformers = 'LCtrl'@ name = 'Two'@ category = 'C'"})
                     .Source());
    QString command;
    QString category;
    const auto findZ = [&] {
        keys.FindCommand('Z', false, false, false, false, false, false, true, false, command, category);
    };
    bool lookedUpWhileShown = false;
    boxes.WhileShown = [&] {
        // The nested lookups run only for the first box; should one of them open a box, the hook
        // would otherwise run again inside it.
        if (lookedUpWhileShown) return;
        lookedUpWhileShown = true;
        for (int i = 0; i < 3; ++i)
            findZ();
    };
    findZ();
    EXPECT_TRUE(lookedUpWhileShown);
    // The three lookups made while the box was open opened no second box.
    EXPECT_EQ(boxes.Texts.size(), 1);
    EXPECT_EQ(command, QString());

    // Closed: the next report opens a box again.
    findZ();
    EXPECT_EQ(boxes.Texts.size(), 2);
}

TEST(FindCommandDuplicates, ListTheLeftSideWhenBothSidesAreSet) {
    FakeClock clock;
    FakeTimerFactory timers(clock);
    FakeMessageBox boxes;
    TdmKeys keys(KeysOnly({"key = 'A'@ reformers = 'LShift';'RShift'@ name = 'One'@ category = 'C'",
                           "key = 'A'@ reformers = 'RShift';'LShift'@ name = 'Two'@ category = 'C'"})
                     .Source());
    QString command;
    QString category;
    // LShift and RShift are both set; the two bindings list the same sides in other orders, so
    // they are duplicates.
    keys.FindCommand('A', false, false, false, false, true, true, false, false, command, category);
    ASSERT_EQ(boxes.Texts.size(), 1);
    // With both sides set, the Shift column shows LShift only.
    EXPECT_TRUE(boxes.Texts[0].endsWith("C-One-\"A\"-LShift---\r\n\r\nC-Two-\"A\"-LShift---\r\n\r\n"));
}

} // namespace
