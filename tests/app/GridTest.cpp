// The key browser on "Panel Keys" with the shipped key tables: what it lists and opens, how the
// mouse switches it, which row is highlighted, and what a double-clicked command posts.
#include "DesignFonts.h"
#include "KeyGrid.h"
#include "KeyGridModel.h"
#include "MainWindowFixture.h"
#include "PictureImage.h"
#include "PreparedTextLabel.h"
#include "Resources.h"
#include "VirtualKeys.h"
#include "dmGridDataSource.h"
#include "dmKeys.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeTimer.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Bindings of a category of their own, added to the shipped ones where a case needs what the
// shipped table avoids (both sides of a modifier, unknown key names).
const char TestBindings[] =
    "key = 'F9'@ reformers = 'LShift;RShift;LCtrl;RCtrl;LAlt;RAlt;LWin;RWin'@ name = 'Both sides of "
    "everything'@ "
    "category = 'Grid Test'\n"
    "key = 'F9'@ reformers = 'RShift;RCtrl;RAlt;RWin'@ name = 'Right side of everything'@ category = 'Grid "
    "Test'\n"
    "key = 'W'@ reformers = 'LShift;RCtrl'@ name = 'Mixed sides'@ category = 'Grid Test'\n"
    "key = 'NoSuchKey'@ name = 'Unknown key name'@ category = 'Grid Test'\n"
    "key = ';'@ name = 'Semicolon'@ category = 'Grid Test'\n"
    "key = 'F9'@ name = 'No modifiers, and a command name far too long to be shown whole in its column'@ "
    "category = 'Grid Test'\n";

// Stands for the main window: keeps what is posted to it.
class TMessageRecorder final : public QObject {
public:
    // Every TMessageEvent posted to this object, in arrival order. Tests read it after
    // sendPostedEvents has delivered the queue.
    std::vector<MSG> Messages;

protected:
    // Posted events reach customEvent; custom events of any other type are ignored.
    void customEvent(QEvent* event) override {
        if (event->type() == TMessageEvent::Type())
            Messages.push_back(static_cast<TMessageEvent*>(event)->Msg());
    }
};

// Collects the model tester's complaints instead of printing them.
class TWarningCollector {
public:
    // Installs collect for the object's lifetime, and the destructor puts back whatever handler
    // was active before.
    TWarningCollector() { FPrevious = qInstallMessageHandler(&TWarningCollector::collect); }
    ~TWarningCollector() { qInstallMessageHandler(FPrevious); }
    TWarningCollector(const TWarningCollector&) = delete;
    TWarningCollector& operator=(const TWarningCollector&) = delete;
    // A function-local static, because collect is a plain function pointer with no object to write
    // to. It keeps its contents across tests, so callers clear it first.
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug and info lines are dropped; warnings and worse, where the model tester's Warning
        // mode reports, are kept.
        if (type != QtDebugMsg && type != QtInfoMsg) Messages().append(text);
    }
    QtMessageHandler FPrevious;
};

// Whether a pixel of rect passes test: text of a colour drawn there.
template <typename TPixelTest> bool HasPixel(const QImage& image, const QRect& rect, TPixelTest test) {
    // Scans inclusively, because QRect's bottom() and right() are the last row and column inside
    // the rect. Stops at the first match.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (test(image.pixelColor(x, y))) return true;
    return false;
}
// Strong blue with little red or green, which the selected style's (0, 0, 0x80) text colour meets.
bool IsNavy(const QColor& c) {
    return c.blue() > 90 && c.red() < 50 && c.green() < 50;
}
// Every channel under 90: black text passes, but white background and navy, with its blue of 128,
// do not.
bool IsDark(const QColor& c) {
    return c.blue() < 90 && c.red() < 90 && c.green() < 90;
}

