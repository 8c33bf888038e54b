// artgen: draws every window picture, key cap, cursor and the icon of the program and writes them as
// PNG files into the resources folder (see tools/README.md).

#include "Buttons.h"
#include "Cursors.h"
#include "Icon.h"
#include "KeyCaps.h"
#include "PreviewSheet.h"
#include "SplashPicture.h"
#include "WindowPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One file to write: its path and the function that draws it, which is called only when the main
// loop reaches that entry.
struct Output {
    QString path; // relative to the resources folder
    std::function<QImage()> make;
};

std::vector<Output> AllOutputs() {
    std::vector<Output> outputs = {
        {"pictures/BACKGROUND.png", MakeBackground},
        {"pictures/PANEL_VIEW.png", MakePanelView},
        {"pictures/CLOSE.png", MakeCloseButton},
        {"pictures/FORM_SIZE.png", MakeGaugeButton},
        {"pictures/KEY_SHIFT.png",
         [] {
             return MakeLabelledKeyCap({81, 48}, "Shift");
         }},
        {"pictures/KEY_CTRL.png",
         [] {
             return MakeLabelledKeyCap({81, 48}, "Ctrl");
         }},
        {"pictures/KEY_ALT.png",
         [] {
             return MakeLabelledKeyCap({71, 48}, "Alt");
         }},
        {"pictures/KEY_WIN.png", MakeWindowKeyCap},
        {"pictures/SPLASH.png", MakeSplashPicture},
    };
    // Each icon size gets its own entry, and its lambda holds the size by value.
    for (int size : {16, 32, 48, 256})
        outputs.push_back({QStringLiteral("icon/ICON_%1.png").arg(size), [size] { return MakeIcon(size); }});
    for (const CursorArt& cursor : AllCursors())
        outputs.push_back(
            {QStringLiteral("cursors/%1.png").arg(cursor.name), [&cursor] { return MakeCursor(cursor); }});
    return outputs;
}

int CannotWrite(const QString& file) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Without a display the offscreen platform is used; a platform named by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The resources folder is required and the preview sheet is optional, so one or two arguments
    // follow the program name.
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: artgen <resources folder> [preview sheet.png]\n");
        return 2;
    }
    const QDir root(args[1]);
    QHash<QString, QImage> drawn;
    for (const Output& out : AllOutputs()) {
        const QString file = root.filePath(out.path);
        const QImage picture = out.make();
        // The subfolder is made before saving; mkpath also succeeds when it already exists.
        QDir().mkpath(QFileInfo(file).path());
        // The first failure ends the run, and files written before it stay.
        if (!picture.save(file, "PNG")) return CannotWrite(file);
        // Pictures are keyed by their name without the extension, so "pictures/KEY_ALT.png"
        // becomes "KEY_ALT"; a later file with the same name replaces the earlier picture.
        drawn.insert(QFileInfo(file).completeBaseName(), picture);
        std::printf("%s\n", qPrintable(file));
    }
    // The desktop's icon theme also takes the icon as a drawing that scales to any size.
    QFile scalable(root.filePath(QStringLiteral("icon/ICON.svg")));
    // write returns a negative count on error, and flush catches a failure to hand the buffered
    // bytes to the file.
    if (!scalable.open(QIODevice::WriteOnly) || scalable.write(MakeScalableIcon()) < 0 || !scalable.flush())
        return CannotWrite(scalable.fileName());
    std::printf("%s\n", qPrintable(scalable.fileName()));
    // The preview sheet is made only from the PNG pictures collected above, and only when a third
    // argument names its file.
    if (args.size() == 3 && !MakePreviewSheet(drawn).save(args[2], "PNG")) return CannotWrite(args[2]);
    return 0;
}
