// A list with indexes must pass exactly what the same list without them passes, in the same order,
// however the filter is written and however the list changes after the index was made.
#include "ConditionParser.h"
#include "TestItems.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

namespace {

// An item that publishes KeyName as a number: a list holding it beside TTestItem cannot be indexed by it.
class TNumberNamedItem : public TSDLItem {
    Q_OBJECT
    Q_PROPERTY(int KeyName MEMBER KeyName)
public:
    Q_INVOKABLE TNumberNamedItem() = default;
    int KeyName = 0;
};

TTestItem* Item(const QString& keyName, int count, quint16 port, char initial, bool lShift,
                const QString& category) {
    auto* item = new TTestItem;
    item->KeyName = keyName;
    item->Count = count;
    item->Port = port;
    item->Initial = initial;
    item->Big = qint64(count) << 40;
    item->LShift = lShift;
    item->Category = category;
    return item;
}

// The same items in two lists: Indexed answers through its indexes, Plain tests every item.
class PropertyIndex : public ::testing::Test {
protected:
    PropertyIndex() {
        Plain.OwnsObjects = false;
        for (const char* property : {"KeyName", "Count", "Port", "Initial", "Big", "Category", "LShift",
                                        "ClassName", "Owner.KeyName", "Missing"})
            Indexed.IndexBy(property);
        for (TSDLItem* item : {Item("Z", 7, 80, 'z', true, "General"), Item("a", 12, 443, 'a', false, "View"),
                               Item("z", -3, 80, 'Z', false, "Weapons"), Item("", 7, 0, 0, true, "General"),
                               Item("Num5", 0, 65535, '5', false, "general")})
            Add(item);
        auto* owner = Item("Owner", 1, 1, 'o', false, "");
        Add(owner);
        static_cast<TTestItem*>(Indexed.AllItems()[0])->Owner = owner;
        Add(new TUnregisteredItem);
    }
    void Add(TSDLItem* item) {
        Indexed.Add(item);
        Plain.Add(item);
    }
    static void Filter(TSDLListe& list, const QString& text) {
        list.SetFiltered(false);
        list.SetFilter(text);
        list.SetFiltered(true);
    }
    // What each list passes, as positions in the list of all items.
    static std::vector<int> Passed(TSDLListe& list, const QString& text) {
        Filter(list, text);
        std::vector<int> positions;
        const auto& all = list.AllItems();
        for (TSDLItem* item : list.FilteredItems())
            positions.push_back(int(std::find(all.begin(), all.end(), item) - all.begin()));
        return positions;
    }
    // The same items pass, and the same complaints about values are shown.
    void ExpectSameAnswers(const QStringList& filters) {
        for (const QString& filter : filters) {
            Boxes.Texts.clear();
            const std::vector<int> indexed = Passed(Indexed, filter);
            const QStringList indexedBoxes = std::exchange(Boxes.Texts, {});
            EXPECT_EQ(indexed, Passed(Plain, filter)) << qPrintable(filter);
            EXPECT_EQ(indexedBoxes.size(), Boxes.Texts.size()) << qPrintable(filter);
        }
    }

    FakeMessageBox Boxes;
    TSDLListe Indexed;
    TSDLListe Plain;
};

TEST_F(PropertyIndex, PassesWhatTestingEveryItemPasses) {
    ExpectSameAnswers({
        "KeyName=Z", "KeyName=z", "keyname=A", "KeyName=", "KeyName=NUM5", "KeyName=Q", "KeyName= Z",
        "KeyName=Z\r\nLShift=True", "KeyName=Z\r\nLShift=False\r\nCategory=Weapons",
        "Count=7", "Count=007", "Count= 7", "Count=$C", "Count=-3", "Count=seven", "Count=",
        "Port=80", "Port=65535", "Initial=122", "Initial=90", "Big=7696581394432",
        "Category=general", "Category=General\r\nCount=7", "Missing=1", "KeyName=Z\r\nLShift=maybe",
        // Lines the indexes leave to the items: another operator, an unindexed first line, a class
        // name, a property of a referenced item, a Boolean.
        "KeyName<>Z", "Count>=7", "LShift=True\r\nKeyName=Z", "ClassName=TTestItem", "Owner.KeyName=Owner",
        "LShift=True", "Weight=0",
    });
}

TEST_F(PropertyIndex, FollowsTheListsOwnChanges) {
    ExpectSameAnswers({"KeyName=Z", "Count=7"});
    Indexed.Move(0, 4);
    Plain.Move(0, 4);
    ExpectSameAnswers({"KeyName=Z", "Count=7"});
    Indexed.SetFiltered(false);
    Plain.SetFiltered(false);
    Indexed.Swap(1, 2);
    Plain.Swap(1, 2);
    ExpectSameAnswers({"KeyName=Z", "KeyName=a"});
    Add(Item("Z", 7, 1, 'q', true, "Late"));
    auto* inserted = static_cast<TTestItem*>(Indexed.Insert(0, &TTestItem::staticMetaObject));
    inserted->KeyName = "Z";
    Plain.Add(inserted, 0);
    ExpectSameAnswers({"KeyName=Z", "Count=7", "Category=Late"});
    Indexed.Clear();
    EXPECT_TRUE(Passed(Indexed, "KeyName=Z").empty());
}

TEST_F(PropertyIndex, AFaultyFirstLineIsReportedAsWithoutIndex) {
    Indexed.SetFiltered(false);
    Indexed.SetFilter("KeyName");
    EXPECT_THROW(Indexed.SetFiltered(true), EFilterError);
}

TEST_F(PropertyIndex, ItemsHoldingThePropertyWithDifferentTypesAreAllTested) {
    auto* numbered = new TNumberNamedItem;
    numbered->KeyName = 7;
    Add(numbered);
    ExpectSameAnswers({"KeyName=Z", "KeyName=7", "KeyName=007"});
    EXPECT_EQ(Passed(Indexed, "KeyName=7").size(), 1u);
}

} // namespace

#include "PropertyIndexTest.moc"
