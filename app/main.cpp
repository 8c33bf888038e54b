// The program: one main window that shows, for every key that goes down, the command bound to it.
#include "DesignFonts.h"
#include "DesignPictures.h"
#include "DisplayChoice.h"
#include "PicturePrefetch.h"
#include "StartUp.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace {

bool PlatformOnCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto platform = PlatformToStartOn(qgetenv("QT_QPA_PLATFORM"), PlatformOnCommandLine(argc, argv)))
        qputenv("QT_QPA_PLATFORM", *platform);
    // Qt gives up on a display it cannot open by aborting: one plain line tells the user instead.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb")
        if (const auto problem = DisplayProblem()) {
            std::fprintf(stderr, "%s\n", qPrintable(*problem));
            return 1;
        }
    // The pictures of the icon, the splash and the main window, in the order they are needed, decoded
    // meanwhile on a thread of their own.
    const TPicturePrefetch pictures({QStringLiteral("ICON_16"), QStringLiteral("ICON_32"), QStringLiteral("ICON_48"),
                                     QStringLiteral("ICON_256"), QStringLiteral("CLOSE"), QStringLiteral("FORM_SIZE"),
                                     QStringLiteral("KEY_SHIFT"), QStringLiteral("KEY_CTRL"), QStringLiteral("KEY_ALT"),
                                     QStringLiteral("KEY_WIN"), QStringLiteral("SPLASH")});
    QApplication application(argc, argv);
    // The task-bar button belongs to the main window itself: Qt gives every top-level window its own.
    // The application title; a display name would be appended to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Vortal Kestrova - ShortCuts"));
    // Ties the windows to the installed menu entry, and gives every window (the splash, message boxes)
    // the program's icon.
    QApplication::setDesktopFileName(QStringLiteral(KES_APP_ID));
    QApplication::setWindowIcon(DesignIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterDesignFonts();

    return RunMainWindow();
}
