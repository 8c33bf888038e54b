/*
 * Builds a table for each meta-object of its Q_PROPERTY entries above QObject's own, giving each
 * one a kind and a type name for dumps, and keeps the table for the whole run. Name lookups,
 * sorted lists, tagged values, Boolean writes and enumeration ordinals are all served from these
 * tables. PublishedProps owns them in a static map and remembers the last class asked.
 * FindPropInfo adds a small static answer cache keyed by where the asked name's characters lie.
 * TPropInfo pointers stay valid because each table sits behind its own unique_ptr and is never
 * rebuilt.
 */
#include "PublishedProps.h"

#include "Exceptions.h"
#include "TextRules.h"

#include <QMetaEnum>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

TTypeKind kindOf(const QMetaProperty& p) {
    // Flags are tested first, so a Q_FLAG property is a Set even if it also counts as an enum
    // type.
    if (p.isFlagType()) return TTypeKind::Set;
    if (p.isEnumType()) return TTypeKind::Enumeration;
    const QMetaType type = p.metaType();
    // Any pointer to a QObject type is an object reference, whatever its type id.
    if (type.flags() & QMetaType::PointerToQObject) return TTypeKind::Class;
    switch (type.id()) {
    case QMetaType::Int:
        return TTypeKind::Integer;
    case QMetaType::UShort:
        return TTypeKind::Word;
    case QMetaType::Short:
    // Short and the unsigned 32-bit and wider types all become Int64, which IntegerPropertyValue
    // reads through toLongLong.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TTypeKind::Int64;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return TTypeKind::Char;
    case QMetaType::Bool:
        return TTypeKind::Boolean;
    case QMetaType::Double:
    case QMetaType::Float:
        return TTypeKind::Float;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return TTypeKind::String;
    case QMetaType::QChar:
        return TTypeKind::WChar;
    case QMetaType::QVariant:
        return TTypeKind::Variant;
    default:
        return TTypeKind::Unknown;
    }
}

QString typeNameOf(const QMetaProperty& p, TTypeKind kind) {
    switch (kind) {
    case TTypeKind::Integer:
        return QStringLiteral("Integer");
    case TTypeKind::Word:
        return QStringLiteral("Word");
    case TTypeKind::Char:
        return QStringLiteral("Char");
    case TTypeKind::Boolean:
        return QStringLiteral("Boolean");
    case TTypeKind::String:
        // QString is written "string", and QByteArray, the other String kind, is written
        // "AnsiString".
        return p.metaType().id() == QMetaType::QString ? QStringLiteral("string")
                                                       : QStringLiteral("AnsiString");
    case TTypeKind::WChar:
        return QStringLiteral("WideChar");
    case TTypeKind::Variant:
        return QStringLiteral("Variant");
    case TTypeKind::Float:
        return p.metaType().id() == QMetaType::Float ? QStringLiteral("Single") : QStringLiteral("Double");
    case TTypeKind::Int64:
        switch (p.metaType().id()) {
        case QMetaType::Short:
            return QStringLiteral("SmallInt");
        case QMetaType::UInt:
        case QMetaType::ULong:
            return QStringLiteral("Cardinal");
        case QMetaType::ULongLong:
            return QStringLiteral("UInt64");
        default:
            return QStringLiteral("Int64");
        }
    case TTypeKind::Enumeration:
    case TTypeKind::Set:
        // Enumerations and sets are written by their enumerator's own name.
        return QString::fromLatin1(p.enumerator().name());
    case TTypeKind::Class: {
        const QMetaObject* target = p.metaType().metaObject();
        // A pointer whose type has no known meta-object is written "TObject".
        return QString::fromLatin1(target ? target->className() : "TObject");
    }
    case TTypeKind::Unknown:
        break;
    }
    // Unknown kinds fall back to Qt's own type name.
    return QString::fromLatin1(p.typeName());
}

std::vector<TPropInfo> buildTable(const QMetaObject* meta) {
    std::vector<TPropInfo> table;
    // Starting at QObject's property count skips QObject's own properties such as objectName. The
    // indices stay absolute, so Index can be passed to metacall.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const TTypeKind kind = kindOf(p);
        // The type and index are stored so that ReadPropAs can compare types and call the read
        // directly.
        table.push_back({p, QString::fromLatin1(p.name()), kind, typeNameOf(p, kind), p.metaType(), p.propertyIndex()});
    }
    return table;
}

} // namespace

const std::vector<TPropInfo>& PublishedProps(const QMetaObject* meta) {
    // The filter asks for the same class thousands of times in a row: remember the last answer.
    static std::unordered_map<const QMetaObject*, std::unique_ptr<std::vector<TPropInfo>>> tables;
    static const QMetaObject* lastMeta = nullptr;
    static const std::vector<TPropInfo>* lastTable = nullptr;
    // A repeated call for the same class skips the hash lookup.
    if (meta == lastMeta) return *lastTable;
    auto& slot = tables[meta];
    // Each table is built once and never replaced. The unique_ptr keeps its address fixed while
    // the map rehashes, so the references and TPropInfo pointers already handed out stay valid.
    if (!slot) slot = std::make_unique<std::vector<TPropInfo>>(buildTable(meta));
    lastMeta = meta;
    lastTable = slot.get();
    return *slot;
}

