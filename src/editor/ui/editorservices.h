#pragma once
// What the protocol editor reaches in subsystems built apart from it: the
// printouts, the measurement summary, the meters catalogue, the standard-row
// wizards, the table tools and the structure upload. The program installs
// each service as it is built; an editor entry whose service is not there
// is disabled, never a silent no-op.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace vorlix
{

class ProtectionPicker;
class TProtEditForm;

struct EditorServices {
    // "Podgląd": the printout builder's preview of the protocol (modal).
    std::function<void(QWidget* owner, int protId)> PreviewProtocol;
    // "Podgląd (stary)": the template report engine's preview.
    std::function<void(QWidget* owner, int protId)> PreviewProtocolOld;
    // "Drukuj": prints the protocols through the print dialog and marks them printed.
    std::function<void(QWidget* owner, const QList<int>& protIds)> PrintProtocols;
    // The standard measurement conditions exactly as the printout prints them.
    std::function<QString(int protId)> ConditionsText;
    // "Zestawienie": the measurement summary of the protocols.
    std::function<void(QWidget* owner, const QList<int>& protIds)> MeasSummary;
    // The meters catalogue on its select page: the chosen meter's id, -1 when cancelled.
    std::function<int(QWidget* owner)> ChooseMeter;
    // The protective-device picker of the result grid; the program keeps it,
    // and with it the last choice, for the whole run.
    std::function<ProtectionPicker*(QWidget* owner)> DevicePicker;
    // The lighting norms catalogue on its selection page, at the norm,
    // group and value given (0 or less: none); true on OK, with the chosen
    // requirement current in the database module's osw_sql.
    std::function<bool(QWidget* owner, int normId, int groupId, int valuesId)> ChooseLightingRequirement;
    // A standard-row wizard (number 0-22, or -1) on the table shown in the editor.
    std::function<void(TProtEditForm& editor, int number)> RunWizard;
    // The rich-text editor on a text document: title and RTF text in and,
    // when it returns true (OK), out.
    std::function<bool(QWidget* owner, QString& title, QString& rtf)> EditDocument;
    // The structure upload to a meter, from the first child of the root.
    std::function<void(TProtEditForm& editor)> ExportStructure;
    // Table tools by the editor action's name (generators, lighting, cable...);
    // Has tells whether the tool of that action is there.
    std::function<bool(const QString& actionName)> HasTableTool;
    std::function<void(TProtEditForm& editor, const QString& actionName)> RunTableTool;

    static EditorServices& current();
};

} // namespace vorlix
