/*
 * Compares a condition's text value with an item's property according to the property's kind. Each
 * kind's values become a three-way result, and ApplyOperator decides whether the operator holds. A
 * value that does not parse as a whole number or float makes the test false instead of raising,
 * while a bad Boolean value raises EConvertError.
 */
#include "PropertyCompare.h"

#include "ConditionParser.h"
#include "Exceptions.h"
#include "TextRules.h"

namespace {

template <typename T> int threeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool booleanOf(QStringView value) {
    if (SameText(value, u"True")) return true;
    if (SameText(value, u"False")) return false;
    // A value that TextToFloat reads as zero is false and any other number is true.
    if (const auto number = TextToFloat(value)) return *number != 0.0;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(value));
}

int enumOrdinalOfValue(const TPropInfo& prop, QStringView value) {
    const QStringView name = value.trimmed();
    const int ordinal = EnumOrdinalOf(prop, name);
    if (ordinal >= 0) return ordinal;
    // A value of digits alone names the ordinal itself.
    if (const auto number = TextToInt64(name)) return int(*number);
    return -1;
}

} // namespace

qint64 IntegerPropertyValue(const QObject* obj, const TPropInfo& prop) {
    switch (prop.Kind) {
    case TTypeKind::Integer:
        return ReadPropAs<int>(obj, prop);
    case TTypeKind::Word:
        return ReadPropAs<quint16>(obj, prop);
    case TTypeKind::Char:
        // The char is widened through unsigned char, so codes above 127 come out positive, as in
        // GetPropValue.
        return static_cast<unsigned char>(prop.Meta.read(obj).value<char>());
    default:
        return prop.Meta.read(obj).toLongLong();
    }
}

bool ApplyOperator(int comparison, int op) {
    switch (op) {
    case opEqual:
        return comparison == 0;
    case opNotEqual:
        return comparison != 0;
    case opLess:
        return comparison < 0;
    case opGreater:
        return comparison > 0;
    case opLessEqual:
        return comparison <= 0;
    case opGreaterEqual:
        return comparison >= 0;
    default:
        // An unknown operator code never holds.
        return false;
    }
}

bool CompareProperty(const QObject* obj, const TPropInfo& prop, int op, QStringView value) {
    switch (prop.Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Word:
    case TTypeKind::Int64:
    case TTypeKind::Char: {
        const auto wanted = TextToInt64(value);
        // A value that is not a whole number makes the test false for every operator, even
        // opNotEqual.
        return wanted && ApplyOperator(threeWay(IntegerPropertyValue(obj, prop), *wanted), op);
    }
    case TTypeKind::Boolean: {
        const bool wanted = booleanOf(value);
        // Here the value is the left operand, unlike for integers: "Flag<False" holds when the
        // property is True, since 0 < 1.
        return ApplyOperator(threeWay(int(wanted), int(ReadPropAs<bool>(obj, prop))), op);
    }
    case TTypeKind::Enumeration:
        return ApplyOperator(threeWay(EnumOrdinal(obj, prop), enumOrdinalOfValue(prop, value)), op);
    case TTypeKind::Float: {
        const auto wanted = TextToFloat(value);
        return wanted && ApplyOperator(threeWay(prop.Meta.read(obj).toDouble(), *wanted), op);
    }
    case TTypeKind::String:
        // The value is also on the left here: "Name<M" holds for names that sort after M.
        return ApplyOperator(CompareText(value, ReadPropAs<QString>(obj, prop)), op);
    case TTypeKind::WChar:
        return ApplyOperator(
            CompareText(value, QString::number(prop.Meta.read(obj).value<QChar>().unicode())), op);
    case TTypeKind::Set:
    case TTypeKind::Class:
    case TTypeKind::Variant:
    case TTypeKind::Unknown:
        // These kinds fall through to false.
        break;
    }
    return false;
}
