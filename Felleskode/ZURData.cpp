/*
 * Implements the item list. TSDLListe keeps its items in FAllItems and, when filtered, also in
 * FFilteredItems, which holds the items that passed every filter line. GetItem, IndexOf and
 * FindByID read the active view, and Swap reorders whichever list FFiltered selects. Filter and
 * search lines are parsed through the condition cache and tested against published properties:
 * dotted names follow object references, and "classname" tests the class. Property indexes narrow
 * the candidates when the first filter line is an equality, so every change to FAllItems calls
 * itemsChanged to mark them stale.
 */
#include "ZURData.h"

#include "ConditionCache.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "PropertyCompare.h"
#include "PublishedProps.h"
#include "TextRules.h"

#include <algorithm>

namespace {

QString listIndexError(qsizetype index) {
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

template <typename T> int threeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

enum class TValueRank { None, Integer, Float, Text };

// Ranks order the value kinds for compareValues. An invalid variant is None and sorts first, and
// any type not listed, including the True/False text that GetPropValue gives for Booleans, ranks
// as Text.
TValueRank rankOf(const QVariant& v) {
    if (!v.isValid()) return TValueRank::None;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TValueRank::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return TValueRank::Float;
    default:
        return TValueRank::Text;
    }
}

// Sort values: no value first, then numbers by value, then everything else as text.
int compareValues(const QVariant& a, const QVariant& b) {
    const TValueRank ra = rankOf(a);
    const TValueRank rb = rankOf(b);
    const bool numberA = ra == TValueRank::Integer || ra == TValueRank::Float;
    const bool numberB = rb == TValueRank::Integer || rb == TValueRank::Float;
    // Two integers compare exactly as 64-bit values. If either one is floating point, both go
    // through double, so 2 and 2.0 are equal.
    if (numberA && numberB) {
        if (ra == TValueRank::Integer && rb == TValueRank::Integer)
            return threeWay(a.toLongLong(), b.toLongLong());
        return threeWay(a.toDouble(), b.toDouble());
    }
    // A number against text, or any invalid value, orders by rank alone: None comes before
    // numbers, which come before Text. So an empty QVariant sorts before 5, and 5 before "A".
    if (numberA != numberB || ra == TValueRank::None || rb == TValueRank::None)
        return threeWay(int(ra), int(rb));
    // Applying threeWay to CompareText's result clamps it to -1, 0 or 1.
    return threeWay(CompareText(a.toString(), b.toString()), 0);
}

} // namespace

// --- TSDLItem ---------------------------------------------------------------------------------------

TSDLItem* TSDLItem::Create(TSDLItemClass AClass, int AID) {
    // The class must derive from TSDLItem for the static_cast below to be valid.
    if (!AClass || !AClass->inherits(&TSDLItem::staticMetaObject))
        throw EAssertionFailed(QStringLiteral("TSDLItem.Create: %1 is not an item class")
                                   .arg(QString::fromLatin1(AClass ? AClass->className() : "nil")));
    // newInstance needs a Q_INVOKABLE constructor that takes no arguments, and returns null
    // without one.
    QObject* object = AClass->newInstance();
    if (!object)
        throw EAssertionFailed(QStringLiteral("TSDLItem.Create: %1 has no invokable constructor")
                                   .arg(QString::fromLatin1(AClass->className())));
    auto* item = static_cast<TSDLItem*>(object);
    // The ID is set directly, bypassing SetID, so IDWritable does not apply here.
    item->FID = AID;
    return item;
}

void TSDLItem::SetID(int value) {
    // When IDWritable is false, the call does nothing.
    if (IDWritable) FID = value;
}

// --- TSDLListe: construction ------------------------------------------------------------------------

TSDLListe::TSDLListe() : FCursor(std::make_unique<TSDLCursor>(this)) {}

TSDLListe::TSDLListe(TSDLItemClass AClassToCreate) : TSDLListe() {
    ClassToCreate = AClassToCreate;
}

TSDLListe::~TSDLListe() {
    // The cursor and the filter lines are released before Clear, which deletes the items when
    // OwnsObjects is set.
    FCursor.reset();
    FFilterLines.clear();
    Clear();
}

