#pragma once
// A short notice in a balloon pointing at a control: a title in bold, the
// text beneath, hidden after its display time or when the window moves.

#include <QFrame>

class QLabel;
class QTimer;

namespace vorlix
{

class TBalloonHint : public QFrame
{
    Q_OBJECT
public:
    explicit TBalloonHint(QWidget* parent = nullptr);

    QString Title() const;
    QString Text() const;
    // Shows the balloon above (or below, near the screen's top) the rectangle
    // given in global coordinates, for timeMs.
    void ShowHint(const QString& title, const QString& text, const QRect& target, int timeMs);
    // The global rectangle the last ShowHint pointed at.
    QRect Target() const { return m_target; }

private:
    QLabel* m_title;
    QLabel* m_text;
    QTimer* m_timer;
    QRect m_target;
};

} // namespace vorlix
