// The program: one main window that shows, for every key that goes down, the command bound to it.
#include "DesignFonts.h"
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
    QApplication application(argc, argv);
    // The pictures of the main window, the splash and the icon, in the order they are needed, decoded
    // on a thread of their own while the windows are built.
    const TPicturePrefetch pictures({QStringLiteral("CLOSE"), QStringLiteral("FORM_SIZE"), QStringLiteral("KEY_SHIFT"),
                                     QStringLiteral("KEY_CTRL"), QStringLiteral("KEY_ALT"), QStringLiteral("KEY_WIN"),
                                     QStringLiteral("SPLASH"), QStringLiteral("ICON_16"), QStringLiteral("ICON_32"),
                                     QStringLiteral("ICON_48"), QStringLiteral("ICON_256")});
    // The task-bar button belongs to the main window itself: Qt gives every top-level window its own.
    // The application title; a display name would be appended to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Vortal Kestrova - ShortCuts"));
    // Ties the windows to the installed menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KES_APP_ID));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The faces themselves are registered when the splash is up: registering reads the system's whole
    // font configuration, the largest single piece of a start. Nothing is measured before then.
    SubstituteDesignFonts();

    return RunMainWindow();
}
