// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

QTranslator *installQtTranslation()
{
    static QPointer<QTranslator> installed;
    if (installed)
        return installed;
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QStringList folders{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    // The application object owns it, so it lives as long as the texts it translates.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Debian ships one file per Qt module; windeployqt merges the modules' files into "qt_ru.qm".
    for (const QString &folder : folders) {
        for (const QString &name : {QStringLiteral("qtbase"), QStringLiteral("qt")}) {
            if (translator->load(russian, name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator);
                installed = translator;
                return translator;
            }
        }
    }
    delete translator;
    return nullptr;
}
