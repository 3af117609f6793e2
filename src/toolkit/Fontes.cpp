/*
 * Registers QFont family substitutions, so text that asks for the design's font families is drawn
 * with the faces installed alongside the program.
 */
#include "toolkit/Fontes.h"

#include <QFont>

namespace tk {

void InstalarFontes() {
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

}  // namespace tk
