/*
 * Builds the label font; the style hint and fixed pitch steer the substitute if the family is
 * missing.
 */
#include "raster/LabelFont.h"

QFont LabelFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
