// One of the three key tables from the fuzzer (KES_FUZZ_TABLE names it at build time), the other two
// small and sound, given to the key database's construction.
// Checked: only the loaders' own errors escape (a code that is no number, a code out of range, a
// modifier that is no flag); a construction that fails leaves nothing behind (LeakSanitizer); one that
// succeeds made one binding per binding line and one key name per key-name line, and each finer-panel
// line either named exactly one binding or showed one message.
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "TextRules.h"
#include "keys/FixtureTables.h"
#include "support/FakeClock.h"
#include "support/FakeMessageBox.h"
#include "support/FakeTimer.h"

namespace {

TFixtureTables SoundTables() {
    TFixtureTables tables;
    tables.Set("KES_KEYS", {"key = 'A'@ reformers = 'LCtrl'@ name = 'Autopilot'@ category = 'General'",
                            "key = 'A'@ reformers = 'LShift;RAlt'@ name = 'Flaps'@ category = 'Radio & Data - Panel'",
                            "key = 'SPACE'@ name = 'Fire'@ category = 'Weapons'", "key = '''@ name = 'Quote'"});
    tables.Set("VK_KEYS", {"VK_SPACE\t20\tSPACE", "VK_F1\t70\tF1", "VK_OEM_7\tDE\t'"});
    tables.Set("EXTRA_CATEGORY", {"A\t\t\tLCtrl\tAutopilot Panel", "SPACE\t\t\t\tArmament"});
    return tables;
}

const QString kFuzzedTable = QStringLiteral(KES_FUZZ_TABLE);

int LineCount(const QByteArray& table) { return int(SplitLines(QString::fromLatin1(table)).size()); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FakeClock clock;
    FakeTimerFactory timers(clock);
    FakeMessageBox boxes;
    TFixtureTables tables = SoundTables();
    const QByteArray fuzzed(reinterpret_cast<const char*>(data), qsizetype(size));
    tables.Tables.insert(kFuzzedTable, fuzzed);

    std::unique_ptr<TdmKeys> keys;
    try {
        keys = std::make_unique<TdmKeys>(tables.Source());
    } catch (const EConvertError&) {
        FUZZ_CHECK(kFuzzedTable == u"VK_KEYS");
        return 0;
    } catch (const ERangeError&) {
        FUZZ_CHECK(kFuzzedTable == u"VK_KEYS");
        return 0;
    } catch (const EPropertyError&) {
        FUZZ_CHECK(kFuzzedTable == u"KES_KEYS");
        return 0;
    }
    FUZZ_CHECK(int(keys->Keys().AllItems().size()) == LineCount(tables.Tables["KES_KEYS"]));
    FUZZ_CHECK(int(keys->VKKeys().AllItems().size()) == LineCount(tables.Tables["VK_KEYS"]));
    int named = 0;
    for (TSDLItem* item : keys->Keys().AllItems())
        named += !static_cast<TKey_Kes*>(item)->Category_Ekstra().isEmpty();
    const int extraLines = LineCount(tables.Tables["EXTRA_CATEGORY"]);
    FUZZ_CHECK(boxes.Texts.size() <= extraLines);
    FUZZ_CHECK(named <= extraLines - boxes.Texts.size());
    return 0;
}
