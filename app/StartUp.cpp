#include "StartUp.h"

#include "DesignPictures.h"
#include "DisplayChoice.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "animator.h"
#include "locVortal.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int RunMainWindow() {
    std::unique_ptr<TfrmVortal_Kes_Commands> mainWindow;
    try {
        mainWindow = std::make_unique<TfrmVortal_Kes_Commands>();
    } catch (const Exception& error) {
        // The window was never made: nothing may reach it through the program-wide reference.
        frmVortal_Kes_Commands = nullptr;
        QApplication::setWindowIcon(DesignIcon());
        ShowMessage(error.Message());
        return 1;
    }
    // Every window (the splash, the main window, message boxes) shows the program's icon, given once
    // the message loop runs: its largest picture is a quarter of a megabyte for the X server and the
    // window manager to take in, which would hold up their taking up the splash, still transparent.
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(DesignIcon()); });
    if (!mainWindow->Hooked()) std::fprintf(stderr, "%s\n", qPrintable(NoHookWarning()));
    mainWindow->show();
    const int status = QApplication::exec();
    // Animations still running are freed without their on-finish, which may refer to the window.
    TAnimator::FreeRunner();
    return status;
}
