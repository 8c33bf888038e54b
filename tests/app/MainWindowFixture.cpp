/*
 * Builds the fixture's hook key records from a sided virtual key, pairing the generic code the
 * window reads with packed keystroke data.
 */
#include "MainWindowFixture.h"

#include "VirtualKeys.h"

// Sided Shift, Ctrl and Alt collapse to their generic codes; every other key, Win included, is
// returned unchanged.
quint16 TMainWindowFixture::GenericOf(quint16 sidedVK) {
    switch (sidedVK) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return sidedVK;
    }
}

THookKey TMainWindowFixture::HookKey(THookKey::TKind kind, quint16 sidedVK) {
    TKeystroke keystroke;
    keystroke.ScanCode = quint8(MapVirtualKey(sidedVK, MAPVK_VK_TO_VSC));
    // Any kind but Press counts as previously down; only Release sets Released.
    keystroke.WasDown = kind != THookKey::Press;
    keystroke.Released = kind == THookKey::Release;
    THookKey key;
    key.Kind = kind;
    key.VK = GenericOf(sidedVK);
    key.SidedVK = sidedVK;
    key.KeyData = quint32(KeystrokeData(keystroke));
    return key;
}