void TSDLListe::AfterRead() {
    // After loading, the old filter selection and text no longer describe the items, so they are
    // dropped. The cursor is recreated and FLastID is raised to the loaded IDs, while FFiltered
    // keeps its value.
    FFilteredItems.clear();
    FFilterLines.clear();
    FFilterText.clear();
    FCursor = std::make_unique<TSDLCursor>(this);
    UpdateLastID();
}

// --- the active view --------------------------------------------------------------------------------

TSDLItem* TSDLListe::GetItem(int Index) const {
    const auto& view = activeView();
    // An out-of-range index gives nullptr instead of raising.
    if (Index < 0 || Index >= qsizetype(view.size())) return nullptr;
    return view[size_t(Index)];
}

int TSDLListe::IndexOf(const TSDLItem* Item) const {
    const auto& view = activeView();
    const auto it = std::find(view.begin(), view.end(), Item);
    return it == view.end() ? -1 : int(it - view.begin());
}

TSDLItem* TSDLListe::FindByID(int AID) const {
    for (TSDLItem* item : activeView())
        if (item->ID() == AID) return item;
    return nullptr;
}

namespace {
constexpr QStringView ClassNameField = u"classname";
} // namespace

// --- filtering --------------------------------------------------------------------------------------

void TSDLListe::SetFiltered(bool Value) {
    if (Value == FFiltered) return;
    FFiltered = Value;
    FCursor->First();
    // Turning the filter off leaves FFilteredItems as they were, because Refilter returns early in
    // that case.
    Refilter();
}

void TSDLListe::SetFilter(const QString& Text) {
    if (Text == FFilterText) return;
    // FFilterText keeps the joined lines rather than Text as given.
    FFilterLines = SplitLines(Text);
    FFilterText = JoinLines(FFilterLines);
    // An empty text turns filtering off, but a non-empty one does not turn it on; that is left to
    // SetFiltered.
    if (Text.isEmpty()) SetFiltered(false);
    FCursor->First();
    Refilter();
}

QString TSDLListe::GetFilter() const {
    return FFilterText;
}

void TSDLListe::Refilter() {
    // Without filter lines the view keeps what the last filter selected.
    if (!FFiltered || FFilterLines.isEmpty()) return;
    FFilteredItems.clear();
    // Candidates come in FAllItems' order, so the filtered view keeps the list's order.
    for (TSDLItem* item : filterCandidates())
        if (MatchesFilter(item)) FFilteredItems.push_back(item);
}

void TSDLListe::IndexBy(const QString& PropertyName) {
    for (const TPropertyIndex& index : FIndexes)
        if (index.Indexes(PropertyName)) return;
    FIndexes.emplace_back(PropertyName);
}

const std::vector<TSDLItem*>& TSDLListe::filterCandidates() {
    // Only the first line is used to narrow the candidates. Every item must pass all the lines
    // anyway, so an item outside the first line's match could not pass.
    if (FIndexes.empty()) return FAllItems;
    std::shared_ptr<const TCondition> first;
    try {
        // Refilter reaches this point only when at least one line is present, so index 0 exists.
        first = FConditions.Line(FFilterLines, 0);
    } catch (const Exception&) {
        // Testing the items reports the line's fault as it always has.
        return FAllItems;
    }
    // A class name or a property of a referenced item is not a property of the items themselves.
    if (first->Operator != opEqual || SameText(first->FieldName, ClassNameField) || first->FieldName.contains(u'.'))
        return FAllItems;
    for (TPropertyIndex& index : FIndexes)
        if (index.Indexes(first->FieldName))
            if (const std::vector<TSDLItem*>* matching = index.Matching(FAllItems, first->Value)) return *matching;
    return FAllItems;
}

void TSDLListe::itemsChanged() {
    // Invalidate only marks each index as stale; the rebuild waits for the next Matching.
    for (TPropertyIndex& index : FIndexes) index.Invalidate();
}

bool TSDLListe::MatchesFilter(TSDLItem* Item) {
    return TestItem(FFilterLines, Item);
}

bool TSDLListe::MatchesSearch(TSDLItem* Item) {
    // With no active search, an empty line list is tested, and every item passes it.
    return TestItem(FSearchLines.value_or(QStringList()), Item);
}

