#include "OwnWindowPresses.h"

namespace {

// Server times wrap after 49 days: compared as a distance, not as values.
bool NotBefore(quint32 time, quint32 reference) {
    return qint32(time - reference) >= 0;
}

} // namespace

void TOwnWindowPresses::NoteWindowPress(quint8 keyCode, quint32 serverTime) {
    FRecent[FNext] = TPress{keyCode, serverTime, true};
    FNext = (FNext + 1) % FRecent.size();
    FLatest[keyCode] = serverTime;
}

bool TOwnWindowPresses::TakeWindowsKey(const THookKey& key) {
    switch (key.Kind) {
    case THookKey::Press:
        // Each press of the windows stands for one press of the hook: the same key pressed twice
        // within one server millisecond, once here and once elsewhere, is still seen once each.
        for (TPress& press : FRecent)
            if (press.Pending && press.KeyCode == key.XKeyCode && press.Time == key.PressTime) {
                press.Pending = false;
                return true;
            }
        return false;
    case THookKey::Repeat: {
        // The server repeats a held key into the window that has the focus: once the windows have had
        // the key at or after the hook's press, they see its repeats themselves.
        const std::optional<quint32>& latest = FLatest[key.XKeyCode];
        return latest && NotBefore(*latest, key.PressTime);
    }
    case THookKey::Release:
        return false;
    }
    return false;
}
