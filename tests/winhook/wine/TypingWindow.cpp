// A window of another application, for the hook to watch while keys are typed into it. It writes
// to standard output "focus" when it gets the keyboard focus and, for every key message it is given,
//   down <virtual key> / up <virtual key>     (in hex, as the system's layout translates the key)
// so that a test knows when a key has gone all the way through the system. Alt and F10 are kept
// from the system's menu handling, which would otherwise take the keys that follow them.
// Usage: TypingWindow.exe <title>
#include <windows.h>

#include <cstdio>

namespace {

void Say(const char* what, unsigned value) {
    char line[32];
    const int length = value == ~0u ? snprintf(line, sizeof line, "%s\n", what)
                                    : snprintf(line, sizeof line, "%s %02X\n", what, value);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, DWORD(length), &written, nullptr);
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        Say("focus", ~0u);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Say("down", unsigned(wParam));
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        Say("up", unsigned(wParam));
        return 0;
    case WM_SYSCHAR:
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: TypingWindow.exe <title>\n");
        return 2;
    }
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "TypingWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                                  50, 300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
