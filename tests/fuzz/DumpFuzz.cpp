// A list of items whose texts, owners, filter and sort settings come from the fuzzer, dumped.
// Checked: every line is indented by its depth; objects and properties open and close in pairs; the
// list's Items hold one object per item of its view, each with its KeyName written unescaped; the
// list's Filter and SortField are escaped so that no control character or bare quote is left and
// undoing the escapes gives the texts back.
#include "ConditionParser.h"
#include "Felleskode/TestItems.h"
#include "FuzzSupport.h"
#include "ZURDump.h"
#include "support/FakeMessageBox.h"

#include <optional>

namespace {

// The inverse of EscapeC; nothing for text that EscapeC cannot have written.
std::optional<QString> Unescaped(QStringView text) {
    static const QString letters = QStringLiteral("abtnvfr");
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 32 || c == u'"') return std::nullopt;
        if (c != u'\\') {
            result.append(c);
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        const QChar e = text[i];
        if (letters.contains(e)) {
            result.append(QChar(char16_t(7 + letters.indexOf(e))));
        } else if (e == u'"' || e == u'\\') {
            result.append(e);
        } else if (e == u'x' && i + 2 < text.size()) {
            bool ok = false;
            const int code = text.mid(i + 1, 2).toInt(&ok, 16);
            if (!ok || code >= 32 || (code >= 7 && code <= 13)) return std::nullopt;
            result.append(QChar(char16_t(code)));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return result;
}

// What the reader found of one object: its property lines without their indent, and the objects
// inside its property Items (a list's view).
struct TDumped {
    QStringList Properties;
    std::vector<TDumped> Items;
};

class TDumpReader {
public:
    explicit TDumpReader(const QStringList& lines) : FLines(lines) {}

    // One object at indent, with its closing line.
    TDumped Object(int indent) {
        FUZZ_CHECK(Next(indent).startsWith(QStringLiteral("<object type=\"")));
        TDumped object;
        while (!At(indent, QStringLiteral("</object>"))) {
            const QString line = Next(indent + 2);
            FUZZ_CHECK(line.startsWith(QStringLiteral("<property name=\"")));
            object.Properties.append(line);
            if (line.endsWith(QStringLiteral("\" >"))) {
                std::vector<TDumped> inside;
                while (!At(indent + 2, QStringLiteral("</property>")))
                    inside.push_back(Object(indent + 4));
                Next(indent + 2);
                if (line.startsWith(QStringLiteral("<property name=\"Items\" type=\"DArray\"")))
                    object.Items = std::move(inside);
                else
                    FUZZ_CHECK(inside.size() == 1); // an object reference
            } else {
                FUZZ_CHECK(line.endsWith(QStringLiteral("\" />")));
            }
        }
        Next(indent);
        return object;
    }

    bool Done() const { return FAt == FLines.size(); }

private:
    bool At(int indent, const QString& text) const {
        FUZZ_CHECK(FAt < FLines.size());
        return FLines[FAt] == QString(indent, u' ') + text;
    }
    QString Next(int indent) {
        FUZZ_CHECK(FAt < FLines.size());
        const QString& line = FLines[FAt++];
        FUZZ_CHECK(line.size() > indent && line.startsWith(QString(indent, u' ')) && line[indent] != u' ');
        return line.mid(indent);
    }

    const QStringList& FLines;
    qsizetype FAt = 0;
};

QString SettingValue(const QStringList& properties, const QString& name) {
    const QString head = QStringLiteral("<property name=\"%1\" type=\"String\" value=\"").arg(name);
    for (const QString& line : properties)
        if (line.startsWith(head)) return line.mid(head.size()).chopped(4); // without "\" />"
    FuzzFailure("a setting of the list is missing", __FILE__, __LINE__);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FakeMessageBox boxes; // a Boolean compared with a word that is none
    TFuzzInput input(data, size);
    const int indent = input.Byte() % 8;
    TSDLListe list(&TTestItem::staticMetaObject);
    std::vector<TTestItem*> items;
    for (int n = input.Byte() % 6; n > 0; --n) {
        items.push_back(AddTestItem(list, input.Text(), input.Bool(), input.Bool(), input.Text()));
        items.back()->Owner = items[input.Byte() % items.size()]; // possibly itself
    }
    list.SetFilter(input.Text());
    list.SortField = input.Text();
    list.SortReversed = input.Bool();
    try {
        list.SetFiltered(input.Bool());
    } catch (const EFilterError&) {
        // The view keeps the items the filter passed before its failing line.
    }

    QStringList lines;
    WriteXMLObject(lines, indent, list);
    TDumpReader reader(lines);
    const TDumped dumped = reader.Object(indent);
    FUZZ_CHECK(reader.Done());
    FUZZ_CHECK(Unescaped(SettingValue(dumped.Properties, QStringLiteral("Filter"))) == list.GetFilter());
    FUZZ_CHECK(Unescaped(SettingValue(dumped.Properties, QStringLiteral("SortField"))) == list.SortField);
    FUZZ_CHECK(int(dumped.Items.size()) == list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const QString keyName = QStringLiteral("<property name=\"KeyName\" type=\"string\" verdi=\"") +
                                static_cast<TTestItem*>(list.Items(i))->KeyName + QStringLiteral("\" />");
        FUZZ_CHECK(dumped.Items[size_t(i)].Properties.contains(keyName));
    }
    return 0;
}
