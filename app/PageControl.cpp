#include "PageControl.h"

#include <QStyleOptionTab>
#include <QTabBar>

namespace {

// Until it is polished, which a window's first showing does before anything is measured or shown, the
// tabs take no room. A hidden tab bar lays its tabs out anew when it is first shown: measured then.
class TPageTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override { return Measured() ? QTabBar::tabSizeHint(index) : QSize(); }
    QSize minimumTabSizeHint(int index) const override {
        return Measured() ? QTabBar::minimumTabSizeHint(index) : QSize();
    }
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        if (Measured()) QTabBar::initStyleOption(option, tabIndex);
    }

private:
    bool Measured() const { return testAttribute(Qt::WA_WState_Polished); }
};

} // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new TPageTabBar(this)); }
