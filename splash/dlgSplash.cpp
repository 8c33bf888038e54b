#include "dlgSplash.h"

#include "ActiveWindow.h"
#include "PicturePrefetch.h"
#include "Shader.h"
#include "SystemColors.h"
#include "URLLabel.h"
#include "WindowRequests.h"
#include "WindowsFonts.h"
#include "animator.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace {

constexpr int ClientWidth = 365;
constexpr int ClientHeight = 288;
constexpr int BorderWidth = 1;
// Far longer than a window manager needs to put a window up, even on a busy machine.
constexpr std::chrono::milliseconds MappingLimit{200};

const char* const Maker = "Made by Kestrova Tools";
const char* const WebCaption = "kestrova.example";
const char* const WebAddress = "https://kestrova.example/";
const char* const MailCaption = "help@kestrova.example";
const char* const MailAddress = "mailto:help@kestrova.example";

QFont FontOf(const char* family, int pixels, bool bold = false, bool underline = false) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetTextColor(QWidget* widget, TColor color) {
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(colors);
}

// A label at its designed box, in its font. Nothing is measured yet: see FitLabel.
QLabel* PlacedLabel(QLabel* label, const QRect& designed, const QFont& font) {
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setGeometry(designed);
    return label;
}

// A label is as wide as its text, so that no text is cut off whatever the version or the face's exact
// widths, and keeps the designed height with its text at the bottom: the free Tahoma has a shorter
// ascent than the face the heights were designed with, but the same descent, so the baselines stay.
void FitLabel(QLabel* label) {
    const QSize text = label->sizeHint();
    label->resize(text.width(), std::max(label->height(), text.height()));
}

// A window's frame is known only once the window manager has framed it: a window that publishes its
// outer size (Width, Height) tells it before it is first shown.
QSize OuterSize(const QWidget* window) {
    const QVariant width = window->property("Width"), height = window->property("Height");
    if (width.isValid() && height.isValid()) return {width.toInt(), height.toInt()};
    return window->frameGeometry().size();
}

QLabel* NavyLabel(QLabel* label, const QRect& designed, const QFont& font) {
    SetTextColor(label, clNavy);
    return PlacedLabel(label, designed, font);
}

} // namespace

TfrmSplash::TfrmSplash(QWidget* AOwner, const TRect& ARect, TNotifyEvent AOnFadedIn, TNotifyEvent AOnFadedOut,
                       const QString& AVersion)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint) {
    CreateLayout();
    FRect = ARect;
    FOnFadedIn = std::move(AOnFadedIn);
    FOnFadedOut = std::move(AOnFadedOut);
    SetAlphaBlendValue(0);

    const QSize owner = AOwner ? OuterSize(AOwner) : frameGeometry().size();
    const QSize own = frameGeometry().size();
    move((owner.width() - own.width()) / 2 + FRect.Left, (owner.height() - own.height()) / 2 + FRect.Top);

    lblVersion->setText(QStringLiteral("Version ") + AVersion);

    connect(&TActiveWindow::Instance(), &TActiveWindow::Changed, this, &TfrmSplash::ActiveWindowChanged);
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    // At the program's start the faces are registered only now, which takes a few milliseconds: the
    // window manager puts the splash up (still transparent) first. The texts are measured before the
    // splash is first painted.
    if (!WindowsFontsUsed()) {
        WaitUntilMapped(this, MappingLimit);
        UseWindowsFonts();
    }
    for (QLabel* label : std::initializer_list<QLabel*>{lblTop, lblVersion, lblMaker, lblURL, lblEPost}) FitLabel(label);

    TAnimator::AnimateInteger(this, "AlphaBlendValue", 255, 500, [this](TBaseAnimation*) { SplashFadedIn(); })
        ->SetFrom(0)
        ->SetEasing("EaseNone");
}

void TfrmSplash::CreateLayout() {
    setFont(FontOf("Tahoma", 11));
    // The frame: the window's own colour around the client area.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(clNavy));
    setPalette(colors);
    setFixedSize(ClientWidth + 2 * BorderWidth, ClientHeight + 2 * BorderWidth);

    Shader = new TShader(this);
    Shader->setGeometry(BorderWidth, BorderWidth, ClientWidth, ClientHeight);
    Shader->SetFromColor(16640730);
    Shader->SetToColor(14986888);
    Shader->SetSteps(100);
    Shader->SetDirection(false);

    lblTop = NavyLabel(new QLabel(QStringLiteral("Vortal Kestrova - Shortcuts"), Shader), {19, 1, 331, 33},
                       FontOf("Tahoma", 27, false, true));
    lblVersion = NavyLabel(new QLabel(QStringLiteral("Version 1.1"), Shader), {267, 32, 83, 21},
                           FontOf("Tahoma", 17));
    lblMaker = NavyLabel(new QLabel(QLatin1String(Maker), Shader), {114, 238, 128, 16},
                         FontOf("Tahoma", 13, true));
    lblURL = new TURLLabel(QLatin1String(WebCaption), QLatin1String(WebAddress), Shader);
    PlacedLabel(lblURL, {133, 253, 93, 13}, FontOf("MS Sans Serif", 11, false, true));
    lblEPost = new TURLLabel(QLatin1String(MailCaption), QLatin1String(MailAddress), Shader);
    PlacedLabel(lblEPost, {125, 269, 112, 13}, FontOf("MS Sans Serif", 11, false, true));

    imgSplash = new QLabel(Shader);
    imgSplash->setGeometry(43, 30, 279, 202);
    imgSplash->setFocusPolicy(Qt::StrongFocus);
    // The picture is drawn separately; a build without it shows the splash without it.
    if (const QImage picture = TPicturePrefetch::Picture(QStringLiteral("SPLASH")); !picture.isNull()) {
        imgSplash->setPixmap(QPixmap::fromImage(picture));
        imgSplash->resize(picture.size());
    }
    setFocusProxy(imgSplash);
}

void TfrmSplash::SetAlphaBlendValue(int value) {
    FAlphaBlendValue = value;
    setWindowOpacity(value / 255.0);
    // Without other traffic to the X server the new opacity could wait unsent, and a fade seem to stop.
    // A window not made yet takes its opacity with it when it is made.
    if (testAttribute(Qt::WA_WState_Created)) QGuiApplication::sync();
}

void TfrmSplash::SplashFadedIn() {
    QPointer<TfrmSplash> self(this);
    if (const TNotifyEvent onFadedIn = FOnFadedIn) onFadedIn(this);
    // Being the active window is what lets a later activation of the owner start the fade-out.
    if (self && isVisible() && isEnabled()) {
        TActiveWindow::Instance().Activate(this);
        imgSplash->setFocus();
    }
}

void TfrmSplash::FormDeactivate() {
    TAnimator::AnimateInteger(this, "AlphaBlendValue", 0, 200, [this](TBaseAnimation*) { SplashFadedOut(); })
        ->SetFrom(255)
        ->StartAfter(100);
}

void TfrmSplash::SplashFadedOut() {
    // The owner's call-back normally destroys this window, call-back included: call a copy, and touch
    // nothing of this window afterwards unless it still exists.
    QPointer<TfrmSplash> self(this);
    if (const TNotifyEvent onFadedOut = FOnFadedOut) onFadedOut(this);
    if (self && self->isVisible()) self->close();
}

void TfrmSplash::ActiveWindowChanged(QWidget* previous, QWidget* now) {
    if (previous == this && now && now != this) FormDeactivate();
}
