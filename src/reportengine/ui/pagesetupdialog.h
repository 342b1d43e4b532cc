#pragma once
// The page margins of a printout, in millimetres, asked before the report
// is prepared again.

#include <QDialog>

class QDoubleSpinBox;

namespace vorlix::report
{

struct PageMargins {
    double left = 10;
    double top = 10;
    double right = 10;
    double bottom = 10;
};

class PageSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PageSetupDialog(const PageMargins& margins, QWidget* parent = nullptr);
    PageMargins margins() const;

private:
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_bottom;
};

} // namespace vorlix::report
