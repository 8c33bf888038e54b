#pragma once
// An index of a list's items by one published property, for the filter lines that ask "Name=value":
// it names the items such a line can pass, in the list's order, without reading the property of every
// item. Values compare as the filter compares them: text ignoring ASCII case, whole numbers by value.

#include "PublishedProps.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class TSDLItem;

class TPropertyIndex {
public:
    explicit TPropertyIndex(QString PropertyName) : FName(std::move(PropertyName)) {}

    const QString& PropertyName() const { return FName; }
    // Whether Field names the indexed property (ASCII case ignored, as property names are looked up).
    bool Indexes(QStringView Field) const;

    // What it knew of the items is stale: they were added, removed or reordered.
    void Invalidate() { FBuilt = false; }

    // The items of Items whose property equals Value by the filter's rule, in their order; nullptr when
    // the index cannot tell (the items publish the property with different types, or with a type that
    // is neither text nor a whole number). Items is the list the index was last built from, or its
    // new state after Invalidate.
    const std::vector<TSDLItem*>* Matching(const std::vector<TSDLItem*>& Items, QStringView Value);

private:
    void build(const std::vector<TSDLItem*>& Items);
    std::optional<QString> keyOfValue(QStringView Value) const;

    QString FName;
    bool FBuilt = false;
    std::optional<TTypeKind> FKind; // shared by every indexed item; none when they differ
    QHash<QString, std::vector<TSDLItem*>> FItems;
};
