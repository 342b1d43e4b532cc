#pragma once
// "Wybierz zleceniodawcę i obiekt": the picker of a customer and one of its
// objects, hosting the customers and objects page in picker mode. After OK
// the caller reads CustomerId, ObjectId and ObjectText.

#include <QDialog>

class QPushButton;

namespace vorlix
{

class TDataProt;
class TObjectListForm;
class TSettings;

class TObjectSelectForm : public QDialog
{
    Q_OBJECT
public:
    TObjectSelectForm(TDataProt& database, TSettings& settings, QWidget* owner = nullptr);
    ~TObjectSelectForm() override;

    void SetCurrentObject(int customerId, int objectId);

    int CustomerId = -1;
    int ObjectId = -1;
    QString ObjectText;

    TObjectListForm* ListForm = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void done(int result) override;
};

} // namespace vorlix
