/*
 * For each key-down message with key code 0 posted to the watched window, records the key, command
 * and category labels, plus which of seven key-cap images are showing. Other events pass through.
 * A printed snapshot shows the key and command, then one star or dot per cap.
 */
#include "DisplayRecorder.h"

#include "Messages.h"
#include "PictureImage.h"
#include "PreparedTextLabel.h"

std::ostream& operator<<(std::ostream& out, const TShown& shown) {
    out << shown.Key.toStdString() << " -> " << shown.Command.toStdString() << " [";
    for (bool lit : shown.Caps) out << (lit ? '*' : '.');
    return out << "]";
}

TDisplayRecorder::TDisplayRecorder(TfrmVortal_Kes_Commands* window) : FWindow(window) {
    window->installEventFilter(this);
}

bool TDisplayRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() != TMessageEvent::Type()) return false;
    const MSG& msg = static_cast<TMessageEvent*>(event)->Msg();
    // Returning false lets the window still handle every event; the recorder only looks.
    if (msg.message != WM_KEYDOWN || msg.wParam != 0) return false;
    std::vector<bool> caps;
    for (const QWidget* cap : {FWindow->imgLAlt, FWindow->imgLWin, FWindow->imgLShift, FWindow->imgLCtrl,
                               FWindow->imgRAlt, FWindow->imgRShift, FWindow->imgRCtrl})
        caps.push_back(!cap->isHidden());
    Shown.push_back({FWindow->lblKey->text(), FWindow->lblCommand->text(), FWindow->lblCategory->text(), caps});
    return false;
}
