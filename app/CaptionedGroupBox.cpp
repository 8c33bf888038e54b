/*
 * Keeps the caption aside and sets it as the title only when the box receives its Polish event.
 */
#include "CaptionedGroupBox.h"

#include <QEvent>

TCaptionedGroupBox::TCaptionedGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(parent), FCaption(caption) {}

bool TCaptionedGroupBox::event(QEvent* event) {
    if (event->type() == QEvent::Polish) setTitle(FCaption);
    return QGroupBox::event(event);
}
