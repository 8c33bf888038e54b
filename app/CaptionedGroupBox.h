#pragma once
// A group box that puts up its caption when it is first polished, just before its window first shows.
// A group box measures its caption in its font as soon as the caption is set, and the main window is
// built while the fonts are still being loaded: measuring then would wait for them.

#include <QGroupBox>

class TCaptionedGroupBox : public QGroupBox {
public:
    TCaptionedGroupBox(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    QString FCaption;
};
