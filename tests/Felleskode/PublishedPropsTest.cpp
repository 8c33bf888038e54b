/*
 * Tests the published-property layer over Qt's meta-objects. FindPropInfo resolves a name,
 * ignoring ASCII case, to a TPropInfo that gives its kind and type name. GetPropList lists the
 * properties in name order, GetPropValue renders values as tagged QVariants, and SetBoolProp
 * writes Booleans by name. TTestItem supplies one property of each kind. Other tests check that
 * answers follow the current text and class even when the same buffer or view is asked about
 * again.
 */
#include "PublishedProps.h"
#include "Exceptions.h"
#include "TestItems.h"

#include <gtest/gtest.h>

namespace {

struct TKindCase {
    const char* Name;
    TTypeKind Kind;
    const char* TypeName;
};

// Each TKindCase names one TTestItem property, the TTypeKind it must map to and its expected type
// name; the suite runs once per case.
class PublishedKindTest : public ::testing::TestWithParam<TKindCase> {};

TEST_P(PublishedKindTest, MapsTheQtTypeToItsKindAndDumpName) {
    const TPropInfo* prop = FindPropInfo(&TTestItem::staticMetaObject, QString::fromLatin1(GetParam().Name));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->Kind, GetParam().Kind);
    EXPECT_EQ(prop->TypeName, QString::fromLatin1(GetParam().TypeName));
}

// Enumerations and sets report their own type names, TColour and TOptions. Class properties report
// the class of the object type, either TSDLItem or QObject.
INSTANTIATE_TEST_SUITE_P(
    Properties, PublishedKindTest,
    ::testing::Values(
        TKindCase{"ID", TTypeKind::Integer, "Integer"}, TKindCase{"Count", TTypeKind::Integer, "Integer"},
        TKindCase{"Port", TTypeKind::Word, "Word"}, TKindCase{"Big", TTypeKind::Int64, "Int64"},
        TKindCase{"Initial", TTypeKind::Char, "Char"}, TKindCase{"LShift", TTypeKind::Boolean, "Boolean"},
        TKindCase{"Colour", TTypeKind::Enumeration, "TColour"},
        TKindCase{"Weight", TTypeKind::Float, "Double"}, TKindCase{"KeyName", TTypeKind::String, "string"},
        TKindCase{"Symbol", TTypeKind::WChar, "WideChar"}, TKindCase{"Options", TTypeKind::Set, "TOptions"},
        TKindCase{"Owner", TTypeKind::Class, "TSDLItem"}, TKindCase{"Helper", TTypeKind::Class, "QObject"},
        TKindCase{"Extra", TTypeKind::Variant, "Variant"}));

TEST(PublishedProps, LookUpIgnoresAsciiCase) {
    TTestItem item;
    EXPECT_TRUE(IsPublishedProp(&item, u"keyname"));
    EXPECT_TRUE(IsPublishedProp(&item, u"KEYNAME"));
    EXPECT_TRUE(IsPublishedProp(&item, u"id"));
    // Only whole names match: "Key" is a prefix of KeyName and must not be found.
    EXPECT_FALSE(IsPublishedProp(&item, u"Key"));
    EXPECT_FALSE(IsPublishedProp(&item, u"NoSuchProperty"));
}

// A name asked again from the same place is answered from what was found before: the answer must
// still follow the text now there and the class asked about.
TEST(PublishedProps, ANameAskedAgainFromTheSamePlaceFollowsItsTextAndClass) {
    QString name = QString::fromLatin1("LShift"); // its own buffer, written in place below
    const QChar* place = name.constData();
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, name)->Name, QStringLiteral("LShift"));

    name[1] = u'C'; // "LChift": same place, same length, no such property
    // The assert proves the same buffer is reused, so the nullptr below shows that an earlier
    // "LShift" answer was not given back for changed text.
    ASSERT_EQ(name.constData(), place);
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, name), nullptr);

    name = QString::fromLatin1("lctrl");
    const QStringView lower(name);
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, lower)->Name, QStringLiteral("LCtrl"));
    // The same view asked against TSDLListe must miss, so an answer for TTestItem does not carry
    // over to another class. The next line checks that asking about the other class did not spoil
    // the TTestItem answer.
    EXPECT_EQ(FindPropInfo(&TSDLListe::staticMetaObject, lower), nullptr);
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, lower)->Name, QStringLiteral("LCtrl"));
    // left(4) starts at the same place as lower but is shorter, so the length must take part in
    // matching.
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, lower.left(4)), nullptr); // "lctr"
}

