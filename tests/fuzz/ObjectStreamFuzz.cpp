// A list file from the fuzzer, loaded into a list that already holds items and a filter.
// Checked: only EReadError escapes, and then the list is as it was (same items, IDs, view); a list
// that loaded saves, loads into a new list and saves again to the same bytes, with LastID at least
// every loaded ID and the view filtered anew.
#include "Felleskode/TestItems.h"
#include "FuzzSupport.h"
#include "KeyItems.h"
#include "ZURStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

struct TListState {
    std::vector<TSDLItem*> All, Filtered;
    int LastID;
    bool operator==(const TListState&) const = default;
};

TListState StateOf(const TSDLListe& list) { return {list.AllItems(), list.FilteredItems(), list.LastID()}; }

const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

QString PathOf(const char* name) { return Folder().filePath(QString::fromLatin1(name)); }

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray Read(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray Saved(TSDLListe& list, const char* name) {
    list.SaveToFile(PathOf(name));
    return Read(PathOf(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Item classes the files may name besides TSDLItem and TSDLListe; they stream their ID only.
    RegisterClass(&TTestItem::staticMetaObject);
    RegisterClass(&TKey_Kes::staticMetaObject);

    TSDLListe list(&TTestItem::staticMetaObject);
    AddTestItem(list, "A");
    AddTestItem(list, "B");
    list.SetFilter(QStringLiteral("ID=2"));
    list.SetFiltered(true);
    const TListState before = StateOf(list);

    Write(PathOf("fuzzed.lst"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        list.LoadFromFile(PathOf("fuzzed.lst"));
    } catch (const EReadError&) {
        FUZZ_CHECK(StateOf(list) == before);
        return 0;
    }
    for (TSDLItem* item : list.AllItems())
        FUZZ_CHECK(item->ID() <= list.LastID());
    for (TSDLItem* item : list.FilteredItems())
        FUZZ_CHECK(item->ID() == 2);

    const QByteArray first = Saved(list, "first.lst");
    TSDLListe again;
    again.LoadFromFile(PathOf("first.lst"));
    FUZZ_CHECK(again.AllItems().size() == list.AllItems().size());
    FUZZ_CHECK(Saved(again, "second.lst") == first);
    return 0;
}
