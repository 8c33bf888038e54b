#include "KeyboardDisplayAhead.h"

TKeyboardDisplayAhead::TKeyboardDisplayAhead(std::string name, TOpen open, TClose close)
    : FName(std::move(name)), FOpen(std::move(open)), FClose(std::move(close)) {
    if (!FName.empty()) FOpening = std::async(std::launch::async, FOpen, FName);
}

TKeyboardDisplayAhead::~TKeyboardDisplayAhead() {
    if (!FOpening.valid()) return;
    if (std::optional<TKeyboardDisplay> unused = FOpening.get()) FClose(*unused);
}

std::optional<TKeyboardDisplay> TKeyboardDisplayAhead::Take(const std::string& nameNow) {
    if (FOpening.valid()) {
        std::optional<TKeyboardDisplay> ahead = FOpening.get();
        if (ahead && nameNow == FName) return ahead;
        // Made to a display the user has left since, or not made at all: it is tried again now.
        if (ahead) FClose(*ahead);
    }
    if (nameNow.empty()) return std::nullopt;
    return FOpen(nameNow);
}
