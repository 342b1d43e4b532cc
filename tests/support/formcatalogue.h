#pragma once
// The program's own Polish texts (the message catalogues and the sources of
// the forms' translations) found on a window shown in English or German:
// texts a translation has missed or a window has kept from before a switch.
//
//   const QStringList missed = CatalogueTextsIn(dialog, Language::German, { "UsersGrid" });
//   EXPECT_TRUE(missed.isEmpty()) << missed.join('\n').toStdString();
//
// A text counts when it is, line by line and without its mnemonic "&", one
// of those Polish texts whose translation differs, or when it holds a letter
// only Polish has. Looked at: captions, titles, hints, placeholders, tab and
// tool box texts, the column titles of lists, trees and grids, the actions
// of menus and tool bars, and with Look::Items also the items of combo boxes
// and the cells of lists, trees and grids. The controls named in dataWidgets
// (and what lies in them) show stored data and are left out.

#include "shell/messages.h"

#include <QStringList>

class QWidget;

namespace vorlix::test
{

// The Polish entry text equals, or empty when text is none of them.
QString PolishCatalogueEntry(const QString& text, Language language);

enum class Look { Captions, Items };

QStringList CatalogueTextsIn(
    const QWidget& form, Language language, const QStringList& dataWidgets = {}, Look look = Look::Items);

} // namespace vorlix::test
