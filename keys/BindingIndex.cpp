/*
 * Groups bindings under their key names in ASCII upper case, so that BindingsWith tests only the
 * bindings of one key for an exact match of all eight modifier flags and returns them in their
 * input order.
 */
#include "BindingIndex.h"

#include "TextRules.h"

TBindingsByKey BindingsByKey(const std::vector<TSDLItem*>& Bindings) {
    TBindingsByKey index;
    for (TSDLItem* item : Bindings) {
        auto* binding = static_cast<TKey_Kes*>(item);
        // Both sides upper-case the key, so "num5" and "NUM5" land in one bucket; a repeated
        // binding is kept, not merged.
        index[UpperCaseAscii(binding->KeyName())].push_back(binding);
    }
    return index;
}

std::vector<TKey_Kes*> BindingsWith(const TBindingsByKey& Index, const QString& Key, const TModifierFlags& Flags) {
    std::vector<TKey_Kes*> found;
    const auto bindings = Index.constFind(UpperCaseAscii(Key));
    if (bindings == Index.cend()) return found;
    for (TKey_Kes* binding : *bindings)
        if (binding->LAlt() == Flags.LAlt && binding->RAlt() == Flags.RAlt && binding->LWin() == Flags.LWin &&
            binding->RWin() == Flags.RWin && binding->LShift() == Flags.LShift && binding->RShift() == Flags.RShift &&
            binding->LCtrl() == Flags.LCtrl && binding->RCtrl() == Flags.RCtrl)
            found.push_back(binding);
    return found;
}
