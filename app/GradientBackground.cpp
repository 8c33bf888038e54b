#include "GradientBackground.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

TGradientBackground::TGradientBackground(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradientBackground::SetColors(const QColor& top, const QColor& bottom) {
    FTop = top;
    FBottom = bottom;
    FComposed = QImage();
    update();
}

void TGradientBackground::SetPicture(const QImage& picture) {
    FPicture = picture;
    FComposed = QImage();
    update();
}

QPoint TGradientBackground::PictureOrigin() const {
    return {(width() - FPicture.width()) / 2, (height() - FPicture.height()) / 2};
}

void TGradientBackground::resizeEvent(QResizeEvent*) { FComposed = QImage(); }

const QImage& TGradientBackground::Composed() {
    if (FComposed.size() == size()) return FComposed;
    FComposed = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&FComposed);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, FTop);
    gradient.setColorAt(1, FBottom);
    painter.fillRect(rect(), gradient);
    if (!FPicture.isNull()) painter.drawImage(PictureOrigin(), FPicture);
    return FComposed;
}

void TGradientBackground::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (size().isEmpty()) return;
    painter.drawImage(event->rect(), Composed(), event->rect());
}
