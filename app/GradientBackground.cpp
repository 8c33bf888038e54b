/*
 * Paints a vertical gradient with a centred picture from one composed image, kept until the
 * colours, the picture or the size change. Each setter drops that image and asks for a repaint; a
 * resize only drops it. A decoder given for the picture runs once, on the first call of Picture,
 * from PictureOrigin, composing or a caller.
 */
#include "GradientBackground.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

TGradientBackground::TGradientBackground(QWidget* parent) : QWidget(parent) {
    // Mouse events go to whatever lies under the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is copied from the composed image, so Qt need not clear the background first.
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
    FDecodePicture = nullptr;
    FComposed = QImage();
    update();
}

void TGradientBackground::SetPicture(std::function<QImage()> decode) {
    FPicture = QImage();
    FDecodePicture = std::move(decode);
    FComposed = QImage();
    update();
}

const QImage& TGradientBackground::Picture() const {
    if (FDecodePicture) {
        // Cleared first: a decoder that asks for the picture itself gets the empty one, not a loop.
        const std::function<QImage()> decode = std::exchange(FDecodePicture, nullptr);
        FPicture = decode();
    }
    return FPicture;
}

QPoint TGradientBackground::PictureOrigin() const {
    const QImage& picture = Picture();
    // A 100x60 panel and a 40x20 picture give origin (30, 20); a larger picture gives negative
    // coordinates.
    return {(width() - picture.width()) / 2, (height() - picture.height()) / 2};
}

void TGradientBackground::resizeEvent(QResizeEvent*) { FComposed = QImage(); }

const QImage& TGradientBackground::Composed() {
    // Setters and resizes drop the image, so a matching size means it is current.
    if (FComposed.size() == size()) return FComposed;
    FComposed = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&FComposed);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, FTop);
    gradient.setColorAt(1, FBottom);
    painter.fillRect(rect(), gradient);
    if (!Picture().isNull()) painter.drawImage(PictureOrigin(), Picture());
    return FComposed;
}

void TGradientBackground::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (size().isEmpty()) return;
    painter.drawImage(event->rect(), Composed(), event->rect());
}
