#include "shell/ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace vorlix
{

namespace
{

    // Qt's own texts ("Yes", "No", the file dialogs) in the program's language.
    std::unique_ptr<QTranslator> QtTranslator(Language language)
    {
        const QString name = language == Language::English ? QStringLiteral("qtbase_en")
            : language == Language::German                 ? QStringLiteral("qtbase_de")
                                                           : QStringLiteral("qtbase_pl");
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return nullptr;
        return translator;
    }

} // namespace

bool InstallFormTranslations(Language language)
{
    // One pair of translators for the process, like the catalogue's language.
    static QTranslator* installed = nullptr;
    static QTranslator* qtInstalled = nullptr;
    for (QTranslator** old : { &installed, &qtInstalled }) {
        if (*old) {
            QCoreApplication::removeTranslator(*old);
            delete *old;
            *old = nullptr;
        }
    }
    // A missing Qt translation leaves Qt's English texts; the program's own still switch.
    if (auto qt = QtTranslator(language)) {
        qtInstalled = qt.release();
        QCoreApplication::installTranslator(qtInstalled);
    }
    if (language == Language::Polish)
        return true;
    auto translator = std::make_unique<QTranslator>();
    const QString file = language == Language::English ? QStringLiteral(":/i18n/vorlix_en.qm")
                                                       : QStringLiteral(":/i18n/vorlix_de.qm");
    if (!translator->load(file))
        return false;
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return true;
}

} // namespace vorlix
