// The three loaders of the key database. The table formats:
//   KES_KEYS        fields "name = value" separated by "@"; key, reformers, name, category are used
//   VK_KEYS         VK constant name <TAB> hexadecimal code <TAB> display name
//   EXTRA_CATEGORY  key <TAB> shift <TAB> alt <TAB> ctrl <TAB> finer category

#include "dmKeys.h"

#include "Exceptions.h"
#include "BindingIndex.h"
#include "FilterText.h"
#include "MessageBox.h"
#include "PublishedProps.h"
#include "TextRules.h"

#include <algorithm>
#include <memory>

namespace {

// Cuts text at the first separator: what comes before it is returned, text keeps what follows.
QStringView cutAt(QStringView& text, QChar separator) {
    const qsizetype at = text.indexOf(separator);
    const QStringView head = at < 0 ? text : text.left(at);
    text = at < 0 ? QStringView() : text.mid(at + 1);
    return head;
}

QString withoutApostrophes(QStringView text) {
    QString result = text.toString();
    result.remove(u'\'');
    return result;
}

// Every apostrophe goes: they quote values but protect nothing.
void applyKeyField(TKey_Kes& key, QStringView field) {
    QStringView value = field;
    const QStringView name = TrimControl(cutAt(value, u'='));
    const QString text = withoutApostrophes(TrimControl(value));
    if (name == u"key") {
        key.SetKeyName(text.isEmpty() ? QStringLiteral("'") : text); // the apostrophe key is "'''"
    } else if (name == u"reformers") {
        QStringView rest = text;
        do {
            SetBoolProp(&key, cutAt(rest, u';'), true);
        } while (!rest.isEmpty());
    } else if (name == u"name") {
        key.SetCommandName(text);
    } else if (name == u"category") {
        key.SetCategory(text);
    }
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A key-name table code: hexadecimal digits without prefix, at most FFFF. Digits that are all
// hexadecimal but too many for 64 bits are out of range like any other value above FFFF.
quint16 keyCode(QStringView digits) {
    const QString code = QStringLiteral("$") + digits.toString();
    const auto value = TextToInt64(code);
    const bool hexadecimal = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isHexDigit);
    if (!value && !hexadecimal)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(code));
    if (!value || *value < 0 || *value > 0xFFFF) throw ERangeError(QStringLiteral("Range check error"));
    return quint16(*value);
}

} // namespace

void TdmKeys::LoadKeys() {
    for (const QString& line : tableLines(QStringLiteral("KES_KEYS"))) {
        auto key = std::make_unique<TKey_Kes>();
        QStringView rest = line;
        do {
            applyKeyField(*key, cutAt(rest, u'@'));
        } while (!rest.isEmpty());
        FKeys->Add(key.get());
        key.release();
    }
}

void TdmKeys::LoadVKKeys() {
    for (const QString& line : tableLines(QStringLiteral("VK_KEYS"))) {
        auto name = std::make_unique<TKey_VK>();
        QStringView rest = line;
        if (rest.indexOf(u'\t') < 0)
            rest = QStringView(); // the line is all first column
        else
            cutAt(rest, u'\t');
        name->SetKey(keyCode(cutAt(rest, u'\t')));
        name->SetKeyName(TrimControl(rest).toString());
        FVKKeys->Add(name.get());
        name.release();
    }
}

void TdmKeys::Fill_EkstraInfo() {
    // Each line names one binding by its key and flags. Asking Keys the line's nine-line question
    // would test all bindings once per line; the bindings are looked up by key instead, and Keys is
    // asked only where its state shows: before the message of a line that fails, and for the last
    // line, whose filter Keys keeps.
    const TBindingsByKey byKey = BindingsByKey(FKeys->AllItems());
    const QStringList lines = tableLines(QStringLiteral("EXTRA_CATEGORY"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView rest = lines[i];
        const QString key = cutAt(rest, u'\t').toString();
        const QString shift = cutAt(rest, u'\t').toString();
        const QString alt = cutAt(rest, u'\t').toString();
        const QString ctrl = cutAt(rest, u'\t').toString();
        const QString category = cutAt(rest, u'\t').toString();

        const QString shiftUp = UpperCaseAscii(shift);
        const QString altUp = UpperCaseAscii(alt);
        const QString ctrlUp = UpperCaseAscii(ctrl);
        // The table has no column for the Windows keys: it names bindings without them.
        TModifierFlags flags;
        flags.LShift = shiftUp == u"LSHIFT";
        flags.RShift = shiftUp == u"RSHIFT";
        flags.LAlt = altUp == u"LALT";
        flags.RAlt = altUp == u"RALT";
        flags.LCtrl = ctrlUp == u"LCTRL";
        flags.RCtrl = ctrlUp == u"RCTRL";
        const std::vector<TKey_Kes*> found = BindingsWith(byKey, key, flags);

        if (found.size() != 1 || i == lines.size() - 1) {
            const QStringList filter{QStringLiteral("KeyName=") + key,  FlagCondition("LShift", flags.LShift),
                                     FlagCondition("RShift", flags.RShift), FlagCondition("LAlt", flags.LAlt),
                                     FlagCondition("RAlt", flags.RAlt),     FlagCondition("LCtrl", flags.LCtrl),
                                     FlagCondition("RCtrl", flags.RCtrl),   FlagCondition("LWin", false),
                                     FlagCondition("RWin", false)};
            FKeys->SetFiltered(false);
            FKeys->SetFilter(filter.join(QStringLiteral("\r\n")));
            FKeys->SetFiltered(true);
        }

        if (found.size() == 1) {
            found.front()->SetCategory_Ekstra(category);
        } else {
            ShowMessage(QStringLiteral("\"Fill_EkstraInfo\" feilet\"\r\n\r\n") + QStringLiteral("Key   = ") +
                        key + QStringLiteral("\r\nShift = ") + shift + QStringLiteral("\r\nAlt   = ") + alt +
                        QStringLiteral("\r\nCtrl  = ") + ctrl + QStringLiteral("\r\nCat   = ") + category);
        }
    }
}
