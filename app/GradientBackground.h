#pragma once
// A background panel: a vertical gradient from one colour at the top to another at the bottom, with a
// picture centred over it (drawn with its transparency). It only paints; it takes no input.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class TGradientBackground : public QWidget {
    Q_OBJECT
public:
    explicit TGradientBackground(QWidget* parent = nullptr);

    void SetColors(const QColor& top, const QColor& bottom);
    void SetPicture(const QImage& picture);
    // The picture decoded when it is first needed (painted or asked for): a panel that is hidden at
    // start, or not painted before the window is first shown, costs nothing until then.
    void SetPicture(std::function<QImage()> decode);
    const QImage& Picture() const;

    // The top-left corner of the centred picture in the panel's own pixels.
    QPoint PictureOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The gradient and the picture composed once: every key repaints labels over this panel, and a
    // copy of the few pixels under them costs far less than a gradient and a blended picture.
    const QImage& Composed();

    QColor FTop;
    QColor FBottom;
    mutable QImage FPicture;
    mutable std::function<QImage()> FDecodePicture;
    QImage FComposed;
};
