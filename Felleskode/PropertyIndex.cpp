#include "PropertyIndex.h"

#include "PropertyCompare.h"
#include "TextRules.h"
#include "ZURData.h"

namespace {

bool isWholeNumber(TTypeKind kind) {
    return kind == TTypeKind::Integer || kind == TTypeKind::Word || kind == TTypeKind::Int64 ||
           kind == TTypeKind::Char;
}

bool isIndexable(TTypeKind kind) { return kind == TTypeKind::String || isWholeNumber(kind); }

const std::vector<TSDLItem*> noItems;

} // namespace

bool TPropertyIndex::Indexes(QStringView Field) const { return SameText(Field, FName); }

const std::vector<TSDLItem*>* TPropertyIndex::Matching(const std::vector<TSDLItem*>& Items, QStringView Value) {
    if (!FBuilt) build(Items);
    if (!FKind) return nullptr;
    const std::optional<QString> key = keyOfValue(Value);
    // A number that does not parse equals no item's number.
    if (!key) return &noItems;
    const auto found = FItems.constFind(*key);
    return found == FItems.cend() ? &noItems : &*found;
}

void TPropertyIndex::build(const std::vector<TSDLItem*>& Items) {
    FBuilt = true;
    FItems.clear();
    FKind.reset();
    bool first = true;
    for (TSDLItem* item : Items) {
        // An item without the property fails the line: it is in no entry.
        const TPropInfo* prop = FindPropInfo(item->metaObject(), FName);
        if (!prop) continue;
        if (first) {
            first = false;
            if (!isIndexable(prop->Kind)) return;
            FKind = prop->Kind;
        } else if (prop->Kind != *FKind) {
            FKind.reset();
            FItems.clear();
            return;
        }
        const QString key = *FKind == TTypeKind::String ? UpperCaseAscii(ReadPropAs<QString>(item, *prop))
                                                        : QString::number(IntegerPropertyValue(item, *prop));
        FItems[key].push_back(item);
    }
    // With no item holding the property every line about it fails: an empty index says so.
    if (first) FKind = TTypeKind::String;
}

std::optional<QString> TPropertyIndex::keyOfValue(QStringView Value) const {
    if (*FKind == TTypeKind::String) return UpperCaseAscii(Value);
    const std::optional<qint64> number = TextToInt64(Value);
    if (!number) return std::nullopt;
    return QString::number(*number);
}
