#pragma once
// Hands the main window the customers and objects page.

#include <QStringList>

#include <functional>

namespace vorlix
{

class TAppForm;

// What the customers and objects page asks of other parts of the program;
// an unset one leaves its entries disabled.
struct ObjectListServices {
    // Writes appliances into a tester's file: kind 0 Benning ST 755, 1 Megger
    // PAT 450; the closing box's text, empty when there is nothing more to tell.
    std::function<QString(
        int kind, const QString& path, const QStringList& objectIds, const QStringList& customerIds)>
        exportToTester;
};

void InstallObjectPages(TAppForm& form, ObjectListServices services = {});

} // namespace vorlix
