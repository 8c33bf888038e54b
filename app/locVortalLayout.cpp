// The main window's components at the positions and sizes of the design.
#include "locVortal.h"

#include "AlignClient.h"
#include "CaptionedGroupBox.h"
#include "DesignFonts.h"
#include "DesignPictures.h"
#include "GradientBackground.h"
#include "KeyGrid.h"
#include "PageControl.h"
#include "PictureImage.h"
#include "PreparedTextLabel.h"
#include "SystemColors.h"
#include "Timer.h"
#include "WindowFrame.h"

#include <QHeaderView>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");
constexpr TColor clGreen = 0x008000;
// The lower end of the backgrounds' gradient: red 240, green 251, blue 255.
constexpr TColor BackgroundBottomEnd = 16776176;

// Design colours, system ones such as clBtnFace and literal ones such as clGreen alike, pass
// through ColorToRGB before they become a QColor.
QColor ColorOf(TColor color) { return ToQColor(ColorToRGB(color)); }
const QString Verdana = QStringLiteral("Verdana");

// Both text roles get the colour, so it holds whichever of the two a widget draws its text in; the
// rest of the widget's own palette is kept.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// Without autoFillBackground a child widget is not filled with its Window colour and its parent
// shows through, so the colour would have no effect.
void SetBackgroundColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A fixed-size label with centred text, which a new key's text repaints only where the texts are. An
// opaque label fills its box with the window colour, as the design's labels do unless they are marked
// transparent.
TPreparedTextLabel* CreateLabel(QWidget* parent, const char* name, const QRect& box, const QFont& font,
                                const QColor& color, const QString& text, bool transparent) {
    auto* label = new TPreparedTextLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    // Centred across and starting at the top; the word wrap later set on lblCommand joins these
    // flags in the label's layout inputs.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    SetTextColor(label, color);
    if (!transparent) SetBackgroundColor(label, ColorOf(clBtnFace));
    return label;
}

QGroupBox* CreateGroupBox(QWidget* parent, const char* name, const QRect& box, const QColor& color,
                          const QString& caption) {
    // The caption is centred over the box and drawn in the group's Verdana font and text colour.
    auto* group = new TCaptionedGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(box);
    group->setAlignment(Qt::AlignHCenter);
    group->setFont(DesignFont(Verdana, 16, true));
    SetTextColor(group, color);
    return group;
}

// A key cap; the left and right pictures of one modifier are the same image.
TPictureImage* CreateKeyCap(QWidget* parent, const char* name, const QRect& box, const QImage& picture,
                            bool stretch = false) {
    auto* cap = new TPictureImage(parent);
    cap->setObjectName(QLatin1String(name));
    cap->setGeometry(box);
    // Only imgLWin passes stretch as true.
    cap->SetPicture(picture, stretch);
    // The caps only show which modifiers are held: clicks on them go through to the group box
    // behind.
    cap->setAttribute(Qt::WA_TransparentForMouseEvents);
    return cap;
}

TPictureImage* CreateButton(QWidget* parent, const char* name, QPoint at, QSize designSize, const QImage& picture,
                            const QString& hint) {
    auto* button = new TPictureImage(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(at, designSize));
    // The hint is set here; FormCreate turns its showing on for both buttons.
    button->SetPicture(picture);
    button->SetHint(hint);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

TGradientBackground* CreateBackground(QWidget* parent, const char* name, const QString& picture) {
    auto* background = new TGradientBackground(parent);
    background->setObjectName(QLatin1String(name));
    background->SetColors(ColorOf(clGradientInactiveCaption), ColorOf(BackgroundBottomEnd));
    // Neither background is painted before the window is first shown, the bottom one not before the
    // window is expanded: their pictures are decoded then.
    background->SetPicture([picture] { return DesignPicture(picture); });
    return background;
}

} // namespace

// Runs in the constructor before FormCreate, which reaches lblKey, the key caps, PageControl,
// tshPanelView and TimerSplash, so all of them must exist by then.
void TfrmVortal_Kes_Commands::CreateLayout() {
    setObjectName(QStringLiteral("frmVortal_Kes_Commands"));
    // CustomizeWindowHint with only the title hint asks for a title bar without the system
    // buttons. Closing goes through imgClose, or through a window manager close that closeEvent
    // turns into a fade.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AskForTitleAndFixedFrameOnly(this);
    setWindowTitle(DesignCaption);
    setFont(DesignFont(Tahoma, 11));
    SetBackgroundColor(this, ColorOf(clBtnFace));
    SetTextColor(this, ColorOf(clWindowText));

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    Background = CreateBackground(pnlTop, "Background", QStringLiteral("BACKGROUND"));
    // The background reaches past pnlTop and is clipped by it: from -2 with width 757 it ends at
    // 755, past the 752-pixel width, and from -51 with height 345 it ends at 294, the panel's
    // bottom.
    Background->setGeometry(-2, -51, 757, 345);
    CreateCommandDisplay();
    imgClose = CreateButton(pnlTop, "imgClose", {707, 4}, {32, 32}, DesignPicture(QStringLiteral("CLOSE")),
                            QStringLiteral("Close - (Right click for About)"));
    // The About entry raises customClick, which opens the splash again with the timer set to 6000
    // ms.
    imgClose->SetCustomMenuEntry(QStringLiteral("About"));
    connect(imgClose, &TPictureImage::clicked, this, &TfrmVortal_Kes_Commands::imgCloseClick);
    connect(imgClose, &TPictureImage::customClick, this, &TfrmVortal_Kes_Commands::imgClosePropertiesCustomClick);
    imgFormSize = CreateButton(pnlTop, "imgFormSize", {8, 4}, {36, 36}, DesignPicture(QStringLiteral("FORM_SIZE")),
                               QStringLiteral("Show panel"));
    connect(imgFormSize, &TPictureImage::clicked, this, &TfrmVortal_Kes_Commands::imgFormSizeClick);

    CreateBottomPanel();

    // SplashFadedIn starts this timer, and its tick activates the window so that the splash fades
    // out. SplashFadedOut sets the interval back to 2000 ms after About has raised it.
    TimerSplash = CreateTimer();
    TimerSplash->SetInterval(2000);
    TimerSplash->OnTimer = [this] { TimerSplashTimer(); };

    resize(DesignClientWidth, DesignClientHeight);
    // A hidden widget gets its resize event only when it is shown, so the panels are placed here
    // directly.
    AlignPanels();
}

