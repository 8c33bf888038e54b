#include "StartUp.h"

#include "DisplayChoice.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "animator.h"
#include "locVortal.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int RunMainWindow() {
    std::unique_ptr<TfrmVortal_Kes_Commands> mainWindow;
    try {
        mainWindow = std::make_unique<TfrmVortal_Kes_Commands>();
    } catch (const Exception& error) {
        // The window was never made: nothing may reach it through the program-wide reference.
        frmVortal_Kes_Commands = nullptr;
        ShowMessage(error.Message());
        return 1;
    }
    if (!mainWindow->Hooked()) std::fprintf(stderr, "%s\n", qPrintable(NoHookWarning()));
    mainWindow->show();
    const int status = QApplication::exec();
    // Animations still running are freed without their on-finish, which may refer to the window.
    TAnimator::FreeRunner();
    return status;
}
