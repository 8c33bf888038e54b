// The label that lays out each of its texts once, side by side with a QLabel of the same settings: what
// each shows on screen, read back from its window, must be the same pixels after every new text, and
// after every change of the label that its layouts depend on.
#include "PreparedTextLabel.h"

#include "DesignFonts.h"
#include "GradientBackground.h"
#include "Resources.h"
#include "support/PixelsApart.h"

#include <QRegularExpression>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct TLabelStyle {
    const char* Name;
    int PixelHeight;
    bool Bold;
    QSize Size;
    bool WordWrap;
    bool Opaque;
};

// The window's command, category and key labels, and a narrow command label that wraps most commands
// onto two or three lines, the last of them cut.
// name              Tahoma px  bold   size        wrap   opaque
const TLabelStyle Styles[] = {
    {"command", 21, true, {735, 57}, true, false},
    {"category", 16, true, {735, 19}, false, true},
    {"key", 33, false, {176, 57}, false, true},
    {"narrow command", 21, true, {300, 57}, true, false},
};

void PrintTo(const TLabelStyle& style, std::ostream* out) {
    *out << style.Name;
}

// A label in a window of its own, over a gradient as the window's labels are over its background.
template <class TLabel> class TLabelOnBackground {
public:
    TLabelOnBackground(const TLabelStyle& style, const QString& text) {
        RegisterDesignFonts();
        FBackground.SetColors(QColor(190, 215, 250), QColor(255, 250, 235));
        FBackground.resize(style.Size + QSize(2 * Margin, 2 * Margin));
        Label = new TLabel(text, &FBackground);
        Label->setGeometry(QRect(QPoint(Margin, Margin), style.Size));
        Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label->setFont(DesignFont(QStringLiteral("Tahoma"), style.PixelHeight, style.Bold));
        Label->setWordWrap(style.WordWrap);
        QPalette palette = Label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        palette.setColor(QPalette::Window, QColor(240, 240, 240));
        Label->setPalette(palette);
        Label->setAutoFillBackground(style.Opaque);
        FBackground.show();
    }

    bool Exposed() { return QTest::qWaitForWindowExposed(&FBackground); }

    // The window's pixels: all that was not repainted since the last look is as it was.
    QImage OnScreen() {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        return FBackground.screen()->grabWindow(FBackground.winId()).toImage();
    }

    // As the window clears the category.
    void Show(const QString& text) {
        if (text.isEmpty())
            Label->clear();
        else
            Label->setText(text);
    }

    TLabel* Label = nullptr;

private:
    static constexpr int Margin = 12;
    TGradientBackground FBackground;
};

class TLabelPair {
public:
    explicit TLabelPair(const TLabelStyle& style, const QString& text = QString())
        : Plain(style, text), Prepared(style, text) {}

    bool Exposed() { return Plain.Exposed() && Prepared.Exposed(); }

    void Show(const QString& text) {
        Plain.Show(text);
        Prepared.Show(text);
    }

    void Change(const std::function<void(QLabel&)>& change) {
        change(*Plain.Label);
        change(*Prepared.Label);
    }

    int PixelsApartOnScreen() { return PixelsApart(Plain.OnScreen(), Prepared.OnScreen(), 0); }

    TLabelOnBackground<QLabel> Plain;
    TLabelOnBackground<TPreparedTextLabel> Prepared;
};

const QString LongText = QStringLiteral(
    "A command name far too long for one line of the label, so that it goes on over a second one");
const QString ShortText = QStringLiteral("Lights & gear");
const QString RichText = QStringLiteral("<b>Rich text</b>, as wide as many a command");

// Texts in turn, each in place of the one before: long ones by short ones, wrapped by single lines,
// texts by none and back, the cases QLabel draws in ways of its own, and every command of the shipped
// key table.
QStringList TextsInTurn() {
    QStringList texts = {
        LongText,
        ShortText,
        QString(),
        QStringLiteral(
            "Far too long for two lines of the narrow label: it goes on over a second line, and over a "
            "third that is cut off at the bottom of the label"),
        QStringLiteral("Trailing spaces   "),
        QStringLiteral("   Leading spaces"),
        QStringLiteral("\u01FAccents above the ascent: \u00C5\u00C9\u00CE\u00D5"),
        QStringLiteral("\u05E2\u05D1\u05E8\u05D9\u05EA, right to left"),
        RichText,
        QString(),
        QStringLiteral("A tab\tand a\nline break"),
        QStringLiteral("< NONE >"),
    };
    static const QRegularExpression name(QStringLiteral("name = '([^']*)'"));
    for (const QRegularExpressionMatch& match :
         name.globalMatch(QString::fromUtf8(LoadResource(QStringLiteral("KES_KEYS")))))
        texts << match.captured(1);
    return texts;
}