bool TSDLListe::TestItem(const QStringList& Lines, TSDLItem* Item) {
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        // Line keeps slots while the same shared list is tested. The EFilterError it raises for a
        // bad line leaves this method to the caller.
        const std::shared_ptr<const TCondition> condition = FConditions.Line(Lines, i);
        // The lines are ANDed, so the first failing line ends the test.
        if (!TestProperties(Item, condition->FieldName, condition->Operator, condition->Value)) return false;
    }
    return true;
}

bool TSDLListe::TestItem(const QString& Text, TSDLItem* Item) {
    return TestItem(SplitLines(Text), Item);
}

bool TSDLListe::TestProperties(TSDLItem* Item, QStringView FieldName, int Operator, QStringView Value) {
    // "classname" compares the value with the item's class name as text, with the value on the
    // left.
    if (SameText(FieldName, ClassNameField))
        return ApplyOperator(CompareText(Value, QString::fromLatin1(Item->metaObject()->className())),
                             Operator);

    // Names are short: a plain scan costs less than the library's general search.
    const auto dotAt = std::find(FieldName.begin(), FieldName.end(), u'.');
    if (dotAt != FieldName.end()) {
        const qsizetype dot = dotAt - FieldName.begin();
        const TPropInfo* reference = FindPropInfo(Item->metaObject(), FieldName.left(dot));
        if (!reference) return false;
        auto* held = qobject_cast<TSDLItem*>(GetObjectProp(Item, *reference));
        if (!held) return false;
        // Recursion handles chains: "Owner.Parent.Name" follows Owner, then Parent, and then tests
        // Name. A missing property, or a reference that is null or not a TSDLItem, fails the line.
        return TestProperties(held, FieldName.mid(dot + 1), Operator, Value);
    }

    const TPropInfo* prop = FindPropInfo(Item->metaObject(), FieldName);
    if (!prop) return false;
    try {
        return CompareProperty(Item, *prop, Operator, Value);
    } catch (const Exception&) {
        QString text = QString::fromLatin1(metaObject()->className());
        text.append(QStringLiteral(".TestProperties(): Ugyldig filter. Feltet ")).append(FieldName);
        text.append(QStringLiteral(" har ikke gyldig verdi.\r\n\r\n(...")).append(FieldName);
        text.append(OperatorText(Operator)).append(Value).append(QStringLiteral("...)"));
        ShowMessage(text);
        return false;
    }
}

int TSDLListe::Locate(const QString& Text, bool InView) {
    struct TSearchScope {
        std::optional<QStringList>& Lines;
        // The destructor clears FSearchLines on every exit, including an exception from a bad
        // line, so MatchesSearch never sees an old search.
        ~TSearchScope() { Lines.reset(); }
    } scope{FSearchLines};
    FSearchLines = SplitLines(Text);
    // With InView set and the filter on, the returned position is within the filtered view;
    // otherwise it is within FAllItems.
    const auto& searched = (InView && FFiltered) ? FFilteredItems : FAllItems;
    for (size_t i = 0; i < searched.size(); ++i)
        if (MatchesSearch(searched[i])) return int(i);
    return -1;
}

// --- IDs and adding ---------------------------------------------------------------------------------

void TSDLListe::UpdateLastID() {
    // FLastID only rises: it keeps any higher value it already had.
    for (const TSDLItem* item : FAllItems)
        FLastID = std::max(FLastID, item->ID());
}

TSDLItem* TSDLListe::New(TSDLItemClass AClass) {
    const TSDLItemClass cls = AClass ? AClass : ClassToCreate;
    // An explicit class wins; otherwise ClassToCreate must be set.
    if (!cls) throw EAssertionFailed(QStringLiteral("TSDLListe.New: ClassToCreate not assigned"));
    return TSDLItem::Create(cls, NextID());
}

TSDLItem* TSDLListe::Add(TSDLItemClass AClass) {
    TSDLItem* item = New(AClass);
    FAllItems.push_back(item);
    itemsChanged();
    return item;
}

void TSDLListe::checkAllItemsIndex(qsizetype Index, qsizetype Limit) const {
    if (Index < 0 || Index > Limit) throw EListError(listIndexError(Index));
}

TSDLItem* TSDLListe::Insert(int Index, TSDLItemClass AClass) {
    // Index may equal the size, which appends the new item.
    checkAllItemsIndex(Index, qsizetype(FAllItems.size()));
    TSDLItem* item = New(AClass);
    FAllItems.insert(FAllItems.begin() + Index, item);
    itemsChanged();
    return item;
}