class KeyGridTest : public ::testing::Test {
protected:
    // The key database loads through a lambda that appends the fixture's extra bindings to the
    // KES_KEYS table after a newline. The shipped lines therefore parse unchanged and the test
    // category joins them. The host routes the grid's refresh requests back into Refresh, counting
    // them, and records every modifier set the grid reports. The grid is shown at a fixed size so
    // cell rects and rendering are real.
    void SetUp() override {
        RegisterDesignFonts();
        const QByteArray extra = ExtraBindings();
        // extra is captured by value because the loader outlives SetUp's local.
        Keys = std::make_unique<TdmKeys>([extra](const QString& name) {
            QByteArray table = LoadResource(name);
            if (name == QLatin1String("KES_KEYS") && !extra.isEmpty()) table += "\n" + extra;
            return table;
        });
        Grid = std::make_unique<TKeyGrid>();
        // host is moved into the grid. Its Keys and Window pointers must stay valid for as long as
        // the grid lives.
        TKeyGridHost host;
        host.Keys = Keys.get();
        host.RefreshGrid = [this] {
            ++Refreshes;
            Refresh();
        };
        host.SetModifiers = [this](const TModifierSet& modifiers) { ModifierSets.push_back(modifiers); };
        host.Window = &Window;
        Grid->SetHost(std::move(host));
        Grid->resize(752, 560);
        Grid->show();
    }

    // An empty result means shipped tables only; the loader tests it with isEmpty.
    virtual QByteArray ExtraBindings() const { return {}; }

    void Refresh() { Grid->RefreshGrid(CategoryDS, KeysDS); }

    // What the key database leaves behind when it found a command of this category with the panel
    // visible, followed by the grid's reload.
    void ShowCategory(const QString& category) {
        Keys->FilterByCategory(category, true, true);
        Refresh();
    }

    QAbstractItemModel& View() const { return *Grid->model(); }
    int Rows() const { return View().rowCount(); }
    QString Text(const QModelIndex& index) const { return index.data().toString(); }

    QStringList CategoryTexts() const {
        QStringList texts;
        for (int row = 0; row < Rows(); ++row)
            texts << Text(View().index(row, 0));
        return texts;
    }
    // Adds one for each top-level row whose expanded flag is set; a bool adds as 0 or 1.
    int ExpandedRows() const {
        int expanded = 0;
        for (int row = 0; row < Rows(); ++row)
            expanded += Grid->isExpanded(View().index(row, 0));
        return expanded;
    }
    // A linear search by text in column 0. It returns an invalid index when no row matches, which
    // the tests' ASSERTs catch.
    QModelIndex CategoryRow(const QString& category) const {
        for (int row = 0; row < Rows(); ++row)
            if (Text(View().index(row, 0)) == category) return View().index(row, 0);
        return {};
    }
    // The row of a command among the opened categories.
    QModelIndex CommandRow(const QString& command) const {
        // Collapsed categories are skipped, so a command is found only where its category is open.
        for (int row = 0; row < Rows(); ++row) {
            const QModelIndex category = View().index(row, 0);
            if (!Grid->isExpanded(category)) continue;
            for (int child = 0; child < View().rowCount(category); ++child)
                if (Text(View().index(child, 0, category)) == command)
                    return View().index(child, 0, category);
        }
        return {};
    }

    // Clicks the centre of the cell rect the grid reports, in viewport coordinates, with no
    // keyboard modifiers.
    void Click(Qt::MouseButton button, const QModelIndex& over) {
        QTest::mouseClick(Grid->viewport(), button, {}, Grid->CellRect(over).center());
    }
    void DoubleClick(QPoint at) { QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, at); }

    // Grid is declared last so it is destroyed first, while the clock, timers, Keys and Window
    // that its host and timers point at still exist.
    FakeClock Clock;
    FakeTimerFactory Timers{Clock};
    FakeMessageBox Boxes;
    std::unique_ptr<TdmKeys> Keys;
    std::unique_ptr<TViewCategoryDS> CategoryDS;
    std::unique_ptr<TViewKeysDS> KeysDS;
    TMessageRecorder Window;
    std::vector<TModifierSet> ModifierSets;
    // Counts only refreshes the grid asked for through the host, not the fixture's own Refresh
    // calls.
    int Refreshes = 0;
    std::unique_ptr<TKeyGrid> Grid;
};

