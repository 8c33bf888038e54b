#pragma once
// The program's active window. On the platform the program was written for, each program has an
// active window of its own, which it changes by giving a window the focus whether or not it is the
// application in the foreground; giving the focus to a window of a program in the background never
// takes the foreground, and the keyboard, from the application the user is working in. An X window
// manager knows only one active window on the whole screen, and activating ours takes it from
// whoever has it, when the window manager grants it at all. So the program keeps its own active
// window here: it follows the window manager while one of the program's windows has the keyboard,
// and changes without the window manager otherwise.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class TActiveWindow final : public QObject {
    Q_OBJECT

public:
    // The one of the application object, which must exist.
    static TActiveWindow& Instance();

    QWidget* Window() const { return FWindow; }

    // Makes window the program's active window. The window manager is asked to activate it only while
    // the program is the application in the foreground; otherwise it changes only here.
    void Activate(QWidget* window);

signals:
    // The program's active window changed from previous (possibly none) to now.
    void Changed(QWidget* previous, QWidget* now);

private:
    explicit TActiveWindow(QObject* parent);
    void FocusWindowChanged(QWindow* focusWindow);
    void Set(QWidget* window);

    QPointer<QWidget> FWindow;
    // The windows the window manager was asked to activate, oldest first, until it reports them: a
    // report of one of them after a later request is the answer to a request that is past.
    std::vector<QPointer<QWidget>> FRequested;
};
