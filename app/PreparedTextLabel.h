#pragma once
// A label for a text that changes with every key. Each text is laid out once, when it is set, and
// drawn from that layout from then on without being shaped again; and setting a text repaints only
// where the old and the new text are, not the whole label with the controls and the background behind
// it. It stays a QLabel and looks like one, pixel for pixel, in Qt's own styles: its lines are laid out
// and placed as QLabel's drawing of plain text does it. What it does not draw itself (rich text, a
// pixmap, a frame, a disabled label) QLabel paints.

#include <QFont>
#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <vector>

class TPreparedTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TPreparedTextLabel(const QString& text, QWidget* parent = nullptr);

    // These hide QLabel's: set through a QLabel pointer, a text shows as well, but the whole label
    // repaints.
    void setText(const QString& text);
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A text laid out for the label as it is now.
    struct TPrepared {
        QString Text;
        // False for what QLabel draws otherwise than plain text: rich text, control characters.
        bool Plain = false;
        std::unique_ptr<QTextLayout> Layout;
        // Where each line of the layout is drawn from.
        std::vector<QPointF> LineOrigins;
        bool Clipped = false;
        // Where the text may leave pixels: its lines with their overhang, over the label's full height.
        QRect Box;
    };
    // What a layout depends on besides its text; layouts made for other inputs are dropped.
    struct TLayoutInputs {
        QFont Font;
        QRect Area;
        int Flags = 0;
        Qt::TextFormat Format = Qt::AutoText;
        // A font given in points has as many pixels as the screen's resolution makes of it.
        int Dpi = 0;
        friend bool operator==(const TLayoutInputs&, const TLayoutInputs&) = default;
    };

    TLayoutInputs CurrentInputs() const;
    const TPrepared& Prepared(const QString& text);
    TPrepared Prepare(const QString& text) const;
    bool ShowsPicture() const;
    bool DrawsItself(const TPrepared& prepared) const;
    // The part of the label a text is painted in, by this label or by QLabel.
    QRect BoxOf(const TPrepared& prepared) const;

    TLayoutInputs FInputs;
    // The font as a painter on the label has it, with the label's resolution.
    QFont FFont;
    int FOverhang = 0;
    // The last texts shown, the newest first: the same few commands come back again and again.
    std::vector<TPrepared> FRecent;
    // The part of the label the text painted last is in.
    QRect FPainted;
};
