#pragma once
// The window of a wait for the database server that has lasted a few
// seconds: how long the program has waited, what stopping means, and
// "Przerwij oczekiwanie" (also Esc and the window's close box). Modal, so
// that nothing else is started on the waiting connection meanwhile.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vorlix
{

class TServerWaitDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TServerWaitDlg(QWidget* owner = nullptr);

    void SetSeconds(int seconds);

    QLabel* WaitLabel = nullptr;
    QLabel* StopLabel = nullptr;
    QPushButton* StopBtn = nullptr;

signals:
    void StopRequested();

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    int m_seconds = 0;
};

} // namespace vorlix