class KeyGridWithTestBindings : public KeyGridTest {
protected:
    QByteArray ExtraBindings() const override { return TestBindings; }
};

// --- what the grid lists ---------------------------------------------------------------------------

// Where a right click lands: the empty rows' area, or the category column's header, which says
// "(Right click for all keys)".
struct TRightClickPlace {
    const char* Name;
    // Picks, from a grid, the widget that receives the right click.
    QWidget* (*Target)(TKeyGrid&);
};

class KeyGridRightClickBeforeAnyKey : public KeyGridTest,
                                      public ::testing::WithParamInterface<TRightClickPlace> {};

// Before any key is shown, the grid is empty and shows its placeholder. A right click in either
// place lists all 54 shipped categories, all collapsed, and clears both Keys' filter and the
// placeholder.
TEST_P(KeyGridRightClickBeforeAnyKey, ListsEveryCategoryNoneOpened) {
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Grid->EmptyText(), "<No keys>");

    QWidget* target = GetParam().Target(*Grid);
    QTest::mouseClick(target, Qt::RightButton, {}, target->rect().center());

    EXPECT_EQ(Rows(), 54);
    EXPECT_EQ(ExpandedRows(), 0);
    EXPECT_FALSE(Keys->KeysFiltered());
    EXPECT_EQ(Grid->EmptyText(), "");
}

