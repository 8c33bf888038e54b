// Filter text from the fuzzer over a list of items that publish a property of every kind.
// Checked: only EFilterError escapes; every line that parses keeps its value as the line's tail,
// right after the operator's text; the filtered view is exactly the items that pass the lines, in
// list order; setting the filter that is already set changes nothing.
#include "ConditionParser.h"
#include "Felleskode/TestItems.h"
#include "FuzzSupport.h"
#include "TextRules.h"
#include "support/FakeMessageBox.h"

#include <vector>

namespace {

// Items with values on both sides of what conditions usually ask, and one that owns another. The
// list answers through indexes wherever it can: the view must still be what testing every item gives.
TSDLListe& Items() {
    static TSDLListe* list = [] {
        auto* l = new TSDLListe(&TTestItem::staticMetaObject);
        for (const char* property : {"KeyName", "Category", "Count", "Port", "Big", "Initial", "Symbol", "Colour",
                                     "LShift", "ClassName", "Owner.KeyName"})
            l->IndexBy(QString::fromLatin1(property));
        TTestItem* a = AddTestItem(*l, "A", true, false, "General");
        TTestItem* b = AddTestItem(*l, "z", false, true, "Radio & Data - Panel");
        AddTestItem(*l, "", true, true, "");
        b->Owner = a;
        b->Count = -7;
        b->Port = 65535;
        b->Big = -(1LL << 62);
        b->Initial = 'q';
        b->Colour = TTestItem::Blue;
        b->Weight = 2.5;
        b->Symbol = QChar(0x00E6);
        b->Options = TTestItem::Lit;
        b->Helper = a;
        b->Extra = 3;
        return l;
    }();
    return *list;
}

void CheckParsedLine(const QString& line) {
    TCondition condition;
    try {
        ParseCondition(line, condition);
    } catch (const EFilterError&) {
        return;
    }
    FUZZ_CHECK(condition.Operator >= opEqual && condition.Operator <= opGreaterEqual);
    FUZZ_CHECK(line.endsWith(condition.Value));
    const QStringView head = QStringView(line).chopped(condition.Value.size());
    FUZZ_CHECK(head.endsWith(OperatorText(condition.Operator)));
}

std::vector<TSDLItem*> Passing(TSDLListe& list, const QString& filter) {
    std::vector<TSDLItem*> passing;
    for (TSDLItem* item : list.AllItems())
        if (list.TestItem(filter, item)) passing.push_back(item);
    return passing;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FakeMessageBox boxes; // a Boolean compared with a word that is none
    TSDLListe& list = Items();
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = SplitLines(text);
    for (const QString& line : lines)
        CheckParsedLine(line);

    list.SetFiltered(false);
    list.SetFilter(text); // filtering off: nothing is tested yet
    FUZZ_CHECK(list.GetFilter() == (lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    try {
        list.SetFiltered(true);
    } catch (const EFilterError&) {
        return 0;
    }
    if (lines.isEmpty()) return 0;
    FUZZ_CHECK(list.FilteredItems() == Passing(list, text));
    const std::vector<TSDLItem*> view = list.FilteredItems();
    list.SetFilter(list.GetFilter());
    FUZZ_CHECK(list.FilteredItems() == view);
    return 0;
}