const TPropInfo* FindPropInfo(const QMetaObject* meta, QStringView name) {
    // A filter asks the same few names of item after item, each from the same parsed line: the answer
    // is kept by where the name lies, and used only when class and text are exactly the ones asked.
    struct TAnswer {
        const QMetaObject* Meta = nullptr;
        std::u16string Name;
        const TPropInfo* Prop = nullptr;
    };
    static std::array<TAnswer, 64> answers;
    const std::u16string_view asked(name.utf16(), size_t(name.size()));
    // The slot comes from the name's address in char16_t units plus its length, modulo 64. For
    // example, a 4-character name at address 4096 lands in slot (2048 + 4) % 64 = 4.
    TAnswer& answer = answers[(quintptr(name.utf16()) / sizeof(char16_t) + asked.size()) % answers.size()];
    // Compared as views: an empty name may lie nowhere at all.
    if (answer.Meta == meta && std::u16string_view(answer.Name) == asked) return answer.Prop;
    const TPropInfo* found = nullptr;
    for (const TPropInfo& p : PublishedProps(meta))
        if (SameText(p.Name, name)) {
            found = &p;
            break;
        }
    // Misses are cached too: a null Prop answers later questions about a name the class lacks.
    answer.Meta = meta;
    answer.Name.assign(asked);
    answer.Prop = found;
    return found;
}

bool IsPublishedProp(const QObject* obj, QStringView name) {
    return FindPropInfo(obj->metaObject(), name) != nullptr;
}

std::vector<const TPropInfo*> GetPropList(const QMetaObject* meta) {
    std::vector<const TPropInfo*> list;
    for (const TPropInfo& p : PublishedProps(meta))
        list.push_back(&p);
    // stable_sort keeps declaration order among names that differ only in case.
    std::stable_sort(list.begin(), list.end(), [](const TPropInfo* a, const TPropInfo* b) {
        return CompareText(a->Name, b->Name) < 0;
    });
    return list;
}

QVariant GetPropValue(const QObject* obj, const TPropInfo& prop) {
    const QVariant raw = prop.Meta.read(obj);
    switch (prop.Kind) {
    case TTypeKind::Boolean:
        // Booleans become the text True or False, as the dumps write them.
        return raw.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TTypeKind::Enumeration: {
        const QMetaEnum e = prop.Meta.enumerator();
        // A value with no key makes valueToKey return a null pointer, which becomes an empty
        // string.
        return QString::fromLatin1(e.valueToKey(raw.toInt()));
    }
    case TTypeKind::Set: {
        const QMetaEnum e = prop.Meta.enumerator();
        const int bits = raw.toInt();
        QStringList names;
        for (int i = 0; i < e.keyCount(); ++i)
            if (e.value(i) != 0 && (bits & e.value(i)) == e.value(i))
                names.append(QString::fromLatin1(e.key(i)));
        return names.join(u',');
    }
    case TTypeKind::Char:
        // Characters become their codes as numbers, widened through unsigned char so that codes
        // above 127 stay positive.
        return qint64(static_cast<unsigned char>(raw.value<char>()));
    case TTypeKind::WChar:
        return qint64(raw.value<QChar>().unicode());
    case TTypeKind::String:
        return raw.toString();
    default:
        return raw;
    }
}

QObject* GetObjectProp(const QObject* obj, const TPropInfo& prop) {
    if (prop.Kind != TTypeKind::Class) return nullptr;
    return prop.Meta.read(obj).value<QObject*>();
}

void SetBoolProp(QObject* obj, QStringView name, bool value) {
    const TPropInfo* prop = FindPropInfo(obj->metaObject(), name);
    if (!prop || prop->Kind != TTypeKind::Boolean || !prop->Meta.isWritable())
        throw EPropertyError(QStringLiteral("Property %1 does not exist").arg(name));
    prop->Meta.write(obj, QVariant(value));
}

int EnumOrdinalOf(const TPropInfo& prop, QStringView name) {
    const QMetaEnum e = prop.Meta.enumerator();
    for (int i = 0; i < e.keyCount(); ++i)
        if (SameText(QString::fromLatin1(e.key(i)), name)) return i;
    return -1;
}

int EnumOrdinal(const QObject* obj, const TPropInfo& prop) {
    const QMetaEnum e = prop.Meta.enumerator();
    const int value = prop.Meta.read(obj).toInt();
    for (int i = 0; i < e.keyCount(); ++i)
        if (e.value(i) == value) return i;
    return -1;
}
