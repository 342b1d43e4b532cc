#include "shell/ui/translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vorlix
{

bool InstallFormTranslations(Language language)
{
    // One translator for the process, like the catalogue's language.
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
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
