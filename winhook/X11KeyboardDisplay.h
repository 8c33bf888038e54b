#pragma once
// Opening and closing the hook's connection on X11.

#include "KeyboardDisplay.h"

#include <optional>
#include <string>

// Nothing when the display cannot be opened or has no XInput 2. On any thread.
std::optional<TKeyboardDisplay> OpenKeyboardDisplay(const std::string& name);
void CloseKeyboardDisplay(TKeyboardDisplay& display);
