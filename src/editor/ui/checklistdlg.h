#pragma once
// A list of check boxes under a prompt, confirmed or cancelled: which
// measurements a new container starts with.

#include <QDialog>

#include <optional>

class QListWidget;

namespace vorlix
{

class TCheckListDlg : public QDialog
{
    Q_OBJECT
public:
    // initial: a bit mask over the entries (bit 0 the first entry).
    TCheckListDlg(const QString& caption, const QString& prompt, const QStringList& entries, quint32 initial,
        int width, QWidget* owner = nullptr);

    QListWidget* CheckList = nullptr;
    QList<bool> Checked() const;

    // The checks when the user confirms; none when cancelled.
    static std::optional<QList<bool>> Ask(const QString& caption, const QString& prompt,
        const QStringList& entries, quint32 initial, int width, QWidget* owner);
};

} // namespace vorlix
