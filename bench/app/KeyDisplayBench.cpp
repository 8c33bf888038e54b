// A key from the hook to the command on screen, inside the program: the posted key message, the
// message hook's display step with its look-up, and the repaint and flush of the labels, on the
// offscreen platform. The X server's part of the road is not in it.
// The argument is how many keys are typed in turn: the whole alphabet, or a few keys again and again,
// as in a flight, where the same commands come back.
#include "DesignFonts.h"
#include "Messages.h"
#include "PreparedTextLabel.h"
#include "dlgSplash.h"
#include "locVortal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char Letters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";

// One window for every benchmark, measured once its start-up is over: until the splash has gone and
// the window has faded in, every pass of the event loop also steps those fades.
class TShownWindow {
public:
    TShownWindow() {
        Window.show();
        const QDeadlineTimer patience(10000);
        while (!StartedUp() && !patience.hasExpired())
            QCoreApplication::processEvents();
    }

    bool StartedUp() const { return !frmSplash && Window.AlphaBlendValue() == 255; }

    void TypeKey(char letter) {
        PostMessage(&Window, WM_KEYDOWN, WPARAM(letter), 0);
        QCoreApplication::processEvents();
    }

    TfrmVortal_Kes_Commands Window;
};

void HookKeyToCommandShown(benchmark::State& state, TShownWindow& shown) {
    const auto keys = int(state.range(0));
    int next = 0;
    for (auto _ : state) {
        const char letter = Letters[next];
        shown.TypeKey(letter);
        next = (next + 1) % keys;
        if (shown.Window.lblKey->text() != QLatin1Char(letter)) state.SkipWithError("the key was not shown");
    }
}

struct TShownTexts {
    QString Key, Command, Category;
};

// What the first keys show, typed once each.
std::vector<TShownTexts> TextsOfKeys(TShownWindow& shown, int keys) {
    std::vector<TShownTexts> texts;
    for (int key = 0; key < keys; ++key) {
        shown.TypeKey(Letters[key]);
        texts.push_back(
            {shown.Window.lblKey->text(), shown.Window.lblCommand->text(), shown.Window.lblCategory->text()});
    }
    return texts;
}

void ShowTexts(TfrmVortal_Kes_Commands& window, const TShownTexts& texts) {
    window.lblKey->setText(texts.Key);
    window.lblCommand->setText(texts.Command);
    window.lblCategory->setText(texts.Category);
    QCoreApplication::processEvents();
}

// The labels' part alone: the texts the same keys show, set in turn without the look-up, and the
// labels repainted and flushed.
void KeyTextsRepainted(benchmark::State& state, TShownWindow& shown) {
    const std::vector<TShownTexts> texts = TextsOfKeys(shown, int(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        ShowTexts(shown.Window, texts[next]);
        next = (next + 1) % texts.size();
    }
}

// The same for keys shown for the first time: each text numbered anew, so that nothing kept from
// an earlier key serves it.
void NewKeyTextsRepainted(benchmark::State& state, TShownWindow& shown) {
    const std::vector<TShownTexts> texts = TextsOfKeys(shown, int(state.range(0)));
    std::size_t next = 0;
    int serial = 0;
    for (auto _ : state) {
        const TShownTexts& key = texts[next];
        const QString number = QString::number(++serial);
        ShowTexts(shown.Window, {key.Key + number, key.Command + number, key.Category + number});
        next = (next + 1) % texts.size();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The hook library would watch a real keyboard on a desktop.
    qunsetenv("DISPLAY");
    QApplication application(argc, argv);
    RegisterDesignFonts();
    TShownWindow shown;
    for (const auto& [name, run] : {std::pair{"HookKeyToCommandShown", &HookKeyToCommandShown},
                                    std::pair{"KeyTextsRepainted", &KeyTextsRepainted},
                                    std::pair{"NewKeyTextsRepainted", &NewKeyTextsRepainted}})
        benchmark::RegisterBenchmark(name,
                                     [&shown, run = run](benchmark::State& state) {
                                         if (!shown.StartedUp())
                                             state.SkipWithError("the start-up fades did not end");
                                         run(state, shown);
                                     })
            ->Arg(26)
            ->Arg(4)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
