/*
 * Loads Qt's Portuguese translations from the resources and installs them, only on the first call.
 */
#include "toolkit/Traducoes.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tk {

void InstalarTraduções() {
    static QTranslator* tradutor = nullptr;
    // A failed load still keeps the pointer set, so later calls never retry.
    if (tradutor) return;
    tradutor = new QTranslator(QCoreApplication::instance());
    if (tradutor->load(QStringLiteral(":/traducoes/qt_pt_PT.qm")))
        QCoreApplication::installTranslator(tradutor);
}

}  // namespace tk
