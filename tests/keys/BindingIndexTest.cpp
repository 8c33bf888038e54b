// The index by key must pass exactly the bindings the list's own nine-line filter passes.
#include "BindingIndex.h"
#include "FilterText.h"
#include "ShippedKeysFixture.h"

#include <gtest/gtest.h>

namespace {

// Gets the answer the index must match: the list's own filter, with one KeyName line and one line
// per modifier flag.
std::vector<TKey_Kes*> Filtered(TSDLListe& keys, const QString& key, const TModifierFlags& f) {
    const QStringList filter{QStringLiteral("KeyName=") + key, FlagCondition("LAlt", f.LAlt),
                             FlagCondition("RAlt", f.RAlt),    FlagCondition("LWin", f.LWin),
                             FlagCondition("RWin", f.RWin),    FlagCondition("LShift", f.LShift),
                             FlagCondition("RShift", f.RShift), FlagCondition("LCtrl", f.LCtrl),
                             FlagCondition("RCtrl", f.RCtrl)};
    // With filtering off, SetFilter only stores the text; turning filtering on then builds the
    // view from it.
    keys.SetFiltered(false);
    keys.SetFilter(filter.join(QStringLiteral("\r\n")));
    keys.SetFiltered(true);
    std::vector<TKey_Kes*> passed;
    // Count and Items walk the filtered view, so this collects the passing bindings in list order.
    for (int i = 0; i < keys.Count(); ++i)
        passed.push_back(static_cast<TKey_Kes*>(keys.Items(i)));
    return passed;
}

// Braces fill TModifierFlags in declaration order, so this order has to follow its members.
TModifierFlags ModifiersOf(const TKey_Kes& b) {
    return {b.LAlt(), b.RAlt(), b.LWin(), b.RWin(), b.LShift(), b.RShift(), b.LCtrl(), b.RCtrl()};
}

using BindingIndex = ShippedKeysTest;

// Every shipped binding asked by its own key in other spellings, with its own flags and with each
// flag turned over, and keys no binding has.
TEST_F(BindingIndex, PassesWhatTheListFilterPassesForEveryShippedBinding) {
    TSDLListe& keys = Keys->Keys();
    // Built once from all bindings; each question then asks it and refilters the list, so the two
    // answers come from the same items.
    const TBindingsByKey index = BindingsByKey(keys.AllItems());
    const std::vector<TSDLItem*> all = keys.AllItems();
    int asked = 0;
    int found = 0;
    for (TSDLItem* item : all) {
        const auto* binding = static_cast<const TKey_Kes*>(item);
        const QString name = binding->KeyName();
        // Five spellings: as stored, lower case, upper case, with a trailing blank and with a
        // leading blank.
        for (const QString& key : {name, name.toLower(), name.toUpper(), name + u' ', QStringLiteral(" ") + name}) {
            const TModifierFlags own = ModifiersOf(*binding);
            // Nine flag sets per spelling: the binding's own set, and eight sets that each turn
            // over one flag.
            std::vector<TModifierFlags> variants{own};
            for (bool TModifierFlags::*flag :
                 {&TModifierFlags::LAlt, &TModifierFlags::RAlt, &TModifierFlags::LWin, &TModifierFlags::RWin,
                  &TModifierFlags::LShift, &TModifierFlags::RShift, &TModifierFlags::LCtrl, &TModifierFlags::RCtrl}) {
                TModifierFlags turned = own;
                turned.*flag = !(turned.*flag);
                variants.push_back(turned);
            }
            for (const TModifierFlags& flags : variants) {
                const std::vector<TKey_Kes*> expected = Filtered(keys, key, flags);
                ASSERT_EQ(BindingsWith(index, key, flags), expected) << qPrintable(key) << " of binding " << binding->ID();
                ++asked;
                found += int(expected.size());
            }
        }
    }
    // The comparison was not between empty answers only.
    EXPECT_EQ(asked, 500 * 5 * 9);
    // A floor of 1500 matches, which is three per binding on average.
    EXPECT_GE(found, 500 * 3);
}

// Keys compare without case, so D finds d and D in the order given and skips E; Dd finds nothing,
// so a key must match as a whole.
TEST(BindingIndexOrder, GivesSeveralBindingsOfOneKeyAndFlagsInTheirOrder) {
    std::vector<TSDLItem*> bindings;
    for (const char* name : {"d", "E", "D"}) {
        auto* binding = new TKey_Kes;
        binding->SetKeyName(QString::fromLatin1(name));
        bindings.push_back(binding);
    }
    const TBindingsByKey index = BindingsByKey(bindings);
    EXPECT_EQ(BindingsWith(index, QStringLiteral("D"), {}),
              (std::vector<TKey_Kes*>{static_cast<TKey_Kes*>(bindings[0]), static_cast<TKey_Kes*>(bindings[2])}));
    EXPECT_TRUE(BindingsWith(index, QStringLiteral("Dd"), {}).empty());
    // The test made these with new, so it deletes them itself.
    for (TSDLItem* binding : bindings) delete binding;
}

} // namespace
