// Construction, properties and loading of the viewer.
#include "AL_ZoomImg.h"

#include "BmpReader.h"
#include "Channels.h"
#include "Exceptions.h"
#include "JpegDecoder.h"
#include "Timer.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

// The grid and channel objects are owned here. Their OnChange goes to ChildChanged, so any change
// to either one repaints.
TALCustomZoomImage::TALCustomZoomImage(QWidget* owner) : QWidget(owner) {
    RegisterViewerCursors();

    FGrid = std::make_unique<TImageGrid>();
    FGrid->OnChange = [this](QObject* sender) { ChildChanged(sender); };
    FGrid->SetVisible(false);
    FGrid->SetOnlyOnPaper(true);

    FRGBList = std::make_unique<TRGBChanel>();
    // Passing the viewer's own object copies nothing. It only rebuilds and filters the working
    // copy, which is still null here.
    SetRGBList(FRGBList.get());
    FRGBList->OnChange = [this](QObject* sender) { ChildChanged(sender); };

    // Painting covers every pixel from the viewer's own back buffer: nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    SetTabStop(true);

    // The timer ticks every 10 ms while the left button is held. SetLeftButtonHeld turns it on and
    // off.
    FEdgeTimer = CreateTimer();
    FEdgeTimer->SetInterval(10);
    FEdgeTimer->OnTimer = [this] { EdgeTimerTimer(); };

    resize(100, 100);
    CancelSelection();
}

TALCustomZoomImage::~TALCustomZoomImage() = default;

// Every conversion and notification goes through here, so it always uses the current size.
// FGeometry is mutable so that const accessors can refresh it.
TZoomGeometry& TALCustomZoomImage::Geo() const {
    // Qt hands a hidden widget its new size at once but its resize event only when shown.
    FGeometry.Width = width();
    FGeometry.Height = height();
    return FGeometry;
}

const TZoomGeometry& TALCustomZoomImage::Geometry() const { return Geo(); }

int TALCustomZoomImage::WorldToScreenX(double x) const { return Geo().WorldToScreenX(x); }
int TALCustomZoomImage::WorldToScreenY(double y) const { return Geo().WorldToScreenY(y); }
double TALCustomZoomImage::ScreenToWorldX(int sx) const { return Geo().ScreenToWorldX(sx); }
double TALCustomZoomImage::ScreenToWorldY(int sy) const { return Geo().ScreenToWorldY(sy); }

// Only the flag makes paintEvent compose the back buffer again. update() merges several requests
// into one paint.
void TALCustomZoomImage::RequestRepaint() {
    FFrameRequested = true;
    update();
}

// Composes the frame and shows it at once, instead of waiting for the next paint event.
void TALCustomZoomImage::RepaintNow() {
    Paint();
    repaint();
}

// Reports the centre, the picture point under screen point (x, y), the zoom, and that screen
// point.
void TALCustomZoomImage::FireChangeWindow(int x, int y) {
    if (!OnChangeWindow) return;
    const TZoomGeometry& g = Geo();
    OnChangeWindow(this, g.xCent, g.yCent, g.ScreenToWorldX(x), g.ScreenToWorldY(y), static_cast<double>(g.Zoom), x,
                   y);
}

void TALCustomZoomImage::SetZoom(long double value) {
    // When the geometry rejects the value, nothing is notified or repainted. Otherwise the old
    // selection's screen rectangle no longer matches the picture, so it is hidden.
    if (!Geo().ApplyZoomRule(value)) return;
    FireChangeWindow(FAnchor.x(), FAnchor.y());
    SetSelectionVisible(false);
    RequestRepaint();
}

void TALCustomZoomImage::FitToWindow() {
    // With no picture, or when PrepareFit yields no zoom, the view stays as it is.
    if (FPicture.isNull()) return;
    const std::optional<long double> zoom = Geo().PrepareFit(FPicture.width(), FPicture.height());
    if (!zoom) return;
    SetZoom(*zoom);
    RequestRepaint();
}

void TALCustomZoomImage::SetCentered(bool value) {
    FCentered = value;
    if (value) {
        TZoomGeometry& g = Geo();
        // A 640 by 480 picture is centred on (320, 240). Turning the property off leaves the
        // centre where it is.
        g.xCent = g.PictureWidth / 2.0;
        g.yCent = g.PictureHeight / 2.0;
    }
    RequestRepaint();
}

