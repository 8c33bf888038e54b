#pragma once
// Captures message boxes instead of showing them, for its lifetime.

#include "MessageBox.h"

#include <QStringList>
#include <functional>

class FakeMessageBox final : public IMessageBox {
public:
    FakeMessageBox();
    ~FakeMessageBox() override;
    FakeMessageBox(const FakeMessageBox&) = delete;
    FakeMessageBox& operator=(const FakeMessageBox&) = delete;

    void Show(const QString& text) override {
        Texts.append(text);
        if (WhileShown) WhileShown();
    }

    QStringList Texts;
    // Runs while a box is "open", as the events that a real box's own event loop delivers would.
    std::function<void()> WhileShown;

private:
    IMessageBox* FPrevious;
};
