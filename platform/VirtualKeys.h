/*
 * Gives the Windows virtual-key numbers for the non-character keys the program handles names of
 * its own, as 16-bit constants in ascending order of value. Several groups are blocks in which a
 * key's code is a base plus an offset, so code can compute them: numeric keypad digits, function
 * keys, and the left and right modifier pairs.
 */
#pragma once
// Virtual-key codes: the platform's standard numbering of keyboard keys, independent of the layout.
// Letters and digits are their upper-case ASCII codes ('A' 0x41 .. 'Z' 0x5A, '0' 0x30 .. '9' 0x39)
// and have no names of their own. Free of Qt: the Windows hook library is built with them too.

#include <cstdint>

// Backspace, Tab and Enter are 0x08, 0x09 and 0x0D, the same values as the ASCII control
// characters of those keys.
constexpr std::uint16_t VK_BACK = 0x08;
constexpr std::uint16_t VK_TAB = 0x09;
constexpr std::uint16_t VK_CLEAR = 0x0C;
constexpr std::uint16_t VK_RETURN = 0x0D;
// These are the side-neutral Shift, Control and Alt, in that order; VK_MENU is the Alt key.
constexpr std::uint16_t VK_SHIFT = 0x10;
constexpr std::uint16_t VK_CONTROL = 0x11;
constexpr std::uint16_t VK_MENU = 0x12;
constexpr std::uint16_t VK_PAUSE = 0x13;
// VK_CAPITAL is Caps Lock.
constexpr std::uint16_t VK_CAPITAL = 0x14;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_SPACE = 0x20;
// VK_PRIOR is Page Up and VK_NEXT is Page Down.
constexpr std::uint16_t VK_PRIOR = 0x21;
constexpr std::uint16_t VK_NEXT = 0x22;
constexpr std::uint16_t VK_END = 0x23;
constexpr std::uint16_t VK_HOME = 0x24;
constexpr std::uint16_t VK_LEFT = 0x25;
constexpr std::uint16_t VK_UP = 0x26;
constexpr std::uint16_t VK_RIGHT = 0x27;
constexpr std::uint16_t VK_DOWN = 0x28;
constexpr std::uint16_t VK_SELECT = 0x29;
constexpr std::uint16_t VK_EXECUTE = 0x2B;
// VK_SNAPSHOT is Print Screen.
constexpr std::uint16_t VK_SNAPSHOT = 0x2C;
constexpr std::uint16_t VK_INSERT = 0x2D;
constexpr std::uint16_t VK_DELETE = 0x2E;
constexpr std::uint16_t VK_HELP = 0x2F;
constexpr std::uint16_t VK_LWIN = 0x5B;
constexpr std::uint16_t VK_RWIN = 0x5C;
// VK_APPS is the context-menu key.
constexpr std::uint16_t VK_APPS = 0x5D;
// Keypad digit n is VK_NUMPAD0 + n, for example VK_NUMPAD5 = 0x60 + 5 = 0x65.
constexpr std::uint16_t VK_NUMPAD0 = 0x60;
constexpr std::uint16_t VK_NUMPAD1 = 0x61;
constexpr std::uint16_t VK_NUMPAD2 = 0x62;
constexpr std::uint16_t VK_NUMPAD3 = 0x63;
constexpr std::uint16_t VK_NUMPAD4 = 0x64;
constexpr std::uint16_t VK_NUMPAD5 = 0x65;
constexpr std::uint16_t VK_NUMPAD6 = 0x66;
constexpr std::uint16_t VK_NUMPAD7 = 0x67;
constexpr std::uint16_t VK_NUMPAD8 = 0x68;
constexpr std::uint16_t VK_NUMPAD9 = 0x69;
constexpr std::uint16_t VK_MULTIPLY = 0x6A;
constexpr std::uint16_t VK_ADD = 0x6B;
constexpr std::uint16_t VK_SUBTRACT = 0x6D;
constexpr std::uint16_t VK_DECIMAL = 0x6E;
constexpr std::uint16_t VK_DIVIDE = 0x6F;
// Function key Fn is VK_F1 + (n - 1), for example F12 = 0x70 + 11 = 0x7B.
constexpr std::uint16_t VK_F1 = 0x70;
constexpr std::uint16_t VK_F2 = 0x71;
constexpr std::uint16_t VK_F3 = 0x72;
constexpr std::uint16_t VK_F4 = 0x73;
constexpr std::uint16_t VK_F5 = 0x74;
constexpr std::uint16_t VK_F6 = 0x75;
constexpr std::uint16_t VK_F7 = 0x76;
constexpr std::uint16_t VK_F8 = 0x77;
constexpr std::uint16_t VK_F9 = 0x78;
constexpr std::uint16_t VK_F10 = 0x79;
constexpr std::uint16_t VK_F11 = 0x7A;
constexpr std::uint16_t VK_F12 = 0x7B;
constexpr std::uint16_t VK_NUMLOCK = 0x90;
// VK_SCROLL is Scroll Lock.
constexpr std::uint16_t VK_SCROLL = 0x91;
// The sided pairs follow the order of the neutral keys from 0x10, with left even and right odd.
// Left is 0xA0 + 2 * (neutral - 0x10) and right is one more, for example Control 0x11 gives 0xA2
// and 0xA3.
constexpr std::uint16_t VK_LSHIFT = 0xA0;
constexpr std::uint16_t VK_RSHIFT = 0xA1;
constexpr std::uint16_t VK_LCONTROL = 0xA2;
constexpr std::uint16_t VK_RCONTROL = 0xA3;
constexpr std::uint16_t VK_LMENU = 0xA4;
constexpr std::uint16_t VK_RMENU = 0xA5;
// The characters noted are the legends of these keys on a US layout; the code names the key's
// position, and other layouts print other characters on it.
constexpr std::uint16_t VK_OEM_1 = 0xBA;      // ;:
constexpr std::uint16_t VK_OEM_PLUS = 0xBB;   // =+
constexpr std::uint16_t VK_OEM_COMMA = 0xBC;  // ,<
constexpr std::uint16_t VK_OEM_MINUS = 0xBD;  // -_
constexpr std::uint16_t VK_OEM_PERIOD = 0xBE; // .>
constexpr std::uint16_t VK_OEM_2 = 0xBF;      // /?
constexpr std::uint16_t VK_OEM_3 = 0xC0;      // `~
constexpr std::uint16_t VK_OEM_4 = 0xDB;      // [{
constexpr std::uint16_t VK_OEM_5 = 0xDC;      // \|
constexpr std::uint16_t VK_OEM_6 = 0xDD;      // ]}
constexpr std::uint16_t VK_OEM_7 = 0xDE;      // '"
constexpr std::uint16_t VK_OEM_102 = 0xE2;    // \| of the ISO keyboard, between left Shift and Z