void TfrmVortal_Kes_Commands::CreateCommandDisplay() {
    lblCategory = CreateLabel(pnlTop, "lblCategory", {8, 23, 735, 19}, DesignFont(Tahoma, 16, true),
                              ColorOf(clWindowText), QStringLiteral("Category"), false);
    lblCommand = CreateLabel(pnlTop, "lblCommand", {8, 64, 735, 57}, DesignFont(Tahoma, 21, true),
                             ColorOf(clNavy), QStringLiteral("Command"), true);
    // lblCommand is the only label that wraps: a long command breaks onto further lines within its
    // 735 pixels.
    lblCommand->setWordWrap(true);
    // FormCreate clears this placeholder text before the window shows.
    lblKey = CreateLabel(pnlTop, "lblKey", {296, 175, 176, 57}, DesignFont(Tahoma, 33), ColorOf(clWindowText),
                         QStringLiteral("lblKey"), false);

    GroupBoxL = CreateGroupBox(pnlTop, "GroupBoxL", {8, 127, 281, 151}, ColorOf(clNavy), QStringLiteral("LEFT"));
    GroupBoxR = CreateGroupBox(pnlTop, "GroupBoxR", {478, 127, 265, 151}, ColorOf(clGreen), QStringLiteral("RIGHT"));

    // Each picture is decoded once and shared by the left and right caps of its modifier.
    const QImage shift = DesignPicture(QStringLiteral("KEY_SHIFT"));
    const QImage ctrl = DesignPicture(QStringLiteral("KEY_CTRL"));
    const QImage alt = DesignPicture(QStringLiteral("KEY_ALT"));
    const QImage win = DesignPicture(QStringLiteral("KEY_WIN"));
    imgLShift = CreateKeyCap(GroupBoxL, "imgLShift", {14, 25, 81, 48}, shift);
    imgLCtrl = CreateKeyCap(GroupBoxL, "imgLCtrl", {38, 83, 81, 48}, ctrl);
    imgLWin = CreateKeyCap(GroupBoxL, "imgLWin", {129, 83, 55, 52}, win, true);
    imgLAlt = CreateKeyCap(GroupBoxL, "imgLAlt", {190, 83, 71, 48}, alt);
    imgRAlt = CreateKeyCap(GroupBoxR, "imgRAlt", {17, 83, 71, 48}, alt);
    imgRCtrl = CreateKeyCap(GroupBoxR, "imgRCtrl", {134, 83, 81, 48}, ctrl);
    imgRShift = CreateKeyCap(GroupBoxR, "imgRShift", {166, 25, 81, 48}, shift);
}

void TfrmVortal_Kes_Commands::CreateBottomPanel() {
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    SetBackgroundColor(pnlBottom, ColorOf(clGradientInactiveCaption));

    PageControl = new TPageControl(pnlBottom);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setTabPosition(QTabWidget::North);
    AlignClient(PageControl);

    // The page is made without a parent; addTab places it in the tab widget, which then owns it.
    // CreateViewer later puts the viewer on this page.
    tshPanelView = new QWidget;
    tshPanelView->setObjectName(QStringLiteral("tshPanelView"));
    PageControl->addTab(tshPanelView, QStringLiteral("Panel View"));
    Background_Bottom = CreateBackground(tshPanelView, "Background_Bottom", QStringLiteral("PANEL_VIEW"));
    AlignClient(Background_Bottom);

    tshPanelKeys = new QWidget;
    tshPanelKeys->setObjectName(QStringLiteral("tshPanelKeys"));
    PageControl->addTab(tshPanelKeys, QStringLiteral("Panel Keys"));
    // The destructor deletes the grid explicitly, before the data sources its model refers to.
    Grid = new TKeyGrid(tshPanelKeys);
    Grid->setObjectName(QStringLiteral("Grid"));
    AlignClient(Grid);
}

void TfrmVortal_Kes_Commands::AlignPanels() {
    // pnlTop is aligned to the top; pnlBottom takes what is left, nothing when collapsed.
    pnlTop->setGeometry(0, 0, width(), TopPanelHeight);
    // Collapsed, SetHeight(320) fixes the client height at 320 - 26 = 294, so pnlBottom gets 0.
    // Expanded, 913 - 26 = 887 leaves 887 - 294 = 593 for it.
    pnlBottom->setGeometry(0, TopPanelHeight, width(), std::max(0, height() - TopPanelHeight));
}

void TfrmVortal_Kes_Commands::resizeEvent(QResizeEvent* event) {
    // SetHeight also calls AlignPanels itself, so the panels are in place even before this event
    // arrives.
    AlignPanels();
    QWidget::resizeEvent(event);
}
