#pragma once
// What the main window shows for each key, taken when the key's display step has run: the key, the
// command and category found, and the key caps lit, which are the modifiers it was looked up with.

#include "locVortal.h"

#include <QObject>
#include <QString>

#include <ostream>
#include <vector>

struct TShown {
    QString Key, Command, Category;
    std::vector<bool> Caps; // left Alt, Win, Shift, Ctrl, right Alt, Shift, Ctrl
    friend bool operator==(const TShown&, const TShown&) = default;
};

std::ostream& operator<<(std::ostream& out, const TShown& shown);

// The display step passes every key it showed on to the window with key code 0: that is when the
// recorder looks.
class TDisplayRecorder : public QObject {
public:
    explicit TDisplayRecorder(TfrmVortal_Kes_Commands* window);
    std::vector<TShown> Shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfrmVortal_Kes_Commands* FWindow;
};
