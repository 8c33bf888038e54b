#include "PreparedTextLabel.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The keys of a flight, kept laid out: one costs a few kilobytes, laid out anew a shaping.
constexpr std::size_t RecentTexts = 64;

// QLabel draws rich text as a document, and gives tabs, line breaks and the other control characters
// meanings of their own.
bool IsPlainText(const QString& text, Qt::TextFormat format) {
    if (format != Qt::PlainText && (format != Qt::AutoText || Qt::mightBeRichText(text))) return false;
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Glyphs reach past their advances by up to the face's least side bearing, and one pixel more where a
// position rounded to the pixel moves the antialiased edge.
int Overhang(const QFont& font) {
    const QFontMetricsF metrics(font);
    return int(std::ceil(std::max({0.0, -metrics.minLeftBearing(), -metrics.minRightBearing()}))) + 1;
}

// How far a line or block of the given extent starts from the start of the space it is aligned in.
qreal AlignedOffset(qreal space, qreal extent, Qt::Alignment alignment, Qt::Alignment end,
                    Qt::Alignment centre) {
    if (alignment & end) return space - extent;
    if (alignment & centre) return (space - extent) / 2;
    return 0;
}

// The lines QPainter::drawText makes of a label's text: a leading apart and on whole pixels, and none
// after the one that reaches the bottom. Returns the size of the block of lines.
QSizeF LayOutLines(QTextLayout& layout, const QRectF& area, bool wrap) {
    const qreal leading = QFontMetricsF(layout.font()).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Unwrapped, drawText's line is as good as endless.
        line.setLineWidth(wrap ? area.width() : qreal(0x01000000));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
        if (height >= area.height()) break;
    }
    layout.endLayout();
    return {width, height};
}

} // namespace

TPreparedTextLabel::TPreparedTextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TPreparedTextLabel::setText(const QString& text) {
    if (text == this->text()) return;
    // A hidden label, or one whose drawing is held off, paints all of itself when it shows again.
    if (!isVisible() || !updatesEnabled()) {
        QLabel::setText(text);
        return;
    }
    // QLabel would repaint its whole contents. Set directly, the attribute leaves no repaint behind, as
    // setUpdatesEnabled(true) would.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QLabel::setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(FPainted | BoxOf(Prepared(text)));
}

void TPreparedTextLabel::clear() {
    if (!text().isEmpty())
        setText(QString());
    else if (ShowsPicture())
        QLabel::clear();
}

void TPreparedTextLabel::paintEvent(QPaintEvent* event) {
    const TPrepared& shown = Prepared(text());
    if (!DrawsItself(shown)) {
        QLabel::paintEvent(event);
        FPainted = contentsRect();
        return;
    }
    FPainted = shown.Box;
    if (!shown.Layout) return;
    // The painter starts with the label's foreground colour as its pen, which QLabel's text is drawn in.
    QPainter painter(this);
    if (shown.Clipped) painter.setClipRect(FInputs.Area);
    for (int line = 0; line < shown.Layout->lineCount(); ++line)
        shown.Layout->lineAt(line).draw(&painter, shown.LineOrigins[std::size_t(line)]);
}

bool TPreparedTextLabel::ShowsPicture() const {
    return !pixmap().isNull() || !picture().isNull() || movie();
}

bool TPreparedTextLabel::DrawsItself(const TPrepared& prepared) const {
    // QLabel's own: a frame with its indent, a disabled label's colours, a style sheet's palette,
    // mnemonics for a buddy, and pictures, which go with an empty text.
    return prepared.Plain && frameWidth() == 0 && indent() <= 0 && isEnabled() && !buddy() &&
           !testAttribute(Qt::WA_StyleSheet) && (!prepared.Text.isEmpty() || !ShowsPicture());
}

QRect TPreparedTextLabel::BoxOf(const TPrepared& prepared) const {
    return DrawsItself(prepared) ? prepared.Box : contentsRect();
}

TPreparedTextLabel::TLayoutInputs TPreparedTextLabel::CurrentInputs() const {
    const int m = margin();
    // QLabel keeps word wrap among its alignment flags, but alignment() leaves it out.
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    return {font(), contentsRect().adjusted(m, m, -m, -m), flags, textFormat(), logicalDpiY()};
}

const TPreparedTextLabel::TPrepared& TPreparedTextLabel::Prepared(const QString& text) {
    const TLayoutInputs inputs = CurrentInputs();
    if (!(inputs == FInputs)) {
        FInputs = inputs;
        FFont = QFont(inputs.Font, this);
        FOverhang = Overhang(FFont);
        FRecent.clear();
    }
    const auto found =
        std::find_if(FRecent.begin(), FRecent.end(), [&](const TPrepared& p) { return p.Text == text; });
    if (found != FRecent.end()) {
        std::rotate(FRecent.begin(), found, found + 1);
    } else {
        if (FRecent.size() == RecentTexts) FRecent.pop_back();
        FRecent.insert(FRecent.begin(), Prepare(text));
    }
    return FRecent.front();
}

// The lines as QLabel's drawing of the text lays them out and places them, so that every glyph lands on
// the same pixel.
TPreparedTextLabel::TPrepared TPreparedTextLabel::Prepare(const QString& text) const {
    TPrepared prepared;
    prepared.Text = text;
    prepared.Plain = IsPlainText(text, FInputs.Format);
    if (!prepared.Plain || text.isEmpty()) return prepared;

    const QRectF area = FInputs.Area;
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, Qt::Alignment(FInputs.Flags));
    const bool wrap = FInputs.Flags & Qt::TextWordWrap;
    prepared.Layout = std::make_unique<QTextLayout>(text, FFont);
    QTextLayout& layout = *prepared.Layout;
    // Keeps the shaped glyphs for every later drawing.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    const QSizeF block = LayOutLines(layout, area, wrap);

    const qreal top = area.top() + AlignedOffset(area.height(), block.height(), alignment, Qt::AlignBottom,
                                                 Qt::AlignVCenter);
    const qreal left =
        area.left() + AlignedOffset(area.width(), block.width(), alignment, Qt::AlignRight, Qt::AlignHCenter);
    prepared.Clipped = !area.contains(QRectF(QPointF(left, top), block));
    qreal inkLeft = area.right();
    qreal inkRight = area.left();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        const qreal start =
            area.left() + AlignedOffset(area.width(), advance, alignment, Qt::AlignRight, Qt::AlignHCenter);
        prepared.LineOrigins.emplace_back(start, top);
        inkLeft = std::min(inkLeft, start);
        inkRight = std::max(inkRight, start + std::max(advance, line.naturalTextWidth()));
    }
    // Accents and glyphs of other faces may reach above or below a line: the box takes the whole height.
    const int boxLeft = int(std::floor(inkLeft)) - FOverhang;
    const int boxRight = int(std::ceil(inkRight)) + FOverhang;
    prepared.Box = QRect(boxLeft, FInputs.Area.top(), boxRight - boxLeft, FInputs.Area.height());
    return prepared;
}
