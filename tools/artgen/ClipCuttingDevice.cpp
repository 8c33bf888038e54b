/*
 * Hands painting on to another QPainter through an engine that keeps its own pen, brush and clip.
 * Transform, opacity and hints go straight to the target. Each shape is intersected with the clip
 * and drawn as filled paths. Polygons and text are turned into paths and go through drawPath, and
 * a pixmap stops the program. The clip is stored in device coordinates and mapped back through the
 * target's current transform at every draw.
 */
#include "ClipCuttingDevice.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTextItem>
#include <QtGlobal>
#include <climits>

class ClipCuttingDevice::Engine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any of them itself, so each call
    // reaches this engine as it was made.
    explicit Engine(QPainter& target) : QPaintEngine(AllFeatures), FTarget(target) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform) FTarget.setTransform(state.transform());
        // Pen and brush are only kept here, because drawPath decides per shape what to set on the
        // target.
        if (dirty & DirtyPen) FPen = state.pen();
        if (dirty & DirtyBrush) FBrush = state.brush();
        if (dirty & DirtyOpacity) FTarget.setOpacity(state.opacity());
        if (dirty & DirtyHints) FTarget.setRenderHints(state.renderHints());
        // A clip arrives in the coordinates of the transform that goes with it; it is kept in the device's.
        if (dirty & DirtyClipPath) Clip(state.clipOperation(), state.transform().map(state.clipPath()));
        if (dirty & DirtyClipRegion) {
            QPainterPath region;
            region.addRegion(state.clipRegion());
            Clip(state.clipOperation(), state.transform().map(region));
        }
        // When set with a clip, this flag comes last and overrides the one Clip just set.
        if (dirty & DirtyClipEnabled) FClipEnabled = state.isClipEnabled();
    }

    void drawPath(const QPainterPath& path) override {
        if (!FClipEnabled || !FClip) {
            FTarget.setPen(FPen);
            FTarget.setBrush(FBrush);
            FTarget.drawPath(path);
            return;
        }
        // The fill and the outline become two filled shapes, each cut to the clip.
        const QPainterPath clip = FTarget.transform().inverted().map(*FClip);
        // The outline is drawn as a filled stroke shape, so the target must not stroke anything
        // itself.
        FTarget.setPen(Qt::NoPen);
        if (FBrush.style() != Qt::NoBrush) {
            FTarget.setBrush(FBrush);
            FTarget.drawPath(path.intersected(clip));
        }
        if (FPen.style() != Qt::NoPen) {
            FTarget.setBrush(FPen.brush());
            FTarget.drawPath(QPainterPathStroker(FPen).createStroke(path).intersected(clip));
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            // a line has no inside to fill
            const QBrush brush = FBrush;
            FBrush = Qt::NoBrush;
            drawPath(path);
            FBrush = brush;
            return;
        }
        // The fill modes need a closed outline so that the last edge is part of the area.
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    // Text becomes outlines, so that it is cut like everything else and needs no font where it is shown.
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        QPainterPath outline;
        outline.addText(origin, item.font(), item.text());
        const QPen pen = FPen;
        const QBrush brush = FBrush;
        // The glyph outlines are filled with the pen's brush, as QPainter colours text with its
        // pen.
        FBrush = pen.brush();
        FPen = Qt::NoPen;
        drawPath(outline);
        FPen = pen;
        FBrush = brush;
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
        qFatal("ClipCuttingDevice: pictures cannot be cut to a clip path; draw shapes instead");
    }

private:
    // NoClip drops the clip; IntersectClip cuts an existing clip further; any other operation, or
    // IntersectClip with no clip yet, takes the area as it is.
    void Clip(Qt::ClipOperation operation, const QPainterPath& area) {
        if (operation == Qt::NoClip)
            FClip.reset();
        else if (operation == Qt::IntersectClip && FClip)
            FClip = FClip->intersected(area);
        else
            FClip = area;
        FClipEnabled = operation != Qt::NoClip;
    }

    QPainter& FTarget;
    QPen FPen;
    QBrush FBrush;
    std::optional<QPainterPath> FClip; // device coordinates
    bool FClipEnabled = false;
};

ClipCuttingDevice::ClipCuttingDevice(QPainter& target, QSize size)
    : FSize(size), FEngine(std::make_unique<Engine>(target)) {}

ClipCuttingDevice::~ClipCuttingDevice() = default;

QPaintEngine* ClipCuttingDevice::paintEngine() const {
    return FEngine.get();
}

// A fixed 96 dpi, so millimetres are pixels times 25.4 / 96: 256 pixels give qRound(67.73), which
// is 68.
int ClipCuttingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return FSize.width();
    case PdmHeight:
        return FSize.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmWidthMM:
        return qRound(FSize.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(FSize.height() * 25.4 / 96);
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
