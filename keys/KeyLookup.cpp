// Looking bindings up by key and modifiers, and by category.

#include "dmKeys.h"

#include "FilterText.h"
#include "MessageBox.h"
#include "TextRules.h"

#include <QScopeGuard>

namespace {

// Names the pressed side of one modifier; left wins when both flags are set, and neither gives an
// empty part between the dashes.
QString side(bool left, const char* leftName, bool right, const char* rightName) {
    if (left) return QString::fromLatin1(leftName);
    if (right) return QString::fromLatin1(rightName);
    return QString();
}

} // namespace

void TdmKeys::FindCommand(quint16 VK, bool LAlt, bool RAlt, bool LWin, bool RWin, bool LShift, bool RShift,
                          bool LCtrl, bool RCtrl, QString& Command, QString& Category) {
    Command.clear();

    // The key-name table first ("Num5" for the keypad 5), else the layout's character.
    FVKKeys->SetFiltered(false);
    FVKKeys->SetFilter(QStringLiteral("Key=%1").arg(VK));
    FVKKeys->SetFiltered(true);
    // Only a single key-name table entry is used; none or several fall back to the layout's name,
    // upper-cased ("z" becomes "Z").
    const QString name = FVKKeys->Count() == 1 ? static_cast<TKey_VK*>(FVKKeys->Items(0))->KeyName()
                                               : UpperCaseAscii(KeyNameOf(VK, this));

    // All eight flags must match: left and right count apart.
    const QStringList filter{
        QStringLiteral("KeyName=") + name, FlagCondition("RAlt", RAlt),   FlagCondition("LAlt", LAlt),
        FlagCondition("RWin", RWin),       FlagCondition("LWin", LWin),   FlagCondition("RShift", RShift),
        FlagCondition("LShift", LShift),   FlagCondition("RCtrl", RCtrl), FlagCondition("LCtrl", LCtrl)};
    FKeys->SetFiltered(false);
    FKeys->SetFilter(filter.join(QStringLiteral("\r\n")));
    FKeys->SetFiltered(true);

    // One match is a found binding, none is a miss, and two or more mean one key combination is
    // bound twice.
    if (FKeys->Count() == 1) {
        auto* key = static_cast<TKey_Kes*>(FKeys->Items(0));
        Command = key->CommandName();
        Category = key->Category();
        if (!PanelVisible) return;
        // A report of the binding already scheduled cancels its load: the timer stays stopped.
        FPanelTimer->SetEnabled(false);
        // A new binding moves Keys to its finer category when it has one, else its main one,
        // remembers that filter and restarts the timer, so the picture loads 800 ms after the last
        // new binding.
        if (FCurrentKeyID < 0 || FCurrentKeyID != key->ID()) {
            FPendingKey = key;
            FCurrentKeyID = key->ID();
            if (!key->Category_Ekstra().isEmpty())
                FilterByCategory(key->Category_Ekstra(), false, true);
            else
                FilterByCategory(key->Category(), true, true);
            FPanelTimer->SetEnabled(true);
        }
    } else if (FKeys->Count() == 0) {
        if (!PanelVisible) return;
        // The picture still pending belongs to the previous key, not to the one now shown.
        FPanelTimer->SetEnabled(false);
        // -1 makes the next found binding count as new, even one with the same ID as before.
        FCurrentKeyID = -1;
        // With the name cleared, LoadPanelPicture does not skip the same picture when its category
        // comes back.
        FCurrentPicture.clear();
        panelPictureShown(false);
    } else {
        // Command stays empty and Category keeps its old value.
        showDuplicates();
    }
}

void TdmKeys::showDuplicates() {
    // Lookups made in the open box's event loop end here instead of stacking boxes.
    if (FDuplicatesShown) return;
    QString text = QString(26, u' ') + QStringLiteral("ERROR IN SHORTCUTS!!!\r\n\r\n") +
                   QStringLiteral("Please send printscreen of error to \"") +
                   QString::fromLatin1(SupportMailAddress) +
                   QStringLiteral("\"\r\n\r\n\r\nDUPLICATED SHORTCUTS:\r\n\r\n");
    // Keys still shows just the clashing bindings; each gets one line: category, command, quoted
    // key name, then the shift, alt, ctrl and Windows sides.
    for (int i = 0; i < FKeys->Count(); ++i) {
        const auto* key = static_cast<const TKey_Kes*>(FKeys->Items(i));
        text += key->Category() + u'-' + key->CommandName() + QStringLiteral("-\"") + key->KeyName() + u'"';
        text += u'-' + side(key->LShift(), "LShift", key->RShift(), "RShift");
        text += u'-' + side(key->LAlt(), "LAlt", key->RAlt(), "RAlt");
        text += u'-' + side(key->LCtrl(), "LCtrl", key->RCtrl(), "RCtrl");
        text += u'-' + side(key->LWin(), "LWin", key->RWin(), "RWin");
        text += QStringLiteral("\r\n\r\n");
    }
    FDuplicatesShown = true;
    // Cleared however the box ends, so that a later duplicate is reported again.
    const auto closed = qScopeGuard([this] { FDuplicatesShown = false; });
    ShowMessage(text);
}

void TdmKeys::FilterByCategory(const QString& Name, bool IsMainCategory, bool Remember) {
    FKeys->SetFiltered(false);
    FKeys->SetFilter((IsMainCategory ? QStringLiteral("Category=") : QStringLiteral("Category_Ekstra=")) +
                     Name);
    FKeys->SetFiltered(true);
    // Without Remember the saved filter stays, so SetCategoryFilter(true) returns to the earlier
    // category.
    if (Remember) FSavedFilter = FKeys->GetFilter();
}

void TdmKeys::SetCategoryFilter(bool On) {
    FKeys->SetFiltered(false);
    // Off leaves the filter text in place but unused; On puts back the remembered category filter.
    if (!On) return;
    FKeys->SetFilter(FSavedFilter);
    FKeys->SetFiltered(true);
}

// Reads the current view, so the categories depend on the filter left by the last question; each
// display category keeps its first binding in view order.
int TdmKeys::BuildCategories() {
    FCategories = std::make_unique<TCategoryMap>();
    for (int i = 0; i < FKeys->Count(); ++i) {
        auto* key = static_cast<TKey_Kes*>(FKeys->Items(i));
        const QString& category = key->DisplayCategory();
        if (!FCategories->contains(category)) FCategories->insert(category, key);
    }
    return int(FCategories->size());
}

TKey_Kes* TdmKeys::CategoryAt(int Index) const {
    // Index counts in the map's sorted key order, and std::next walks from the start, so each call
    // steps Index times.
    if (!FCategories || Index < 0 || Index >= FCategories->size()) return nullptr;
    return *std::next(FCategories->cbegin(), Index);
}
