#pragma once
// A paint device that hands everything painted on it to another painter with each shape already cut to
// the clip. QSvgGenerator writes no clip paths, and SVG renderers that follow SVG Tiny (Qt's among them)
// would ignore them anyway; cut shapes look the same everywhere.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QTransform>
#include <memory>
#include <optional>

class ClipCuttingDevice : public QPaintDevice {
public:
    // target paints onto a device of the given size in pixels.
    ClipCuttingDevice(QPainter& target, QSize size);
    ~ClipCuttingDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize FSize;
    std::unique_ptr<Engine> FEngine;
};