class PreparedTextLabelLooks : public ::testing::TestWithParam<TLabelStyle> {};

TEST_P(PreparedTextLabelLooks, AsAQLabelWithEveryTextInPlaceOfTheOneBefore) {
    TLabelPair labels(GetParam());
    ASSERT_TRUE(labels.Exposed());
    QString before;
    for (const QString& text : TextsInTurn()) {
        labels.Show(text);
        ASSERT_EQ(labels.PixelsApartOnScreen(), 0)
            << "'" << text.toStdString() << "' after '" << before.toStdString() << "'";
        before = text;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowLabels, PreparedTextLabelLooks, ::testing::ValuesIn(Styles));

struct TLabelChange {
    const char* Name;
    std::function<void(QLabel&)> Change;
};

void PrintTo(const TLabelChange& change, std::ostream* out) {
    *out << change.Name;
}

const TLabelChange Changes[] = {
    {"a larger font", [](QLabel& label) { label.setFont(DesignFont(QStringLiteral("Tahoma"), 27, true)); }},
    {"narrower", [](QLabel& label) { label.resize(label.width() / 2, label.height()); }},
    {"without word wrap", [](QLabel& label) { label.setWordWrap(false); }},
    {"aligned to the bottom right",
     [](QLabel& label) { label.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
    {"with a margin", [](QLabel& label) { label.setMargin(20); }},
    {"with a frame", [](QLabel& label) { label.setFrameShape(QFrame::Box); }},
    {"indented", [](QLabel& label) { label.setIndent(10); }},
    {"with a buddy, whose mnemonic it shows", [](QLabel& label) { label.setBuddy(label.parentWidget()); }},
    {"showing a picture",
     [](QLabel& label) {
         QPixmap picture(40, 20);
         picture.fill(Qt::darkGreen);
         label.setPixmap(picture);
     }},
    {"disabled, in a style that etches disabled text",
     [](QLabel& label) {
         static QStyle* const etching = QStyleFactory::create(QStringLiteral("Windows"));
         label.setStyle(etching);
         label.setEnabled(false);
     }},
    {"with a style sheet's colour for the mouse over it",
     [](QLabel& label) {
         label.setStyleSheet(QStringLiteral("QLabel:hover { color: #a00000; }"));
         label.setAttribute(Qt::WA_UnderMouse);
     }},
    {"plain text only", [](QLabel& label) { label.setTextFormat(Qt::PlainText); }},
    {"hidden", [](QLabel& label) { label.hide(); }},
};

class PreparedTextLabelChanged : public ::testing::TestWithParam<TLabelChange> {};

// The texts were laid out before the change; they are shown again after it, the label shown again
// where the change hid it.
TEST_P(PreparedTextLabelChanged, LooksAsAQLabelChangedAlike) {
    TLabelPair labels(Styles[0]);
    ASSERT_TRUE(labels.Exposed());
    for (const QString& text : {LongText, RichText, ShortText})
        labels.Show(text);
    ASSERT_EQ(labels.PixelsApartOnScreen(), 0) << "before the change";
    labels.Change(GetParam().Change);
    ASSERT_EQ(labels.PixelsApartOnScreen(), 0) << "changed";
    for (const QString& text : {QString(), LongText, RichText, ShortText, QString()}) {
        labels.Show(text);
        labels.Change([](QLabel& label) { label.show(); });
        ASSERT_EQ(labels.PixelsApartOnScreen(), 0) << "'" << text.toStdString() << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutInputs, PreparedTextLabelChanged, ::testing::ValuesIn(Changes));

// As the window holds off its top panel's drawing while it changes its height: a text set meanwhile
// shows only once the panel draws again.
TEST(PreparedTextLabel, ATextSetWhileTheParentHoldsOffDrawingWaitsForIt) {
    TLabelPair labels(Styles[0], ShortText);
    ASSERT_TRUE(labels.Exposed());
    labels.Change([](QLabel& label) { label.parentWidget()->setUpdatesEnabled(false); });
    labels.Show(LongText);
    EXPECT_EQ(labels.PixelsApartOnScreen(), 0) << "held off";
    labels.Change([](QLabel& label) { label.parentWidget()->setUpdatesEnabled(true); });
    EXPECT_EQ(labels.PixelsApartOnScreen(), 0) << "drawing again";
}

} // namespace
