#pragma once
// The bindings by key name, for finding the bindings of a key with an exact modifier set without
// testing every binding: gives what the filter "KeyName=<key>" with all eight flag lines passes.

#include "KeyItems.h"

#include <QHash>
#include <QString>
#include <vector>

struct TModifierFlags {
    bool LAlt = false;
    bool RAlt = false;
    bool LWin = false;
    bool RWin = false;
    bool LShift = false;
    bool RShift = false;
    bool LCtrl = false;
    bool RCtrl = false;
};

// Key name in ASCII upper case -> its bindings, in the order given.
using TBindingsByKey = QHash<QString, std::vector<TKey_Kes*>>;

TBindingsByKey BindingsByKey(const std::vector<TSDLItem*>& Bindings);

// The bindings whose key name equals Key ignoring ASCII case and whose eight flags are exactly Flags,
// in the order given to BindingsByKey.
std::vector<TKey_Kes*> BindingsWith(const TBindingsByKey& Index, const QString& Key, const TModifierFlags& Flags);