int TSDLListe::Add(TSDLItem* Item, int Index) {
    if (!Item) throw EAssertionFailed(QStringLiteral("TSDLListe.Add: Item not assigned"));
    // An index of -1 appends; any other index must lie between 0 and the size.
    if (Index != -1) checkAllItemsIndex(Index, qsizetype(FAllItems.size()));
    // Tested before the item is taken in, so that a filter error leaves the list as it was
    // and the item with its caller.
    const bool passes = FFiltered && MatchesFilter(Item);
    if (Index == -1)
        FAllItems.push_back(Item);
    else
        FAllItems.insert(FAllItems.begin() + Index, Item);
    itemsChanged();
    // A passing item is appended to the filtered view even when it is inserted in the middle of
    // FAllItems.
    if (passes) FFilteredItems.push_back(Item);
    // The item gets a new ID from NextID, replacing any ID it had.
    Item->FID = NextID();
    return Item->FID;
}

// --- reordering -------------------------------------------------------------------------------------

void TSDLListe::Swap(TSDLItem* Item1, TSDLItem* Item2) {
    Swap(IndexOf(Item1), IndexOf(Item2));
}

void TSDLListe::Swap(int Index1, int Index2) {
    // Indices are positions in the active view, so an item missing from it gives IndexOf -1 and
    // raises here.
    if (Index1 < 0 || Index1 >= Count())
        throw EAssertionFailed(QStringLiteral("TSDLListe.Swap( ): Index out of bounds (idx1 = ") +
                               QString::number(Index1));
    if (Index2 < 0 || Index2 >= Count())
        throw EAssertionFailed(QStringLiteral("TSDLListe.Swap( ): Index out of bounds (idx2 = ") +
                               QString::number(Index2));
    // With the filter on, only the filtered view is reordered and FAllItems keeps its order, yet
    // the indexes are still marked stale.
    auto& view = FFiltered ? FFilteredItems : FAllItems;
    std::swap(view[size_t(Index1)], view[size_t(Index2)]);
    itemsChanged();
}

void TSDLListe::Move(int CurIndex, int NewIndex) {
    // CurIndex must lie within FAllItems, not within the filtered view.
    checkAllItemsIndex(CurIndex, qsizetype(FAllItems.size()) - 1);
    Move(FAllItems[size_t(CurIndex)], NewIndex);
}

void TSDLListe::Move(TSDLItem* Item, int NewIndex) {
    const auto it = std::find(FAllItems.begin(), FAllItems.end(), Item);
    if (it == FAllItems.end()) throw EListError(listIndexError(-1));
    // NewIndex is checked against 0 to size-1, the positions that exist after the item is
    // reinserted.
    checkAllItemsIndex(NewIndex, qsizetype(FAllItems.size()) - 1);
    // Erasing first and then inserting at NewIndex puts the item at that final position: moving
    // index 0 to 2 in A,B,C gives B,C,A.
    FAllItems.erase(it);
    FAllItems.insert(FAllItems.begin() + NewIndex, Item);
    itemsChanged();
}

void TSDLListe::Clear() {
    FFilteredItems.clear();
    std::vector<TSDLItem*> items;
    // Swapping the items out first leaves FAllItems empty before any item is deleted.
    items.swap(FAllItems);
    itemsChanged();
    // Items are deleted only when the list owns them.
    if (OwnsObjects)
        for (TSDLItem* item : items)
            delete item;
}

void TSDLListe::replaceAllItems(std::vector<TSDLItem*> Items) {
    Clear();
    // The given items become the new FAllItems; with OwnsObjects set, the old ones were deleted by
    // Clear.
    FAllItems = std::move(Items);
    itemsChanged();
}

// --- sort order -------------------------------------------------------------------------------------

int TSDLListe::Compare(TSDLItem* Item1, TSDLItem* Item2) const {
    auto valueOf = [this](const TSDLItem* item) {
        // An item whose class lacks SortField gets an empty value, which sorts first.
        const TPropInfo* prop = FindPropInfo(item->metaObject(), SortField);
        return prop ? GetPropValue(item, *prop) : QVariant();
    };
    const int result = compareValues(valueOf(Item1), valueOf(Item2));
    // SortReversed negates the result, so items without a value then sort last.
    return SortReversed ? -result : result;
}