void TALCustomZoomImage::SetOverMove(bool value) {
    FOverMove = value;
    RequestRepaint();
}

void TALCustomZoomImage::SetBackColor(const QColor& value) {
    FBackColor = value;
    RequestRepaint();
}

void TALCustomZoomImage::SetBackCross(bool value) {
    FBackCross = value;
    RequestRepaint();
}

void TALCustomZoomImage::SetCentralCross(bool value) {
    FCentralCross = value;
    RequestRepaint();
}

void TALCustomZoomImage::SetBulbRadius(int value) {
    FBulbRadius = value;
    RequestRepaint();
}

void TALCustomZoomImage::SetPixelGrid(bool value) {
    FPixelGrid = value;
    RequestRepaint();
}

// True when the focus policy includes Tab focus.
bool TALCustomZoomImage::TabStop() const { return focusPolicy() & Qt::TabFocus; }

// Only Tab gives the focus by itself; a click takes it in Click(), where the platform's click is made.
void TALCustomZoomImage::SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }

void TALCustomZoomImage::ChildChanged(QObject* sender) {
    // Only the channel object needs the picture filtered again; a grid change only repaints.
    if (sender == FRGBList.get()) SetRGBList(FRGBList.get());
    RequestRepaint();
}

void TALCustomZoomImage::RefreshWorkingCopy() {
    FWorkingPicture = FPicture;
    RequestRepaint();
}

void TALCustomZoomImage::SetRGBList(TRGBChanel* value) {
    // A null value, or the viewer's own object, copies no flags. The working copy is then rebuilt
    // from the unfiltered picture before the filter runs, so filters never accumulate.
    if (value && value != FRGBList.get()) FRGBList->CopyFlagsFrom(*value);
    RefreshWorkingCopy();
    ApplyChannels(FWorkingPicture, FRGBList->Flags());
    RequestRepaint();
}

bool TALCustomZoomImage::LoadFromStream(QIODevice* stream, bool isJpeg) {
    if (!stream) return false;
    // Reading starts at the beginning whatever the stream's position. While FBusy is set, painting
    // shows only the background.
    stream->seek(0);
    FBusy = true;
    try {
        const QByteArray data = stream->readAll();
        if (isJpeg) {
            // A picture that cannot be decoded is dropped whole; the previous one stays.
            QImage decoded = DecodeJpeg(data);
            if (!decoded.isNull()) FPicture = std::move(decoded);
        } else {
            FPicture = ReadBmp(data);
        }
    } catch (...) {
        // FinishLoad clears FBusy and matches the geometry to whatever picture remains, even when
        // the read throws. The exception is then passed on.
        FinishLoad();
        throw;
    }
    FinishLoad();
    return true;
}

void TALCustomZoomImage::LoadFromFile(const QString& name) {
    FBusy = true;
    const QFileInfo info(name);
    if (info.exists()) {
        // The suffix is compared in upper case, so ".jpg" and ".Jpg" match, but ".jpeg" does not.
        const QString extension = QLatin1Char('.') + info.suffix().toUpper();
        const bool bmp = extension == QLatin1String(".BMP");
        const bool jpeg = extension == QLatin1String(".JPG");
        QFile file(name);
        if ((bmp || jpeg) && file.open(QIODevice::ReadOnly)) {
            const QByteArray data = file.readAll();
            try {
                QImage read = jpeg ? DecodeJpeg(data) : ReadBmp(data);
                if (!read.isNull()) FPicture = std::move(read);
            } catch (const Exception&) {
                // An unreadable file leaves the previous picture, as an undecodable JPEG does.
            }
        }
    }
    // The name is stored, and the load finished, even when the file is missing, has another
    // extension or cannot be read.
    FFileName = name;
    FinishLoad();
}

void TALCustomZoomImage::SetFileName(const QString& value) {
    // Setting the current name again does not reload the file.
    if (value != FFileName) LoadFromFile(value);
}

void TALCustomZoomImage::FinishLoad() {
    FWorkingPicture = FPicture;
    TZoomGeometry& g = Geo();
    // The picture size is stored before any fit, so centring and the conversions use the new
    // picture.
    g.PictureWidth = FPicture.width();
    g.PictureHeight = FPicture.height();
    if (FFitting) FitToWindow();
    FBusy = false;
    RequestRepaint();
}
