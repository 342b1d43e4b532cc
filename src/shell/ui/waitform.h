#pragma once
// The wait window of the connection loop and of a long save or opening:
// borderless, 400 x 40, centred on the screen, one centred label, and the
// wait cursor while it lasts. A box or dialog shown meanwhile (a question, an
// error) puts it away until it closes.

#include <QPointer>
#include <QWidget>

class QLabel;

namespace vorlix
{

class TConnectWaitForm : public QWidget
{
    Q_OBJECT
public:
    // Shows itself at once, drawn before the caller blocks.
    explicit TConnectWaitForm(const QString& text);
    ~TConnectWaitForm() override;

    // A new text, drawn at once (the caller blocks again right after).
    void SetText(const QString& text);

    QLabel* WaitLabel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNow();

    QList<QPointer<QWidget>> m_over; // windows that put it away
};

} // namespace vorlix