// The last argument names each instance after Name, so failures read as Rows or Header.
INSTANTIATE_TEST_SUITE_P(
    Places, KeyGridRightClickBeforeAnyKey,
    ::testing::Values(TRightClickPlace{"Rows", [](TKeyGrid& grid) { return grid.viewport(); }},
                      TRightClickPlace{"Header", [](TKeyGrid& grid) { return grid.header()->viewport(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Flight Control holds 30 commands in the shipped tables.
TEST_F(KeyGridTest, AShownCommandsCategoryIsListedAloneAndOpened) {
    ShowCategory(QStringLiteral("Flight Control"));

    ASSERT_EQ(CategoryTexts(), QStringList{"Flight Control"});
    const QModelIndex category = View().index(0, 0);
    EXPECT_TRUE(Grid->isExpanded(category));
    EXPECT_EQ(View().rowCount(category), 30);
    EXPECT_TRUE(CommandRow(QStringLiteral("Pedal left")).isValid());
}

TEST_F(KeyGridTest, ALookUpThatFoundNothingLeavesNoKeys) {
    ShowCategory(QStringLiteral("Flight Control"));
    QString command, category;
    Keys->PanelVisible = true;
    // This combination is bound nowhere, so the look-up filters Keys to nothing and the next
    // reload shows the placeholder again.
    Keys->FindCommand(VK_F12, false, false, false, false, true, true, true, true, command, category);
    Refresh();

    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Grid->EmptyText(), "<No keys>");
}

// Compares against a case-insensitive sort of the same texts, so the grid's order must follow that
// collation at both levels: 54 categories, and View's 71 commands.
TEST_F(KeyGridTest, BothViewsAreSortedAscendingByTheirFirstColumn) {
    Keys->SetCategoryFilter(false);
    Refresh();
    QStringList categories = CategoryTexts();
    ASSERT_EQ(categories.size(), 54);
    QStringList sorted = categories;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(categories, sorted);

    ShowCategory(QStringLiteral("View"));
    const QModelIndex view = View().index(0, 0);
    QStringList commands;
    for (int row = 0; row < View().rowCount(view); ++row)
        commands << Text(View().index(row, 0, view));
    ASSERT_EQ(commands.size(), 71);
    sorted = commands;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(commands, sorted);
}

// PanelVisible is left unset here. No Refresh follows the look-up, so hasChildren must reflect
// Keys' current filter, not what was last loaded.
TEST_F(KeyGridTest, ACategoryShowsNoExpandButtonWhileKeysShowsNoBindings) {
    Keys->SetCategoryFilter(false);
    Refresh();
    ASSERT_TRUE(View().hasChildren(View().index(0, 0)));
    // A look-up with the panel hidden leaves Keys filtered to a key combination bound nowhere.
    QString command, category;
    Keys->FindCommand(VK_F12, false, false, false, false, true, true, true, true, command, category);

    for (int row = 0; row < Rows(); ++row)
        EXPECT_FALSE(View().hasChildren(View().index(row, 0))) << row;
}

// Runs one tester on the source model and one on the sorted model, in Warning mode so that the
// collector gathers their complaints. The steps cover a reload from one category to all, opening a
// child level, and a reload back. The inner scope ends the testers before the collected list is
// checked.
TEST_F(KeyGridTest, TheModelAnswersConsistentlyAtBothLevels) {
    TWarningCollector warnings;
    TWarningCollector::Messages().clear();
    ShowCategory(QStringLiteral("Systems"));
    {
        QAbstractItemModelTester source(&Grid->Model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        QAbstractItemModelTester sorted(&Grid->SortModel(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        Keys->SetCategoryFilter(false);
        Refresh();
        Grid->expand(CategoryRow(QStringLiteral("General")));
        Keys->SetCategoryFilter(true);
        Refresh();
    }
    EXPECT_EQ(TWarningCollector::Messages(), QStringList());
}

// --- the mouse ------------------------------------------------------------------------------------

TEST_F(KeyGridTest, ARightClickOverEitherViewSwitchesBetweenTheCategoryAndAll) {
    ShowCategory(QStringLiteral("Flight Control"));

    // A right click over a command row lists all 54 categories, every one closed.
    Click(Qt::RightButton, CommandRow(QStringLiteral("Pedal left")));
    EXPECT_EQ(Rows(), 54);
    EXPECT_EQ(ExpandedRows(), 0);

    // A second right click, now over another category, goes back to the shown category alone and
    // opened. Each switch is one refresh the grid asked for, hence 2.
    Click(Qt::RightButton, CategoryRow(QStringLiteral("Systems")));
    EXPECT_EQ(CategoryTexts(), QStringList{"Flight Control"});
    EXPECT_EQ(ExpandedRows(), 1);
    EXPECT_EQ(Refreshes, 2);
}

// Opening View filters Keys to View, yet the next right click still lists every category rather
// than returning to the shown one. Only the click after that goes back to Flight Control.
TEST_F(KeyGridTest, AfterACategoryWasOpenedInTheFullListARightClickListsAllAgain) {
    ShowCategory(QStringLiteral("Flight Control"));
    Click(Qt::RightButton, View().index(0, 0));
    Grid->expand(CategoryRow(QStringLiteral("View")));
    // The opened category asked for its commands, which filtered Keys to it.
    ASSERT_GT(View().rowCount(CategoryRow(QStringLiteral("View"))), 0);

    Click(Qt::RightButton, CategoryRow(QStringLiteral("General")));
    EXPECT_EQ(Rows(), 54);

    Click(Qt::RightButton, CategoryRow(QStringLiteral("General")));
    EXPECT_EQ(CategoryTexts(), QStringList{"Flight Control"});
}

// Expanding a category in the full list must not shrink the top level to it. View is scrolled to
// the top before rendering so its second command is on screen, where it must be drawn in dark
// text.
TEST_F(KeyGridTest, ACategoryOpenedInTheFullListLeavesEveryCategoryListed) {
    Keys->SetCategoryFilter(false);
    Refresh();
    const QStringList all = CategoryTexts();
    const QModelIndex view = CategoryRow(QStringLiteral("View"));
    Grid->expand(view);
    Grid->scrollTo(view, QAbstractItemView::PositionAtTop);
    QImage image(Grid->size(), QImage::Format_RGB32);
    Grid->render(&image);

    EXPECT_EQ(CategoryTexts(), all);
    EXPECT_EQ(View().rowCount(CategoryRow(QStringLiteral("View"))), 71);
    EXPECT_TRUE(CommandRow(QStringLiteral("Cockpit view")).isValid());
    EXPECT_TRUE(HasPixel(image, Grid->CellRect(View().index(1, 0, view)).translated(Grid->viewport()->pos()),
                         IsDark));
}

class KeyGridOtherButtons : public KeyGridTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(KeyGridOtherButtons, ChangeNothingInEitherState) {
    for (const bool filtered : {true, false}) {
        SCOPED_TRACE(filtered ? "one category" : "every category");
        ShowCategory(QStringLiteral("Flight Control"));
        // The unfiltered state is reached by a right click from the shown category.
        if (!filtered) Click(Qt::RightButton, View().index(0, 0));
        const QStringList before = CategoryTexts();
        const int expanded = ExpandedRows();
        const int refreshes = Refreshes;
        const bool keysFiltered = Keys->KeysFiltered();

        Click(GetParam(), View().index(0, 0));
        // Both a real click and a direct call to the mouse-up handler are tried, so neither path
        // may act on a button other than the right one.
        Grid->viewKeysMouseUp(GetParam());

        EXPECT_EQ(CategoryTexts(), before);
        EXPECT_EQ(ExpandedRows(), expanded);
        EXPECT_EQ(Refreshes, refreshes);
        EXPECT_EQ(Keys->KeysFiltered(), keysFiltered);
    }
}

INSTANTIATE_TEST_SUITE_P(LeftAndMiddle, KeyGridOtherButtons,
                         ::testing::Values(Qt::LeftButton, Qt::MiddleButton));

// --- the command view's columns ---------------------------------------------------------------------

struct TColumnsCase {
    const char* Command;
    const char* Key;
    const char* Shift;
    const char* Ctrl;
    const char* Alt;
    const char* Win;
};

class KeyGridColumns : public KeyGridWithTestBindings, public ::testing::WithParamInterface<TColumnsCase> {};

// Columns 1 to 5 are key, Shift, Ctrl, Alt and Win. A binding naming both sides shows the left
// name; a modifier the binding lacks leaves its column empty.
TEST_P(KeyGridColumns, TheLeftKeyWinsWhereABindingNamesBothSides) {
    ShowCategory(QStringLiteral("Grid Test"));
    const QModelIndex row = CommandRow(GetParam().Command);
    ASSERT_TRUE(row.isValid());
    const QStringList columns = {Text(row.siblingAtColumn(1)), Text(row.siblingAtColumn(2)),
                                 Text(row.siblingAtColumn(3)), Text(row.siblingAtColumn(4)),
                                 Text(row.siblingAtColumn(5))};
    EXPECT_EQ(columns, (QStringList{GetParam().Key, GetParam().Shift, GetParam().Ctrl, GetParam().Alt,
                                    GetParam().Win}));
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, KeyGridColumns,
    ::testing::Values(TColumnsCase{"Both sides of everything", "F9", "LShift", "LCtrl", "LAlt", "LWin"},
                      TColumnsCase{"Right side of everything", "F9", "RShift", "RCtrl", "RAlt", "RWin"},
                      TColumnsCase{"Mixed sides", "W", "LShift", "RCtrl", "", ""},
                      TColumnsCase{"Semicolon", ";", "", "", "", ""}));

// ClippedText returns a cell's full text only when the text doesn't fit its column. The long name
// doesn't fit, while Semicolon and the Grid Test category cell do. A tooltip help event at the
// clipped cell's centre must show the same text.
TEST_F(KeyGridWithTestBindings, AClippedCellHintsItsFullTextAndAWholeOneNothing) {
    ShowCategory(QStringLiteral("Grid Test"));
    const QString longName =
        QStringLiteral("No modifiers, and a command name far too long to be shown whole in its column");
    const QModelIndex clipped = CommandRow(longName);
    const QModelIndex whole = CommandRow(QStringLiteral("Semicolon"));
    ASSERT_TRUE(clipped.isValid() && whole.isValid());

    EXPECT_EQ(Grid->ClippedText(clipped), longName);
    EXPECT_EQ(Grid->ClippedText(whole), "");
    EXPECT_EQ(Grid->ClippedText(View().index(0, 0)), "");

    const QPoint at = Grid->CellRect(clipped).center();
    QHelpEvent help(QEvent::ToolTip, at, Grid->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(Grid->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), longName);
    // Hidden so the tooltip doesn't carry over into later tests.
    QToolTip::hideText();
}

// --- a double click ---------------------------------------------------------------------------------

struct TDoubleClickCase {
    const char* Category;
    const char* Command;
    quint16 PostedKey;
    TModifierSet Modifiers;
};

// Sets each bool member named by a member pointer. An empty list leaves the set as constructed,
// which the no-modifier cases compare against.
TModifierSet Set(std::initializer_list<bool TModifierSet::*> flags) {
    TModifierSet set;
    for (bool TModifierSet::*flag : flags)
        set.*flag = true;
    return set;
}

class KeyGridDoubleClick : public KeyGridWithTestBindings,
                           public ::testing::WithParamInterface<TDoubleClickCase> {};

// A double click on a command's key cell reports the binding's modifiers once through
// SetModifiers. It then posts one WM_KEYDOWN with lParam 0 to Window, which sendPostedEvents
// delivers before the checks.
TEST_P(KeyGridDoubleClick, PostsTheKeyToTheWindowWithExactlyTheBindingsFlags) {
    ShowCategory(GetParam().Category);
    const QModelIndex row = CommandRow(GetParam().Command);
    ASSERT_TRUE(row.isValid());

    DoubleClick(Grid->CellRect(row.siblingAtColumn(1)).center());
    QCoreApplication::sendPostedEvents(&Window);

    ASSERT_EQ(ModifierSets.size(), 1u);
    EXPECT_EQ(ModifierSets[0], GetParam().Modifiers);
    ASSERT_EQ(Window.Messages.size(), 1u);
    EXPECT_EQ(Window.Messages[0].message, WM_KEYDOWN);
    EXPECT_EQ(Window.Messages[0].wParam, GetParam().PostedKey);
    EXPECT_EQ(Window.Messages[0].lParam, 0);
}

// A key name the tables can't map still posts, with key 0 and no modifiers.
INSTANTIATE_TEST_SUITE_P(
    Bindings, KeyGridDoubleClick,
    ::testing::Values(
        // An upper-case letter: its key, without the layout's shift flag for the capital.
        TDoubleClickCase{"General", "Time accelerate", 0x5A, Set({&TModifierSet::LCtrl})},
        // Left Shift with right Ctrl: a set no key presses can make.
        TDoubleClickCase{"Grid Test", "Mixed sides", 0x57,
                         Set({&TModifierSet::LShift, &TModifierSet::RCtrl})},
        TDoubleClickCase{"Flight Control", "Collective decrease fast", VK_NEXT, Set({&TModifierSet::LShift})},
        // Right Win has no flag of the window's.
        TDoubleClickCase{"Grid Test", "Right side of everything", VK_F9,
                         Set({&TModifierSet::RShift, &TModifierSet::RCtrl, &TModifierSet::RAlt})},
        TDoubleClickCase{"Grid Test", "Semicolon", VK_OEM_1, {}},
        TDoubleClickCase{"Grid Test", "Unknown key name", 0, {}}));

// Neither a double click two pixels below the top of the first command's visual rect nor one on
// the category cell may post anything or report modifiers.
TEST_F(KeyGridTest, ADoubleClickOffTheCommandsPostsNothing) {
    ShowCategory(QStringLiteral("Flight Control"));
    const QModelIndex first = View().index(0, 0, View().index(0, 0));
    const QRect header = Grid->visualRect(first);

    DoubleClick({header.center().x(), header.top() + 2}); // the command view's header
    DoubleClick(Grid->CellRect(View().index(0, 0)).center());
    QCoreApplication::sendPostedEvents(&Window);

    EXPECT_TRUE(Window.Messages.empty());
    EXPECT_TRUE(ModifierSets.empty());
}

// --- the highlight ----------------------------------------------------------------------------------

struct THighlightCase {
    const char* Name;
    quint16 VK;
    bool LShift, LCtrl;
    const char* Highlighted; // empty: none
};

class KeyGridHighlight : public KeyGridTest, public ::testing::WithParamInterface<THighlightCase> {};

// Looks up a key with the panel visible, then lists every category. Exactly the found command's
// category must answer cxStyle_Selected and contain navy pixels; every other row must answer a
// null style and contain none. When the look-up finds nothing, no row is highlighted.
TEST_P(KeyGridHighlight, OnlyTheCategoryOfTheLastCommandShownWithThePanelIsDrawnSelected) {
    const THighlightCase& c = GetParam();
    Keys->PanelVisible = true;
    QString command, category;
    Keys->FindCommand(c.VK, false, false, false, false, c.LShift, false, c.LCtrl, false, command, category);
    Keys->SetCategoryFilter(false);
    Refresh();
    // Tall enough for all 54 categories at up to 40 pixels a row, so each is inside the rendered
    // image.
    Grid->resize(752, 54 * 40);
    QImage image(Grid->size(), QImage::Format_RGB32);
    Grid->render(&image);

    int highlighted = 0;
    for (int row = 0; row < Rows(); ++row) {
        const QModelIndex index = View().index(row, 0);
        const bool expected = Text(index) == QLatin1String(c.Highlighted);
        EXPECT_EQ(Grid->ContentStyle(index), expected ? &Grid->cxStyle_Selected : nullptr)
            << Text(index).toStdString();
        const QRect cell = Grid->CellRect(index).translated(Grid->viewport()->pos());
        EXPECT_EQ(HasPixel(image, cell, IsNavy), expected) << Text(index).toStdString();
        highlighted += expected;
    }
    EXPECT_EQ(highlighted, QString(c.Highlighted).isEmpty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, KeyGridHighlight,
                         ::testing::Values(THighlightCase{"MainCategory", 0x5A, false, true, "General"},
                                           THighlightCase{"FinerCategory", 0x51, true, true,
                                                          "Electrical Power Controls"},
                                           THighlightCase{"NothingFound", VK_F12, true, true, ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

// General starts selected. Once opening View has refiltered Keys, no category, General included,
// answers the selected style.
TEST_F(KeyGridTest, NoCategoryIsDrawnSelectedWhileAnotherIsOpenInTheFullList) {
    Keys->PanelVisible = true;
    QString command, category;
    Keys->FindCommand(0x5A, false, false, false, false, false, false, true, false, command, category);
    Keys->SetCategoryFilter(false);
    Refresh();
    const QModelIndex general = CategoryRow(QStringLiteral("General"));
    ASSERT_EQ(Grid->ContentStyle(general), &Grid->cxStyle_Selected);

    // Opening another category asks for its commands, which leaves Keys filtered to it.
    Grid->expand(CategoryRow(QStringLiteral("View")));
    ASSERT_GT(View().rowCount(CategoryRow(QStringLiteral("View"))), 0);

    for (int row = 0; row < Rows(); ++row)
        EXPECT_EQ(Grid->ContentStyle(View().index(row, 0)), nullptr)
            << Text(View().index(row, 0)).toStdString();
}

// Only the top-level row of the found category is styled; its command rows answer a null style.
// The selected style is bold 11-pixel Tahoma in navy.
TEST_F(KeyGridTest, CommandRowsAlwaysUseTheDefaultStyle) {
    Keys->PanelVisible = true;
    QString command, category;
    Keys->FindCommand(0x5A, false, false, false, false, false, false, true, false, command, category);
    Refresh();
    const QModelIndex general = View().index(0, 0);
    ASSERT_EQ(Text(general), "General");
    ASSERT_EQ(Grid->ContentStyle(general), &Grid->cxStyle_Selected);
    for (int row = 0; row < View().rowCount(general); ++row)
        EXPECT_EQ(Grid->ContentStyle(View().index(row, 0, general)), nullptr) << row;
    EXPECT_EQ(Grid->cxStyle_Selected.Font.family(), "Tahoma");
    EXPECT_EQ(Grid->cxStyle_Selected.Font.pixelSize(), 11);
    EXPECT_TRUE(Grid->cxStyle_Selected.Font.bold());
    EXPECT_EQ(Grid->cxStyle_Selected.TextColor, QColor(0, 0, 0x80));
}

// --- through the main window ------------------------------------------------------------------------

class GridInMainWindow : public TMainWindowFixture {};

// Drives the real window: a hooked tap shows Pedal left, and advancing the fake clock 800 ms lets
// due timers fire before Pump delivers their work.
TEST_F(GridInMainWindow, AShownKeyListsItsCategoryAndADoubleClickShowsAnotherOfItsCommands) {
    Window->imgFormSizeClick();
    Pump();
    TKeyGrid& grid = *Window->Grid;
    EXPECT_EQ(grid.EmptyText(), "<No keys>");

    HookTap('Z');
    ASSERT_EQ(Window->lblCommand->text(), "Pedal left");
    Timers.Advance(800);
    Pump();
    // The grid reloaded while its page was hidden; it is looked at only now.
    Window->PageControl->setCurrentWidget(Window->tshPanelKeys);
    Pump();

    QAbstractItemModel& view = *grid.model();
    ASSERT_EQ(view.rowCount(), 1);
    const QModelIndex category = view.index(0, 0);
    EXPECT_EQ(category.data().toString(), "Flight Control");
    EXPECT_TRUE(grid.isExpanded(category));
    EXPECT_EQ(grid.ContentStyle(category), &grid.cxStyle_Selected);

    QModelIndex other;
    for (int row = 0; row < view.rowCount(category); ++row)
        if (view.index(row, 0, category).data().toString() == "Collective decrease fast")
            other = view.index(row, 0, category);
    ASSERT_TRUE(other.isValid());
    grid.scrollTo(other);
    // Scrolling must bring the whole cell inside the viewport so the double click hits it. The
    // failure message gives the cell's y.
    ASSERT_TRUE(grid.viewport()->rect().contains(grid.CellRect(other))) << grid.CellRect(other).y();
    // Drawn, not only laid out, below the command view's header.
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    EXPECT_TRUE(HasPixel(image, grid.CellRect(other).translated(grid.viewport()->pos()), IsDark));
    // Double clicking the other command makes the window display it as if it were typed: PAGEDOWN
    // with only the left Shift cap lit, and no message box.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(other).center());
    Pump();

    EXPECT_EQ(Window->lblCommand->text(), "Collective decrease fast");
    EXPECT_EQ(Window->lblCategory->text(), "Flight Control");
    EXPECT_EQ(Window->lblKey->text(), "PAGEDOWN");
    EXPECT_TRUE(Window->imgLShift->isVisibleTo(Window.get()));
    for (QWidget* cap : {Window->imgRShift, Window->imgLCtrl, Window->imgRCtrl, Window->imgLAlt,
                         Window->imgRAlt, Window->imgLWin})
        EXPECT_FALSE(cap->isVisibleTo(Window.get())) << cap->objectName().toStdString();
    EXPECT_TRUE(Boxes.Texts.isEmpty());
}

} // namespace
