#pragma once
// The measurement kinds: the type_id of result rows and tables (2-39; 38 is
// a text document, 1 the general protocol kind of the header) with their
// default p_kind rows and table titles.

#include <QString>

namespace vorlix
{

using MeasKind = int;

namespace MeasKinds
{

    inline constexpr MeasKind General = 1;
    inline constexpr MeasKind First = 2;
    inline constexpr MeasKind Last = 39;
    inline constexpr MeasKind TextDocument = 38;

    struct KindInfo {
        MeasKind id;
        const char* symbol; // p_kind.symbol of the default row
        const char* description; // p_kind.description of the default row
        int pos; // p_kind.pos, the place in lists
        const char* title; // default or fixed table title
    };

    // The default p_kind row of a kind 1-39; null for any other id.
    const KindInfo* info(MeasKind kind);
    // Kinds 2-22 take their titles from the user's table titles in the
    // settings; the others have fixed ones.
    bool titleFromSettings(MeasKind kind);
    // The built-in title: the default of kinds 2-22, the fixed title of 23-39,
    // "Nieznany" for any other id.
    QString defaultTitle(MeasKind kind);
    // A built-in title (Polish, as stored) in the language in force; any
    // other text as it is.
    QString titleInLanguage(const QString& title);
    // A kind's p_kind description in the language in force when it is the
    // default row's; one the user changed as stored.
    QString descriptionInLanguage(MeasKind kind, const QString& stored);
    QString defaultSymbol(MeasKind kind);

} // namespace MeasKinds

} // namespace vorlix
