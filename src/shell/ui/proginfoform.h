#pragma once
// Page 5 of the main window, "Informacje o programie": explains remote help
// and offers the main window's remote-help action.

#include <QWidget>

class QAction;
class QLabel;

namespace vorlix
{

class TProgInfoForm : public QWidget
{
    Q_OBJECT
public:
    explicit TProgInfoForm(QWidget* owner = nullptr);

    static QString RemoteHelpHtml();

    QAction* ProgInfoRemoteHelpAction = nullptr;
    QLabel* HtmlLabel = nullptr;

    // Hides the main menu's page entries (tags 2001 and 2002): this page has no commands.
    void HidePageMenus();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ProgInfoRemoteHelpActionExecute();
};

} // namespace vorlix
