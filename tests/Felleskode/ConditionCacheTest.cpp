/*
 * Tests TConditionCache, which hands out parsed filter conditions that stay alive while held.
 * Equal texts share one parse. A parse failure is thrown again, with the parser's own message, on
 * each call. Lines taken from a list by index follow the list's current text. The cache keeps at
 * most 4096 entries.
 */
#include "ConditionCache.h"

#include "Felleskode/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ConditionCache, ALineIsParsedOnceAndKeptByItsText) {
    TConditionCache cache;
    const auto first = cache.Parsed(QStringLiteral("LShift=True"));
    // Another string of the same text, as a filter built afresh for the next key gives.
    const auto again = cache.Parsed(QStringLiteral("LShift=") + QStringLiteral("True"));
    // Equal pointers show that the second call found the first parse by its text, not by the
    // QString's storage.
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(first->FieldName.toString(), QStringLiteral("LShift"));
    EXPECT_EQ(first->Operator, opEqual);
    EXPECT_EQ(first->Value.toString(), QStringLiteral("True"));
    EXPECT_NE(cache.Parsed(QStringLiteral("LShift<>True")).get(), first.get());
}

TEST(ConditionCache, ALineWithoutOperatorFailsEveryTimeWithTheParsersMessage) {
    const QString line = QStringLiteral("KeyName");
    TCondition direct;
    QString expected;
    try {
        ParseCondition(line, direct);
    } catch (const EFilterError& error) {
        expected = error.Message();
    }
    ASSERT_FALSE(expected.isEmpty());
    TConditionCache cache;
    // Two attempts are made, so a failure that was remembered as a result would show up on the
    // second one, either as a pass or as a lost message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            cache.Parsed(line);
            ADD_FAILURE() << "attempt " << attempt << " parsed a line without operator";
        } catch (const EFilterError& error) {
            EXPECT_EQ(error.Message(), expected) << "attempt " << attempt;
        }
    }
}

TEST(ConditionCache, TheLinesOfAListFollowItsContentNotItsAddress) {
    TConditionCache cache;
    QStringList lines{QStringLiteral("KeyName=A"), QStringLiteral("LCtrl=True")};
    EXPECT_EQ(cache.Line(lines, 1)->Value.toString(), QStringLiteral("True"));
    // The list object and the index stay the same while the text changes, so a cache keyed on the
    // list's address or the index would return the stale condition.
    lines[1] = QStringLiteral("LCtrl=False"); // the same variable, changed in place
    EXPECT_EQ(cache.Line(lines, 1)->Value.toString(), QStringLiteral("False"));
    lines.append(QStringLiteral("RCtrl>=1"));
    EXPECT_EQ(cache.Line(lines, 2)->Operator, opGreaterEqual);
    EXPECT_EQ(cache.Line(lines, 0)->Value.toString(), QStringLiteral("A"));
}

TEST(ConditionCache, StaysBoundedAndAHeldConditionOutlivesItsEviction) {
    TConditionCache cache;
    const auto held = cache.Parsed(QStringLiteral("Category=General"));
    // 5000 distinct texts exceed the bound, so some entries must be evicted. Held keeps its own
    // condition alive in any case.
    for (int i = 0; i < 5000; ++i) cache.Parsed(QStringLiteral("ID=%1").arg(i));
    EXPECT_LE(cache.Size(), 4096);
    EXPECT_EQ(held->FieldName.toString(), QStringLiteral("Category"));
    EXPECT_EQ(held->Value.toString(), QStringLiteral("General"));
}

} // namespace
