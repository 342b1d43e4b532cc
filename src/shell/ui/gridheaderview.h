#pragma once
// A column header of several rows. Each section's header text is split at
// "|" into header rows from the top; the caption (the model's display text)
// fills the space below them. Where adjacent visible sections agree on their
// header rows from the top down, those rows are drawn as one cell across
// them, so group titles span their columns. A caption whose title font is
// "Symbol" is shown with the Unicode letters that face draws (W is Ω).

#include <QHeaderView>

#include <vector>

namespace vorlix
{

class GridHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    // Header data roles the view reads besides display, font, alignment and
    // tool tip (the caption's hint).
    enum Role {
        HeaderRole = Qt::UserRole + 40, // header rows joined by "|"
        HeaderHintRole, // one hint per header row, joined by "|"
    };

    explicit GridHeaderView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;

    // One drawn cell: the header row it starts on (the caption is row
    // headerRows()), how many rows it spans and the visual sections it covers.
    struct Cell {
        int row = 0;
        int rowSpan = 1;
        int firstVisual = 0;
        int lastVisual = 0;
        QString text;
        bool caption = false;
    };
    // The cells of the current sections, top row first, left to right.
    std::vector<Cell> cells() const;
    int headerRows() const;
    // The caption as shown: Symbol-face text turned into Unicode letters.
    QString shownCaption(int logical) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStringList rowsOf(int logical) const;
    // Heights of the header rows, then of the caption row.
    std::vector<int> rowHeights() const;
    QRect cellRect(const Cell& cell, const std::vector<int>& heights) const;
    int textHeight(const QString& text, int width) const;
    void refresh();

    int m_paintedOffset = 0;
    // Measured row heights; empty until asked for after a change.
    mutable std::vector<int> m_heights;
    bool m_relayoutPending = false;
};

} // namespace vorlix
