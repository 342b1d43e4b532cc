#pragma once
// The table of pages the main window hosts, filled at start-up, so the shell
// does not depend on the forms of later subsystems. A page without a maker
// shows its caption only.
//
// Pages are QWidgets; the main window asks one to close with close() (a page
// that ignores the close event refuses) and finds one by its class name
// without namespace ("TProtListForm"). Members it calls by name, as
// Q_INVOKABLE or slots, where the page has them:
//   TProtEditForm:    bool HasUnsavedChanges(), bool SaveProtocol(),
//                     void AddAttachment(QString), void SetCustomerAndObject(int, int)
//   TProtListForm:    void FilterByCustomerObject(int, int); a QAction child "ProtEditAction"
//   TObjectListForm:  void GoToCustomerObject(int, int, int)
//   TTransfersListForm: void ImportFileActExecute(QString)

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace vorlix
{

// Class name of a page without its namespace.
QString PageClassName(const QObject* page);

class TPageFactory
{
public:
    // owner: the main window; id: the record id (> 0) or -1.
    using Maker = std::function<QWidget*(QWidget* owner, int id)>;

    // withRecord: the maker for the page opened with a record id; a page
    // registered only without one serves both.
    void Register(int page, bool withRecord, Maker maker);
    bool Registered(int page, bool withRecord) const;
    // The page's widget, or a page that shows the caption text only.
    QWidget* Create(int page, int id, QWidget* owner, const QString& caption) const;

private:
    std::map<std::pair<int, bool>, Maker> m_makers;
};

// Stands for a page whose subsystem is not built yet.
class TPendingPage : public QWidget
{
    Q_OBJECT
public:
    TPendingPage(int page, const QString& caption, QWidget* parent = nullptr);
};

} // namespace vorlix