TEST(PublishedProps, QObjectsOwnPropertiesAreNotPublished) {
    TTestItem item;
    EXPECT_FALSE(IsPublishedProp(&item, u"objectName"));
    TSDLListe list;
    // The list class publishes exactly one property; objectName, inherited from QObject, is not
    // counted.
    EXPECT_EQ(PublishedProps(list.metaObject()).size(), 1u);
}

TEST(PublishedProps, ListsAllPropertiesSortedByName) {
    QStringList names;
    for (const TPropInfo* p : GetPropList(&TTestItem::staticMetaObject))
        names.append(p->Name);
    EXPECT_EQ(names,
              (QStringList{"Big", "Category", "Colour", "Count", "Extra", "Helper", "ID", "Initial",
                           "KeyName", "LCtrl", "LShift", "Options", "Owner", "Port", "Symbol", "Weight"}));
}

TEST(PublishedProps, GivesTaggedValues) {
    TTestItem owner;
    TTestItem item;
    item.LShift = true;
    item.Colour = TTestItem::Blue;
    item.Options = TTestItem::Lit | TTestItem::Blinking;
    item.Initial = 'A';
    item.Symbol = QChar(u'Z');
    item.Count = 5;
    item.KeyName = QStringLiteral("Q");
    item.Owner = &owner;
    auto value = [&](const char* name) {
        return GetPropValue(&item, *FindPropInfo(item.metaObject(), QString::fromLatin1(name)));
    };
    // Booleans, enumerations and sets come back as names, with sets joined by commas and no
    // spaces. Char and wide-char properties come back as their codes in a qint64, for example 'A'
    // gives 65 and 'Z' gives 90.
    EXPECT_EQ(value("LShift"), QVariant(QStringLiteral("True")));
    EXPECT_EQ(value("LCtrl"), QVariant(QStringLiteral("False")));
    EXPECT_EQ(value("Colour"), QVariant(QStringLiteral("Blue")));
    EXPECT_EQ(value("Options"), QVariant(QStringLiteral("Lit,Blinking")));
    EXPECT_EQ(value("Initial"), QVariant(qint64(65)));
    EXPECT_EQ(value("Symbol"), QVariant(qint64(90)));
    EXPECT_EQ(value("Count").toInt(), 5);
    EXPECT_EQ(value("KeyName"), QVariant(QStringLiteral("Q")));
    // GetObjectProp returns the referenced object for a class property, and nullptr for a property
    // that holds no object, such as the string KeyName.
    EXPECT_EQ(GetObjectProp(&item, *FindPropInfo(item.metaObject(), u"Owner")), &owner);
    EXPECT_EQ(GetObjectProp(&item, *FindPropInfo(item.metaObject(), u"KeyName")), nullptr);
}

TEST(PublishedProps, WritesBooleansByNameIgnoringCase) {
    TTestItem item;
    SetBoolProp(&item, u"lshift", true);
    EXPECT_TRUE(item.LShift);
    SetBoolProp(&item, u"LSHIFT", false);
    EXPECT_FALSE(item.LShift);
}

TEST(PublishedProps, WritingANameThatIsNoBooleanFails) {
    TTestItem item;
    // Each of these names must fail: an unknown name, one with a leading space (names are not
    // trimmed), an empty one, and a string property that is not a Boolean. The message embeds the
    // name exactly as given.
    for (const QString& name :
         {QStringLiteral("RShift"), QStringLiteral(" LShift"), QString(), QStringLiteral("KeyName")}) {
        try {
            SetBoolProp(&item, name, true);
            FAIL() << "no error for " << name.toStdString();
        } catch (const EPropertyError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Property %1 does not exist").arg(name));
        }
    }
    // A failed write leaves the item unchanged; KeyName, the string property tried above, is still
    // empty.
    EXPECT_EQ(item.KeyName, QString());
}

} // namespace

// A filter line may name no property at all: an empty name, lying nowhere, is no property, and asking
// for it is as safe as asking for any other (the kept answers compare it as text).
TEST(PublishedProps, AnEmptyNameIsNoPropertyAndAsksSafely) {
    // The null view is asked about twice, so the second lookup runs after whatever the first one
    // kept. A null view and an empty view must both miss.
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, QStringView()), nullptr);
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, QStringView()), nullptr);
    EXPECT_EQ(FindPropInfo(&TTestItem::staticMetaObject, QStringView(u"")), nullptr);
    EXPECT_NE(FindPropInfo(&TTestItem::staticMetaObject, u"LCtrl"), nullptr);
}
