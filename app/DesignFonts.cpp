#include "DesignFonts.h"

#include "WindowsFonts.h"

#include <QFontDatabase>
#include <QStringList>

void SubstituteDesignFonts() {
    static bool substituted = false;
    if (substituted) return;
    substituted = true;
    // A substitute is only taken when the family itself is missing. Asking whether it is would make
    // Qt read every font of the system before the first window can show.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

void RegisterDesignFonts() {
    SubstituteDesignFonts();
    UseWindowsFonts();
}

QFont DesignFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
