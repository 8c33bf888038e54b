#pragma once
// Pages under tabs, as QTabWidget, whose tabs are measured in their font only from the window's first
// showing on. A tab bar lays out its tabs as each is added, and the main window is built before its
// fonts are loaded: measuring then would wait for them, and hold up the start.

#include <QTabWidget>

class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent = nullptr);
};
