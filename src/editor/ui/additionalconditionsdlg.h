#pragma once
// Shows the protocol's standard measurement conditions and edits its
// additional conditions (prot.add_conditions); Cancel puts them back.

#include <QDialog>
#include <QVariant>

class QPlainTextEdit;

namespace vorlix
{

class TPData;

class TAdditionalConditionsDlg : public QDialog
{
    Q_OBJECT
public:
    TAdditionalConditionsDlg(QWidget* owner, TPData& data);

    void SetStandardConditions(const QString& text);

    QPlainTextEdit* StandardConditionMemo = nullptr;
    QPlainTextEdit* AddConditionsDBMemo = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPData& m_data;
    QVariant m_before;
};

} // namespace vorlix
