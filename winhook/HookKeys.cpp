#include "HookKeys.h"

#include "Keyboard.h"
#include "KeyboardLayout.h"

namespace {

// The keystroke data of a key that was down before this message, and of its coming up.
quint32 Marked(quint32 keyData, bool released) {
    TKeystroke keystroke = KeystrokeOf(LPARAM(keyData));
    keystroke.WasDown = true;
    keystroke.Released = released;
    return quint32(KeystrokeData(keystroke));
}

} // namespace

THookKeys::THookKeys(std::function<void(const THookKey&)> deliver, int delayMs, int intervalMs)
    : FDeliver(std::move(deliver)), FDelayMs(qMax(delayMs, 1)), FIntervalMs(qMax(intervalMs, 1)) {}

void THookKeys::Press(quint8 xKeyCode, bool numLock, quint32 serverTime, quint64 nowMs) {
    std::optional<THookKey>& down = FDown[xKeyCode];
    const bool wasDown = down.has_value();
    if (!wasDown) {
        // The key that went down is the one that comes up, whatever Num Lock does meanwhile.
        std::optional<TPhysicalKey> key = PhysicalKeyOfXKeyCode(xKeyCode, numLock);
        if (!key) return;
        TKeystroke keystroke;
        keystroke.ScanCode = key->ScanCode;
        keystroke.Extended = key->Extended;
        down = THookKey{THookKey::Press, key->VK, key->SidedVK, quint32(KeystrokeData(keystroke)), xKeyCode,
                        serverTime};
    }
    THookKey press = *down;
    if (wasDown) {
        press.PressTime = serverTime;
        press.KeyData = Marked(press.KeyData, false);
    }
    FDeliver(press);
    // A press of a key that is down already (a device reporting twice) keeps the schedule.
    if (wasDown && FRepeat && FRepeat->XKeyCode == xKeyCode) return;
    FRepeat = press;
    FRepeat->Kind = THookKey::Repeat;
    FRepeat->KeyData = Marked(press.KeyData, false);
    FRepeatDue = nowMs + quint64(FDelayMs);
}

void THookKeys::Release(quint8 xKeyCode) {
    std::optional<THookKey>& down = FDown[xKeyCode];
    if (!down) return; // releases can be reported twice
    THookKey release = *down;
    down.reset();
    if (FRepeat && FRepeat->XKeyCode == xKeyCode) FRepeat.reset();
    release.Kind = THookKey::Release;
    release.KeyData = Marked(release.KeyData, true);
    // Up is up, wherever the key went down: a key that went down in another application and comes
    // up in ours must not stay down.
    FDeliver(release);
}

void THookKeys::Repeat(quint64 nowMs) {
    if (!FRepeat || nowMs < FRepeatDue) return;
    // After a stall, carry on from now rather than delivering the missed repeats in a burst.
    FRepeatDue = qMax(FRepeatDue + quint64(FIntervalMs), nowMs + 1);
    FDeliver(*FRepeat);
}

std::optional<quint64> THookKeys::NextRepeatDue() const {
    if (!FRepeat) return std::nullopt;
    return FRepeatDue;
}

bool PostHookKey(HWND window, UINT hookMessage, const THookKey& key) {
    switch (key.Kind) {
    case THookKey::Press:
        return PostKeyMessage(window, WM_KEYDOWN, key.VK, LPARAM(key.KeyData), key.SidedVK, true);
    case THookKey::Repeat:
        // A key held down changes nothing in the key state.
        return PostKeyMessage(window, WM_KEYDOWN, key.VK, LPARAM(key.KeyData), 0, true);
    case THookKey::Release:
        return PostKeyMessage(window, hookMessage, 0, LPARAM(key.KeyData), key.SidedVK, false);
    }
    return false;
}
