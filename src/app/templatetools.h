#pragma once
// Hands the main window the document templates page (page 4) and gives the
// options dialog the program's rich-text editor for its table feet.

#include <QByteArray>

class QWidget;

namespace vorlix
{

class TAppForm;

void InstallTemplateTools(TAppForm& form);

// The shared rich-text editor in its plain mode on a table foot: its modal
// result; on 1 the foot holds the edited text.
int EditTableFootInRtfEditor(TAppForm& form, QWidget* owner, QByteArray& foot);

} // namespace vorlix
