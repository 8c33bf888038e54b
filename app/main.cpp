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
    QApplication application(argc, argv);
    // The pictures of the icon, the main window and the splash, in the order they are needed, decoded
    // on a thread of their own while the fonts are loaded and the windows built. Not before the
    // application object is made: decoding looks for image plugins, which the application sets up.
    const TPicturePrefetch pictures({QStringLiteral("ICON_16"), QStringLiteral("ICON_32"), QStringLiteral("ICON_48"),
                                     QStringLiteral("ICON_256"), QStringLiteral("CLOSE"), QStringLiteral("FORM_SIZE"),
                                     QStringLiteral("KEY_SHIFT"), QStringLiteral("KEY_CTRL"), QStringLiteral("KEY_ALT"),
                                     QStringLiteral("KEY_WIN"), QStringLiteral("SPLASH")});
    // The task-bar button belongs to the main window itself: Qt gives every top-level window its own.
    // The application title; a display name would be appended to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Vortal Kestrova - ShortCuts"));
    // Ties the windows to the installed menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KES_APP_ID));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterDesignFonts();
    // Every window (the splash, message boxes) shows the program's icon; it was decoded meanwhile.
    QApplication::setWindowIcon(DesignIcon());

    return RunMainWindow();
}
